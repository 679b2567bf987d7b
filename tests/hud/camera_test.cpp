/*
 * Drives a vehicle with simulated keys, touches, pad and mouse, then checks where the camera ends
 * up and what it can see. Positions are mostly read in the vehicle's space, so a negative z is
 * behind it and a positive z in front, whichever way it is heading. The visibility tests put
 * blocks, plants or bare meshes near the camera and ask a camera check for a verdict in words,
 * "fine" being the one without a complaint. Each test calls Start before anything else, because
 * that fills in the vehicle and the camera the other steps read.
 */
#include "engine/render/camera.h"
#include "content/world/scenery.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/plant_shapes.h"
#include "engine/scene/time.h"
#include "engine/shapes/shapes.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "hud/drive.h"
#include "support/camera_check.h"

namespace {

using enum KeyCode;
using PlayerCamera = Drive;

TEST_F(PlayerCamera, FollowsBehindAndSwingsRoundInReverse) {
    Start();
    player.Press(W, 2);
    EXPECT_NEAR(Length(CameraFromCar()), car->FollowDistance, 0.01f);
    EXPECT_NEAR(Angle(CameraFromCar(), kBack), car->FollowYAngle, 3);

    player.Hold(S);
    ASSERT_TRUE(player.WaitFor([&] { return car->Speed < -8; }));
    // Reaching this speed backwards must not throw the view round at once. The camera is still
    // behind here and has to be in front 1.5 s later.
    EXPECT_LT(CameraFromCar().z, -4);
    player.Wait(1.5f);
    EXPECT_GT(CameraFromCar().z, 4);
    player.Release(S);
    player.Press(W, 4);
    EXPECT_LT(CameraFromCar().z, -4);
    // The view that turned round by itself in reverse has also turned back by itself, so it gives
    // no notice. The one switched on with Q below stays until Q is pressed again, and does.
    EXPECT_FALSE(player.Sees("Looking back"));
    player.Press(Q);
    player.Wait(1);
    EXPECT_GT(CameraFromCar().z, 4);
    EXPECT_TRUE(player.Sees("Looking back")) << "it stays on, so it says so";
    player.Press(Q);
    player.Wait(1);
    EXPECT_LT(CameraFromCar().z, -4);
    EXPECT_FALSE(player.Sees("Looking back"));
}

TEST_F(PlayerCamera, IsBehindAVehicleAtOnceWhenItIsSetDownElsewhere) {
    Start();
    player.Press(W, 2);
    // Turned round where it stands, as at a route's start, and set down farther on, as by a respawn.
    for (const Pose& place : {Pose{car->node.Position(), Euler(0, 90, 0)}, Pose{Vec3(30, 2, 40), Euler(0, -120, 0)}}) {
        // The vehicle still carries its speed from the drive, or from the last place. Without the
        // stop it would roll on from the new pose while the camera is being judged.
        car->m_Rigidbody->Stop();
        car->node.SetWorldPose(place);
        // A tenth of a second is too short for a gradual swing, so this passes if the camera jumps
        // to its new place and fails if it eases there.
        player.Wait(0.1f);
        EXPECT_LT(CameraFromCar().z, -4);
        EXPECT_LT(std::abs(CameraFromCar().x), 0.5f);
    }
}

/// Physics steps do not line up with frames, so a camera that showed them would judder by a fifth of its speed.
TEST_F(PlayerCamera, MovesWithoutJudder) {
    Start();
    player.Hold(W);
    player.Wait(3);
    Vec3 lastStep;
    float worstJolt = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The stick weaves gently to both sides: frame / 20 runs from 0 to 5.95 radians, nearly
        // one full wave, so bends are covered as well as the straight.
        Input::Feed::Pad(PadAxis::LeftX, 0.4f * std::sin(float(frame) / 20));
        const Vec3 before = camera->node.Position();
        player.Frames(1);
        const Vec3 step = camera->node.Position() - before;
        // The jolt is the change between two camera steps as a share of the step itself. With
        // steps of 0.2 m, a difference of 0.006 m gives 0.03, which is already too much. The first
        // frame has no earlier step to compare with, and the vehicle must be moving or the
        // division has nothing to divide by.
        if (frame > 0) worstJolt = std::max(worstJolt, Distance(step, lastStep) / Length(step));
        lastStep = step;
    }
    EXPECT_LT(worstJolt, 0.03f);
}

