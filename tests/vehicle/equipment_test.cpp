/*
 * Tests what a vehicle works with besides its wheels: the winch, trailers, the drone and the
 * lamps. The shared fixture lays flat ground, spawns a truck on it and points a camera at the
 * truck; the winch tests turn world points into finger touches through that camera, and the lamp
 * tests depend on where it stands. Derived fixtures add a winch manager or a trailer to this
 * scene. Several tests destroy a node that something else still refers to and then check that the
 * reference is dropped cleanly instead of being used.
 */
#include "engine/physics/toppling.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/lights_controller.h"
#include "game/vehicle/trailer_controller.h"
#include "game/vehicle/winch/winch_manager.h"
#include "range.h"
#include "support/autopilot.h"

namespace {

struct Equipment : Range {
    Equipment() {
        // The ground is shaped before the truck is spawned on it, and the camera comes last
        // because LookFrom needs the truck's position.
        Shape(400, [](Vec2) { return 0.0f; });
        IdleSurfaces().maxDroneHeight = 30;
        Spawn();
        camera = Node::Create("Camera").Add<Camera>();
        LookFrom({0, 6, -9});
    }

    // Aims once, at where the vehicle is now. It has to be called again after a move that matters.
    void LookFrom(Vec3 place) {
        camera->node.SetPosition(place);
        camera->node.LookAt(Position());
    }

    Ref<Camera> camera;
};

TEST_F(Equipment, TheCareersVehicleComesBeforeFreeRoams) {
    Node& other = Node::Create("Other");
    PlayerVehicle::Register(PlayerVehicle::Source::Career, &other);
    EXPECT_EQ(PlayerVehicle::Root(), &other);
    // Nothing unregisters the career vehicle; destroying its node must be enough to fall back to
    // the spawned truck.
    other.DestroyNow();
    EXPECT_EQ(PlayerVehicle::Car(), car.Get());
}

// ---- Winch

struct Winch : Equipment {
    // The winch member is created before this body runs, so the manager has had one frame by the
    // time of the first tap.
    Winch() { player.Frames(1); }

    void Plant(Vec3 place, int kind = 0) {
        const TemplatePtr model = MakeTemplate("Plant", [](Node&) {});
        // Kind 0 is a tree that the winch can use. Kind 1 leaves out the extra figures, and the
        // winch must pass over it.
        ground->data->SetTreePrototypes({{model, 0.3f, 5}, {model}});
        // Trees are stored as fractions of the terrain's size measured from its corner, so the
        // world position is shifted and divided first.
        ground->data->AddTree({(place - ground->node.Position()) / ground->data->Size(), kind});
    }
    void Touch(Vec3 point, bool down) {
        // Fingers work in pixels, so a world point only lands where it is meant to while the
        // camera can see it.
        Input::Feed::Finger(0, Vec2(camera->WorldToScreen(point)), down);
        player.Frames(2);
    }
    void ExpectPullTowards(Vec3 point) {
        ASSERT_TRUE(winch.WinchAttached);
        const float before = Distance(Position(), point);
        // The button stays held after this returns. The vehicle has to come more than 5 m closer
        // within 5 s.
        Input::SetVirtualButton("TowWinch", true);
        EXPECT_TRUE(player.WaitFor([&] { return Distance(Position(), point) < before - 5; }, 5));
    }

