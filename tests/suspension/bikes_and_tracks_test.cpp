/*
 * Drives the bike, snow bike and tracked models on a RigBench and checks that what is drawn agrees
 * with how the vehicle moves. The Bikes cases run once for each of four models and compare hub
 * heights. The belt tests bring the vehicle to speed with Coast, then compare the scrolling of the
 * belt's texture with the distance driven. Some cases switch physics off or turn the vehicle into
 * another player's copy, where the rig has to follow the ground without wheel colliders.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/suspension/models/bikes.h"
#include "game/suspension/models/tracked.h"
#include "game/suspension/tank_tracks_controller.h"
#include "support/rig_bench.h"

namespace {

// Metres. Bounds both the hub heights and how far a turning tracked vehicle may hop.
constexpr float kHubSlack = 0.04f;

/// The metres that the ground run of a belt goes backwards as its texture's offset rises by 1.
float GroundRunPerOffset(const MeshRenderer& belt, const Node& vehicle) {
    const PlacedMesh shape = belt.Shape();
    const auto& vertices = shape.mesh->vertices;
    const auto inVehicle = [&](const Vertex& v) {
        return vehicle.InverseTransformPoint(belt.node.TransformPoint(v.position));
    };
    // Each quad's first two corners lie along the belt. The lowest is on the ground run.
    size_t lowest = 0;
    const auto height = [&](size_t i) { return inVehicle(vertices[i]).y + inVehicle(vertices[i + 1]).y; };
    // Steps by four, since the belt's vertices come in quads. Comparing the sum of two corner
    // heights ranks the quads as their mean would.
    for (size_t i = 0; i < vertices.size(); i += 4) lowest = height(i) < height(lowest) ? i : lowest;
    const Vertex& a = vertices[lowest];
    const Vertex& b = vertices[lowest + 1];
    // If z grows by 0.2 m while v grows by 0.1, the result is 2 m. A rising offset moves each part
    // of the picture towards lower v, so here towards lower z, which is backwards.
    return (inVehicle(b).z - inVehicle(a).z) / (b.uv.y - a.uv.y);
}

/// While the vehicle drives, the tread on the ground stands still, near enough.
void ExpectBeltKeepsPace(RigBench& bench, const MeshRenderer& belt) {
    const Vec3 start = bench.vehicle->Position();
    const float offset = TrackOffset(*belt.material);
    bench.player.Frames(6);
    const float driven = Dot(bench.vehicle->Position() - start, bench.vehicle->Forward());
    // Undoes the wrap of the offset: from 0.95 to 0.05 the difference is -0.9, and the remainder
    // is 0.1. This holds only while six frames scroll less than half a repeat.
    const float scrolled = std::remainder(TrackOffset(*belt.material) - offset, 1.0f);
    // The tolerance is a share of the distance, so the vehicle must really have gone forwards.
    // Otherwise a still belt under a still vehicle would pass.
    ASSERT_GT(driven, 0.1f);
    EXPECT_NEAR(scrolled * GroundRunPerOffset(belt, *bench.vehicle), driven, 0.3f * driven);
}

// Gets above a speed of 8, then rolls for half a second without throttle, so that what follows is
// measured on a coasting vehicle.
void Coast(RigBench& bench) {
    bench.player.Hold(KeyCode::W);
    ASSERT_TRUE(bench.player.WaitFor([&] { return bench.car->Speed > 8; }));
    bench.player.Release(KeyCode::W);
    bench.player.Wait(0.5f);
}

struct Bikes : testing::TestWithParam<std::string> {
    /// The bone that stands for the wheel's centre.
    static const Node& Hub(const Suspension& model) {
        if (const auto* ski = dynamic_cast<const SnowBikeFrontSuspension*>(&model)) return *ski->hub;
        if (const auto* track = dynamic_cast<const SnowBikeRearSuspension*>(&model)) return *track->trackBottom;
        return *model.WheelHolders.at(0);
    }
};

TEST_P(Bikes, FollowTheGroundWithoutPhysics) {
    RigBench bench(GetParam(), RigBench::Physics::Off);
    // Only the rise is compared, so the wheel's own radius does not matter.
    const float before = Hub(bench.Model()).Position().y;
    bench.Lift(0, 0.2f);
    EXPECT_NEAR(Hub(bench.Model()).Position().y - before, 0.2f, kHubSlack);
}

TEST_P(Bikes, LandADropAndRideOn) {
    RigBench bench(GetParam());
    ASSERT_EQ(bench.car->wheels.size(), 2);
    bench.player.Wait(3);  // A bike's stock dampers are slow to settle.
    EXPECT_NEAR(bench.vehicle->Position().y, bench.fit.front.wheelRadius, 0.02f);
    const float standing = Hub(bench.Model()).Position().y;
    // The changed travel must not change the standing height that the drop has to come back to.
    bench.Tune("Travel", 0.5f);
    bench.vehicle->Move(kUp * 3.0f);
    bench.player.Wait(5);
    EXPECT_NEAR(Hub(bench.Model()).Position().y, standing, kHubSlack);
    Coast(bench);
    // Leaning less than about 18 degrees from upright.
    EXPECT_GT(bench.vehicle->Up().y, 0.95f);
}

// The last argument ends each test's name with its model, which lets a filter pick one model.
INSTANTIATE_TEST_SUITE_P(Suspension, Bikes,
                         testing::Values("DirtBikeFrontSuspension", "DirtBikeRearSuspension", "SnowBikeFrontSuspension",
                                         "SnowBikeRearSuspension"),
                         [](const auto& row) { return row.param; });

TEST(DirtBike, TurnsItsForkWithTheInputAndRollsForwards) {
    RigBench bench("DirtBikeFrontSuspension");
    const Node& fork = *dynamic_cast<DirtBikeFrontSuspension&>(bench.Model()).fork;
    bench.player.Hold(KeyCode::D);
    bench.player.Wait(2);
    // Full input turns the fork by 30 degrees, so an input of 0.95 should give 28.5.
    EXPECT_NEAR(SignedAngle(fork.Parent()->Right(), fork.Right(), kUp), 30 * bench.car->xInput, 1);
    EXPECT_GT(bench.car->xInput, 0.9f);
    bench.player.Release(KeyCode::D);

    Coast(bench);
    for (const auto& model : bench.suspension->getAllSuspensions()) {
        const Node& wheel = *model->WheelHolders.at(0);
        // Remembers which direction of the wheel points up now. Two frames later that direction
        // must lean forwards, which tells rolling forwards from rolling backwards.
        const Vec3 top = wheel.InverseTransformDirection(kUp);
        bench.player.Frames(2);
        EXPECT_GT(Dot(wheel.TransformDirection(top), bench.vehicle->Forward()), 0.05f) << model->SuspensionName;
    }
}

TEST(SnowBike, LaysItsSkiOnTheGroundUpTo45Degrees) {
    RigBench bench("SnowBikeFrontSuspension", RigBench::Physics::Off);
    auto& model = dynamic_cast<SnowBikeFrontSuspension&>(bench.Model());
    for (const auto& [slope, expected] : {std::pair(30.0f, 30.0f), {60.0f, 45.0f}, {-60.0f, -45.0f}}) {
        PoseInput input;
        input.wheels[0] = {.centre = model.hub->Position(), .groundNormal = Euler(slope, 0, 0) * kUp};
        // The same input is given again and again, so a ski that eases towards its angle has time
        // to arrive.
        for (int pose = 0; pose < 60; ++pose) model.PoseRig(input);
        EXPECT_NEAR(SignedAngle(kUp, model.ski->Forward(), kRight), expected, 0.5f);
    }
}

TEST(SnowBike, RunsItsTrackWithTheGround) {
    RigBench bench("SnowBikeRearSuspension");
    Coast(bench);
    ExpectBeltKeepsPace(bench, *dynamic_cast<SnowBikeRearSuspension&>(bench.Model()).renderer);
}

TEST(Tracks, DriveTheirBeltsAndTurnOnTheSpot) {
    RigBench bench("RipsawFrontSuspension");
    const auto& model = dynamic_cast<RipsawSuspension&>(bench.Model());
    EXPECT_NEAR(bench.vehicle->Position().y, model.kWheelRadius, 0.02f);
    EXPECT_TRUE(bench.suspension->CurrentRearSuspension->GetControlValues().empty());
    // The rear model has no values, and a record with such an empty list must still be accepted.
    EXPECT_TRUE(bench.suspension->SetSuspensionControllerData(bench.suspension->getSuspensionControllerData()));

    bench.player.Hold(KeyCode::D);
    EXPECT_TRUE(bench.player.WaitFor([&] { return bench.vehicle->Forward().x > 0.9f; }, 4));
    EXPECT_LT(Length(Flat(bench.vehicle->Position())), 1);
    const auto hops = [&] { return std::abs(bench.vehicle->Position().y - model.kWheelRadius) > kHubSlack; };
    // WaitFor gives false when the time runs out, so this passes if no hop was seen in three
    // seconds of turning.
    EXPECT_FALSE(bench.player.WaitFor(hops, 3));
    EXPECT_LT(bench.vehicle->Require<Rigidbody>().angularVelocity.y * kRadToDeg, 90);
    bench.player.Release(KeyCode::D);
    bench.player.Wait(2);

    Coast(bench);
    for (const auto& track : model.tracks) ExpectBeltKeepsPace(bench, *track.mesh);
}

TEST(Tracks, FollowABlockAndRunOnAnotherPlayersCopyToo) {
    RigBench bench("RipsawFrontSuspension");
    const auto& model = dynamic_cast<RipsawSuspension&>(bench.Model());
    bench.Lift(2, 0.15f);
    const auto expectOnTheGround = [&] {
        for (size_t i = 0; i < model.wheels.size(); ++i)
            EXPECT_NEAR(model.wheels[i].trackSegment->Position().y, i == 2 ? 0.15f : 0, 0.02f) << "wheel " << i;
    };
    // Checked here with wheel colliders and again below without them, against the same heights.
    expectOnTheGround();

    bench.suspension->TurnToMultiplayerCar();
    bench.player.Frames(4);
    ASSERT_TRUE(model.NoWheelColliders);
    expectOnTheGround();

    // The copy is lifted off the ground and given its speed directly, so the belts have to follow
    // the vehicle's motion without help from the wheels.
    bench.vehicle->Move(kUp);
    bench.vehicle->Require<Rigidbody>().velocity = kForward * 3.0f;
    bench.player.Frames(4);
    for (const auto& track : model.tracks) ExpectBeltKeepsPace(bench, *track.mesh);
}

}  // namespace