TEST_F(PlayerCamera, RisesClearOfABankAndSinksAgain) {
    Start();
    const float level = CameraFromCar().y;
    Collider& bank = AddBlock({0, 0, -6.7f}, {20, 6, 20}, Euler(50, 0, 0));
    // The bank has to swallow the camera before any frame runs, or the rise checked below would
    // prove nothing.
    ASSERT_FALSE(Physics::OverlapSphere(camera->node.Position(), 0.1f).empty());
    player.Wait(1);
    EXPECT_TRUE(Physics::OverlapSphere(camera->node.Position(), 0.45f).empty());
    const Vec3 raised = CameraFromCar();
    EXPECT_GT(raised.y, level + 0.5f);
    player.Wait(0.5f);
    // Comparing two moments half a second apart catches a camera that keeps rising out of the bank
    // and dropping back in.
    EXPECT_LT(Distance(CameraFromCar(), raised), 0.05f) << "it does not flutter";

    // The block stays where it is but turns into a trigger, so the camera sinking back also shows
    // that triggers do not hold it up.
    bank.SetTrigger();
    player.Wait(2);
    EXPECT_NEAR(CameraFromCar().y, level, 0.4f);
}

/// A plant whose largest mass is round the camera.
void PlantAround(const Terrain& ground, Vec3 eye) {
    ground.data->SetTreePrototypes({BulkModel("Plants/Thicket")});
    // The plant is scaled so that 0.95 of its unscaled unit height comes level with the eye. An
    // eye 1.9 m above the ground gives a scale of 2.
    const float scale = (eye.y - ground.OnGround(eye).y) / 0.95f;
    // Trees are placed in fractions of the terrain's size, measured from its node. On a terrain
    // 200 m wide, an eye 50 m along gets 0.25.
    const Vec3 place = (eye - ground.node.Position()) / ground.data->Size();
    ground.data->AddTree({.position = {place.x, 0, place.z}, .widthScale = scale, .heightScale = scale});
}

TEST_F(PlayerCamera, TheCheckSeesWhatHidesTheVehicle) {
    Start();
    ASSERT_EQ(CameraCheck::Judge()->Describe(), "fine");
    const Vec3 eye = camera->node.Position();
    const auto judge = [] {
        // No frame runs between placing an obstacle and judging it, so the colliders are brought
        // up to date by hand first.
        Physics::SyncColliders();
        return CameraCheck::Judge()->Describe();
    };

    // Half of the camera's offset is the midpoint of the line of sight, so the wall hides the
    // vehicle without touching the camera.
    Node& wall = AddBlock(CameraFromCar() * 0.5f, {8, 8, 0.3f}).node;
    EXPECT_EQ(judge(), "vehicle hidden");
    wall.DestroyNow();
    // AddBlock works in the vehicle's space. This box is wanted at the eye itself, so it is built
    // directly in the world.
    Node& box = Node::Create("Box");
    box.SetPosition(eye);
    box.Add<BoxCollider>().Set(Vec3(1));
    EXPECT_EQ(judge(), "inside a collider");
    box.DestroyNow();
    EXPECT_EQ(judge(), "fine");

    // As a view would see it that did not leave out what is in the way.
    PlantAround(*field.terrain, eye);
    camera->node.Require<Camera>().subject.reset();
    // Several findings are joined by a comma into one text, so a comparison with a single finding
    // fails when there are two.
    EXPECT_EQ(CameraCheck::Judge()->Describe(), "inside a plant, vehicle hidden");
}

/// A tree: a trunk that stops the camera, and a crown that does not.
void PlantTree(const Terrain& ground, Vec3 at) {
    ground.data->SetTreePrototypes({BulkModel("Plants/Broadleaf")});
    const Vec3 place = (at - ground.node.Position()) / ground.data->Size();
    ground.data->AddTree({.position = {place.x, 0, place.z}});
}

TEST_F(PlayerCamera, KeepsTheVehicleInSightInAWood) {
    Start();
    const Vec3 eye = camera->node.Position();
    // Both are measured once, for all four obstacles. That holds because the vehicle stands still
    // and each round ends by checking that the camera is out at this distance again.
    const Vec3 back = CameraFromCar();
    for (const std::string obstacle : {"trunk", "trunk midway", "thicket", "roof"}) {
        Ref<Node> block;
        if (obstacle == "trunk") PlantTree(*field.terrain, eye);
        if (obstacle == "trunk midway") PlantTree(*field.terrain, car->node.TransformPoint(back * 0.5f));
        if (obstacle == "thicket") PlantAround(*field.terrain, eye);
        // The roof lies at the camera's own height and reaches 3 m to either side of its centre.
        // With the camera 6 m back, the centre is at 4.8 m and the slab runs from 1.8 to 7.8 m
        // behind the vehicle's origin.
        if (obstacle == "roof") block = AddBlock(Vec3(0, back.y, back.z * 0.8f), {6, 0.3f, 6}).node;
        player.Wait(1);
        EXPECT_EQ(CameraCheck::Judge()->Describe(), "fine") << obstacle;
        // A clear view must not be bought by pulling the camera right into the vehicle.
        EXPECT_GT(Length(CameraFromCar()), 1) << obstacle;
        // In a wood the view would otherwise sit on the tailgate.
        if (obstacle == "trunk midway") EXPECT_NEAR(Length(CameraFromCar()), Length(back), 0.1f);
        field.terrain->data->SetTrees({});
        // The reference is set for the roof alone. The plants belong to the terrain and went with
        // its tree list.
        if (block) block->Destroy();
        player.Wait(1);
        EXPECT_NEAR(Length(CameraFromCar()), Length(back), 0.1f) << "out again after the " << obstacle;
    }
}