    WinchManager& winch = Node::Create("Winch").Add<WinchManager>();
};

TEST_F(Winch, PullsTowardsTheChosenTree) {
    // The distances from the truck are 12, 25 and about 17.5 m. The tree at 25 m is out of reach,
    // which leaves two targets.
    for (const Vec3& tree : {Vec3(0, 0, -12), {0, 0, 25}, {4, 0, 17}}) Plant(tree);
    Plant({2, 0, 5}, 1);
    Tap("ToggleWinch");
    EXPECT_EQ(winch.AvailableWinchTargets.size(), 2u) << "neither the far tree nor the tuft";
    EXPECT_EQ(car->Braking, 1);
    Tap("LeftArrow");
    Tap("Attach");
    Tap("Detach");
    ExpectPullTowards({4, 0, 17});
    Tap("ToggleWinch");
    // Leaving winch mode must clear both flags, since either one being set fails this.
    EXPECT_FALSE(winch.WinchAttached || car->DontPreventFromSliding);
}

TEST_F(Winch, AMarkerBesideTheVehicleStaysSmallOnTheScreen) {
    for (const Vec3& tree : {Vec3(2.5f, 0, -1), {-2.5f, 0, 1}, {0, 0, 16}}) Plant(tree);
    Tap("ToggleWinch");
    player.Wait(1);
    int shown = 0;
    for (const Sprite* mark : Scene::FindAll<Sprite>()) {
        // Other sprites may be in the scene, so only active ones whose parent is a winch target
        // are measured.
        if (!mark->node.ActiveInHierarchy() || !mark->node.Parent()->Get<WinchTarget>()) continue;
        ++shown;
        const Vec3 middle = mark->node.Position();
        // Projects the marker's middle and a point one marker width to the camera's right; the
        // distance between them is its width in pixels.
        const float across = Distance(Vec2(camera->WorldToScreen(middle)),
                                      Vec2(camera->WorldToScreen(middle + camera->node.Right() * mark->size.x)));
        EXPECT_LE(across, 60) << "pixels, " << Distance(middle, camera->node.Position()) << " m away";
    }
    // Without this count the test would pass with no markers shown at all.
    EXPECT_EQ(shown, 3);
}

TEST_F(Winch, OnlyAFreshStillTapWithinReachDropsTheAnchor) {
    const Vec3 spot{-3, 0, 15};
    Tap("ToggleWinch");
    // This finger goes down while the anchor button is held and lifts after the button is
    // released. It belongs to the button and must not drop the anchor.
    Input::SetVirtualButton("LandAnchor", true);
    Touch(spot, true);
    Input::SetVirtualButton("LandAnchor", false);
    Touch(spot, false);
    // The first pair slides 1 m before lifting, so it is a drag. The second keeps still but lies
    // about 30.6 m away, beyond reach, where the spot itself is about 15.3 m off.
    for (const auto& [from, to] : {std::pair(spot + kRight, spot), std::pair(spot * 2.0f, spot * 2.0f)}) {
        Touch(from, true);
        Touch(to, true);
        Touch(to, false);
    }
    // Still waiting for a spot, so none of the three touches above was taken as a tap.
    ASSERT_TRUE(winch.LandAnchorMode);

    Touch(spot, true);
    Touch(spot, false);
    ExpectPullTowards(spot);
    Tap("ToggleWinch");
    EXPECT_FALSE(winch.LandAnchor);
}

TEST_F(Winch, ForgetsTargetsAndCablesWhoseVehicleHasGone) {
    Node& other = Node::Create("Other");
    winch.AddWinchTarget({5, 0, 0}, other, true);
    winch.OtherPlayersCables.push_back(
        {.lineRenderer = WinchManager::CreateLineRenderer("Cable:a"), .CableID = "a", .Car = other});
    Plant({0, 0, 12});
    Tap("ToggleWinch");
    ASSERT_TRUE(winch.SelectedTarget()->DynamicTarget);
    // No frame runs between this and the tap, so the manager still has the dead target selected
    // and must refuse to attach to it.
    other.DestroyNow();
    Tap("Attach");
    EXPECT_FALSE(winch.WinchAttached);
    EXPECT_TRUE(winch.OtherPlayersCables.empty());
    Tap("RightArrow");
    Tap("Attach");
    ASSERT_TRUE(winch.WinchAttached);
    // Losing the target in mid-pull ends winch mode altogether by the next frame.
    winch.CurrentWinchTarget->DestroyNow();
    player.Frames(1);
    EXPECT_FALSE(winch.WinchMode);
}

TEST(WinchPull, InUnitsOfTheRopesForce) {
    constexpr auto kCar = CableType::CarToCar;
    const Vec3 ahead = kForward * 10.0f;
    // Rows with a slack length of 11 are loose at 10 m and pull only with throttle or towing. At 9
    // the rope is taut and pulls with 2 along its direction: (0, 6, 8) is 10 long, which gives (0,
    // 1.2, 1.6). At a speed of 10 the same pull is turned level, (0, 0, 2).
    const std::vector<std::pair<Tug, Vec3>> rows{
        {{.toTarget = ahead, .slackLength = 11}, {}},
        {{.toTarget = ahead, .slackLength = 11, .throttle = 1}, {0, 0, 2}},
        {{.toTarget = ahead, .slackLength = 11, .towing = true, .throttle = 1}, {0, 0, 12}},
        {{.toTarget = ahead, .slackLength = 11, .towing = true, .speed = 5}, {0, 0, 3}},
        {{.toTarget = ahead, .slackLength = 9, .velocity = kBack}, {0, 0, 2.5f}},
        {{.toTarget = {0, 6, 8}, .slackLength = 9}, {0, 1.2f, 1.6f}},
        {{.toTarget = {0, 6, 8}, .slackLength = 9, .speed = 10}, {0, 0, 2}},
        {{.toTarget = kForward, .towing = true}, {}},
        {{.cableType = kCar, .toTarget = ahead, .slackLength = 11, .traction = kRight}, {}},
        {{.cableType = kCar,
          .toTarget = ahead,
          .slackLength = 11,
          .towing = true,
          .velocity = kBack,
          .traction = kRight},
         {1, 0, 5}}};
    for (size_t i = 0; i < rows.size(); ++i) {
        Tug tug = rows[i].first;
        // A force of 1 lets the results read as multiples of it. With damping of 0.5, moving away
        // at 1 m/s adds 0.5 to the taut pull of 2, hence 2.5.
        tug.ropeForce = 1;
        tug.ropeDamping = 0.5f;
        EXPECT_LT(Distance(WinchPull(tug), rows[i].second), 1e-4f) << "row " << i;
    }
}

// ---- Trailers

struct Towing : Equipment, testing::WithParamInterface<const char*> {
    // Compares the trailer's coupling point with the mount that suits its kind, both in world
    // space. Near zero means hitched.
    float HitchGap() const {
        return Distance(trailer.node.TransformPoint(trailer.connectPoint),
                        car->bodyPartsSwitcher->TrailerMountPos(trailer.gooseneck)->Position());
    }
    /// The widest gap over some 120 m of bends.
    float Slalom() {
        Autopilot autopilot(player, {{0, 0, 20}, {20, 0, 35}, {0, 0, 55}, {-20, 0, 60}, {-25, 0, 85}});
        float widest = 0;
        // The gap is sampled inside the condition, so it is taken on the way and not just at the
        // end.
        const auto arrived = [&] {
            widest = std::max(widest, HitchGap());
            return autopilot.Arrived();
        };
        EXPECT_TRUE(autopilot.DriveUntil(arrived, 60));
        return widest;
    }