TEST_F(PlayerCamera, NeverStandsInsideItsOwnVehicle) {
    Start();
    // The unit direction from the vehicle's origin to the camera turns the distances below into
    // metres along the line of sight.
    const Vec3 boom = Normalized(CameraFromCar());
    for (const float along : {0.8f, 1.2f, 1.6f}) {
        Ref<Node> beam = AddBlock(boom * along, {6, 0.3f, 0.3f}).node;
        // Frame by frame, from the one in which the beam comes between the camera and the vehicle.
        for (int frame = 0; frame < 60; ++frame) {
            player.Frames(1);
            ASSERT_EQ(CameraCheck::Judge()->Describe(), "fine") << "a beam " << along << " m out, frame " << frame;
        }
        beam->Destroy();
        // The camera needs time to move out again, so that the next beam also finds it at its full
        // distance.
        player.Wait(1);
    }
}

TEST_F(PlayerCamera, LeavesBesideTheCameraAreLeftOutOfThePicture) {
    Start();
    const Terrain& ground = *field.terrain;
    ground.data->SetTreePrototypes({BulkModel("Plants/Thicket")});
    const Vec3 eye = camera->node.Position();
    // Right by the eye, or its boughs a few metres off, it would fill a quarter of the picture.
    for (const auto& [aside, leftOut] : {std::pair{2.5f, true}, {5.0f, true}, {9.0f, false}}) {
        ground.data->SetTrees({});
        const Vec3 foot = (eye + camera->node.Right() * aside - ground.node.Position()) / ground.data->Size();
        ground.data->AddTree({.position = {foot.x, 0, foot.z}});
        // The plant is expected in this list even when its foot is 9 m aside and 8 m is asked for,
        // so the search cannot go by the foot alone.
        const std::vector<PlacedPlant> near = ShownPlants::Around(eye, 8);
        ASSERT_EQ(near.size(), 1u);
        EXPECT_EQ(LeftOutOfView(near[0], eye, camera->node.Require<Camera>()), leftOut) << aside << " m aside";
    }
}

TEST_F(PlayerCamera, SmallThingsRightByTheCameraAreLeftOutButNothingOfTheVehicle) {
    Start();
    const Camera& lens = camera->node.Require<Camera>();
    const auto judge = [&](Vec3 size) {
        Node& thing = Node::Create("Thing");
        // In the camera's space this is 0.7 m ahead, a little to the right and below. A box 0.16 m
        // deep then spans 0.62 to 0.78 m from the eye.
        thing.SetWorldPose(camera->node.WorldPose() * Pose{{0.2f, -0.2f, 0.7f}});
        // It gets a mesh and no collider, so the verdict rests on what is drawn.
        AddMesh(thing, std::make_shared<Mesh>(shapes::Box(size)));
        const std::string verdict = CameraCheck::Judge()->Describe();
        thing.DestroyNow();
        return verdict;
    };
    EXPECT_EQ(judge({0.9f, 0.9f, 0.16f}), "fine") << "a coin as it flies past";
    EXPECT_EQ(judge({2.6f, 0.4f, 0.3f}), "fine") << "a fallen sign";
    EXPECT_EQ(judge({9, 1.5f, 0.1f}), "fine") << "a banner over the trail, between the camera and the vehicle";
    EXPECT_THAT(judge({14, 4, 0.3f}), testing::HasSubstr("view crowded")) << "a hall's wall is no prop";
    // Even drawn in to the tailgate, as among trunks.
    View tight = lens.CurrentView();
    tight.pose.position = car->node.TransformPoint({0, 1.2f, -3});
    int near = 0;
    for (const MeshRenderer* part : ShownMeshes(car->node)) {
        const Bounds box = part->WorldBounds();
        // A part counts when its box has a diagonal under 1 m and comes within 2 m of the eye. A
        // cube of 0.5 m has a diagonal of 0.87 m and counts, one of 0.6 m has 1.04 m and does not.
        near += Length(box.Size()) < 1 && Distance(box.ClosestPoint(tight.pose.position), tight.pose.position) < 2;
        EXPECT_FALSE(tight.Crowds(box)) << PathOf(part->node);
    }
    // Without enough small parts close by, the loop above could pass without having tried the case
    // it is for.
    EXPECT_GT(near, 3) << "small parts stand that near";
}

TEST_F(PlayerCamera, TheButtonGoesThroughTheViews) {
    Start();
    const auto& driver = car->node.Require<IKDriverController>();
    for (const std::string notice : {"Free camera", "First Person", "Cinematic Camera", "Follow Camera"}) {
        player.Tap("Camera");
        EXPECT_TRUE(player.Sees(notice));
        player.Wait(2);
        const bool seated = notice == "First Person";
        // Comparing two truth values tests both directions: the camera sits on the driver's eye
        // point in first person, and must not in the other three views.
        EXPECT_EQ(Distance(camera->node.Position(), car->FirstPersonPoint->Position()) < 0.01f, seated) << notice;
        EXPECT_EQ(driver.Hands->ActiveSelf(), seated);
        EXPECT_NE(driver.Driver->ActiveSelf(), seated);

        // Nothing moves while time stands still, and the slow-motion key does not start it.
        player.Tap("Pause");
        const Pose held = camera->node.WorldPose();
        player.Press(O);
        EXPECT_TRUE(camera->node.WorldPose() == held && Time::Scale() == 0) << notice;
        player.Tap("Resume");
    }
    player.Press(O);
    // The same key that did nothing during the pauses does work once time runs, so those checks
    // were not passing on a dead key.
    EXPECT_EQ(Time::Scale(), 0.3f);
}

TEST_F(PlayerCamera, ADragLooksRoundTheChaseViewEveryTime) {
    Start();
    // The angle is taken on the flat and has no sign, so it tells how far the view has turned but
    // not to which side.
    const auto yaw = [&] { return Angle(Flat(CameraFromCar()), kBack); };
    for (int drag = 0; drag < 2; ++drag) {
        player.Drag({500, 400}, {860, 400});
        player.Wait(1);
        // A drag of 360 pixels makes about 90 degrees, a quarter of a degree per pixel.
        EXPECT_NEAR(yaw(), 90, 10) << drag;
        player.Wait(2);
        EXPECT_NEAR(yaw(), 90, 10) << "it holds while the vehicle stands";
        player.Press(KeyCode::W, 3);
        EXPECT_LT(yaw(), 10) << "and turns back once it drives on";
        // Stopped again, for the next look round.
        car->node.Require<Rigidbody>().velocity = {};
        player.Wait(1);
    }
}

TEST_F(PlayerCamera, TheFreeViewTurnsAndZooms) {
    Start();
    player.Tap("Camera");
    const float distance = camera->DistanceCamTarget;
    // A second finger rests on a control throughout the swipe, which must neither zoom the view
    // nor spoil the turn.
    player.Touch("Handbrake", 1);
    player.Drag({500, 400}, {860, 400});
    player.Lift(1);
    EXPECT_NEAR(camera->AngleX, 90, 1) << "a thumb on a control makes no pinch of a swipe";
    EXPECT_EQ(camera->DistanceCamTarget, distance);

    Input::Feed::Pad(PadAxis::RightX, -1);
    player.Wait(0.75f);
    // The full stick takes back the 90 degrees in 0.75 s, which makes 120 degrees a second.
    EXPECT_NEAR(camera->AngleX, 0, 3);

    player.TouchAt({600, 400}, 1);
    player.TouchAt({650, 400}, 2);
    player.TouchAt({750, 400}, 2);
    // The fingers go from 50 to 150 pixels apart, and those 100 pixels bring the camera 0.83 m
    // closer, about 120 pixels to the metre.
    EXPECT_NEAR(camera->DistanceCamTarget, distance - 0.83f, 0.01f);
    Input::Feed::MouseMove({640, 400});
    for (const auto& [notches, limit] : {std::pair{50.0f, 3.0f}, {-50.0f, 10.0f}}) {
        // Fifty notches overshoot the range either way, so the distance stops at its limits of 3
        // and 10.
        Input::Feed::Wheel(notches);
        player.Wait(1);
        EXPECT_NEAR(Length(CameraFromCar()), limit, 0.01f);
    }
}

}  // namespace