    TrailerController& trailer = Instantiate(GetParam(), Pose{{0, 0.7f, -20}}).Require<TrailerController>();
};
INSTANTIATE_TEST_SUITE_P(, Towing, testing::Values("Vehicles/HitchTrailer", "Vehicles/GooseneckTrailer"));

TEST_P(Towing, ATentInTheWayGoesOverUnderTheTruckAndTheTrailer) {
    Tap("AttachTrailer");
    player.Wait(1);
    // Half across the truck's way, so that the trailer, which tracks inside it, meets it too.
    const Node& tent = Instantiate("Landmarks/Tent", Pose{Position() * Vec3(1, 0, 1) + Vec3(0.8f, 0, 25)});
    Cruise(15, 10);
    EXPECT_GT(trailer.node.Position().z, tent.Position().z + 5) << "held up";
    EXPECT_TRUE(tent.Require<Toppling>().Fallen());
    // An up vector with y above 0.95 is within about 18 degrees of upright.
    EXPECT_GT(car->node.Up().y, 0.95f);
    EXPECT_GT(trailer.node.Up().y, 0.95f);
    EXPECT_LT(HitchGap(), 0.1f);
}

TEST_P(Towing, FollowsThroughBendsAndStandsWhereItIsLeft) {
    // The trailer starts 20 m behind, too far for CanAttach, yet the button couples it; the small
    // gap in the slalom proves that it reached the mount.
    EXPECT_FALSE(trailer.CanAttach());
    Tap("AttachTrailer");
    EXPECT_LT(Slalom(), 0.1f);
    EXPECT_GT(trailer.node.Up().y, 0.98f);
    player.Wait(2);

    player.Press(KeyCode::Digit2);
    player.Wait(2);
    EXPECT_TRUE(trailer.CanAttach());
    const Vec3 left = trailer.node.Position();
    player.Press(KeyCode::W, 2);
    EXPECT_LT(Distance(trailer.node.Position(), left), 0.1f);
    EXPECT_GT(trailer.node.Up().y, 0.98f);

    // A respawn leaves it standing too, and brings along only a trailer that is hitched.
    car->RespawnCar({{50, 1, 0}, Euler(0, 90, 0)}, false);
    player.Wait(1);
    EXPECT_FALSE(trailer.connected);
    EXPECT_LT(Distance(trailer.node.Position(), left), 0.1f);
    // Hitched again from afar. The respawn that follows must then bring the trailer along.
    trailer.Attach();
    car->RespawnCar({{50, 1, 0}, Euler(0, 90, 0)}, false);
    player.Wait(1);
    player.Press(KeyCode::W, 2);
    // The truck faces +x from x = 50 with the trailer behind it, so the trailer gets past 50 only
    // by being towed.
    EXPECT_GT(trailer.node.Position().x, 50);
    EXPECT_LT(HitchGap(), 0.1f);
}

TEST_P(Towing, CarriesAVehicleThroughBendsAndAFlip) {
    auto& load = Instantiate("Proving/Mule", Pose{{20, 1, -20}}).Require<VehicleDataManager>();
    player.Wait(1);
    load.massOnTrailerModifier = 0.2f;
    load.LoadOnTrailer(trailer, true);
    player.Wait(1);
    trailer.Attach();
    EXPECT_LT(Slalom(), 0.1f);
    car->FlipCar();
    player.Wait(3);
    // Measured in the trailer's own space, so the result does not depend on where the slalom and
    // the flip left it.
    const Vec3 onDeck = trailer.node.InverseTransformPoint(load.node.Position());
    EXPECT_LT(Distance(onDeck, trailer.center + kUp * 0.8f), 0.2f);
    EXPECT_TRUE(trailer.straps.at(3)->Live());
    EXPECT_FALSE(trailer.CanSwap());
    trailer.Detach();
    // Swapping is barred by the hitch and not by the load, which is still on the deck here.
    EXPECT_TRUE(trailer.CanSwap());
    load.node.DestroyNow();
    player.Frames(1);
    EXPECT_FALSE(trailer.straps.at(0)->Live());
}

// ---- Drone and lights

TEST_F(Equipment, TheDroneFliesWithinItsLimitsWhileTheCarStands) {
    auto& drone = Instantiate("Drones/Drone0", Pose{kUp * 4.0f}).Require<DroneController>();
    PlayerVehicle::SetFlownDrone(&drone);
    // Well above the limit of 30 set by the fixture, so the height reached shows the limit at
    // work.
    drone.wantedY = 90;
    const Vec3 parked = Position();
    player.Hold(KeyCode::Space);
    player.Press(KeyCode::W, 30);
    player.Release(KeyCode::Space);
    EXPECT_NEAR(drone.node.Position().x, 200, 6);
    EXPECT_NEAR(drone.node.Position().y, 30, 4);
    EXPECT_LT(Distance(Position(), parked), 0.01f);

    drone.StartFollowingObject(car->node);
    player.Wait(40);
    // The truck stands at the origin, so the flat length of the drone's position is its distance
    // from what it follows.
    EXPECT_NEAR(Length(Flat(drone.node.Position())), 30, 6);
    EXPECT_NEAR(drone.node.Position().y, 11, 4);
    car->node.DestroyNow();
    player.Frames(1);
    EXPECT_FALSE(drone.followingObject);
}

TEST_F(Equipment, LampsShineTowardsTheCameraUnlessSomethingIsInTheWay) {
    const auto& lights = car->node.Require<LightsController>();
    const Glow& head = *lights.HeadLights.at(0);
    const Glow& tail = *lights.BrakeLights.at(0);
    EXPECT_EQ(tail.brightness, 0);
    Tap("ToggleLights");
    player.Wait(0.3f);
    // The camera is behind the truck, so the headlamp faces away from it and stays dark although
    // it is switched on.
    EXPECT_EQ(head.brightness, 0);
    const float tailLight = tail.brightness;
    EXPECT_GT(tailLight, 0.2f);
    car->ExtremeBraking = 1;
    player.Hold(KeyCode::D);
    // The indicator blinks, so the test waits for a lit moment instead of reading it at a fixed
    // time.
    EXPECT_TRUE(player.WaitFor([&] { return lights.RRTurnLight->brightness > 0; }, 2));
    EXPECT_EQ(lights.RLTurnLight->brightness, 0);
    EXPECT_NEAR(tail.brightness, 2 * tailLight, 0.01f);

    LookFrom({0, 1, 10});
    player.Wait(0.3f);
    EXPECT_NEAR(head.brightness, 0.5f, 0.01f);
    EXPECT_EQ(tail.brightness, 0);
    Node& wall = Node::Create("Wall");
    // Between the camera at z = 10 and the truck. One frame must be enough to hide the lamp.
    wall.SetPosition({0, 1, 6});
    wall.Add<BoxCollider>();
    player.Frames(1);
    EXPECT_EQ(head.brightness, 0);
}

}  // namespace
