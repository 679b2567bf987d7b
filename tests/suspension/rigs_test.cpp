// What every model in the registry must be seen to do, on its real rig.
#include <gtest/gtest.h>

#include "engine/render/followers.h"
#include "game/suspension/control_limits.h"
#include "support/rig_bench.h"

namespace {

// Metres by which a visible hub's height may differ from the height expected of it.
constexpr float kHubSlack = 0.04f;

/// Bikes and tracks have tests of their own.
std::vector<std::string> AxleNames() {
    std::vector<std::string> names;
    for (const RigKind& kind : RigKinds()) {
        if (kind.rigClass != RigClass::Bike && kind.rigClass != RigClass::Tracked) names.push_back(kind.name);
    }
    return names;
}

struct EveryRig : testing::TestWithParam<std::string> {
    const RigKind& kind = FindRigKind(GetParam());
};

// Steering angle of a wheel in degrees, read from its axle in the vehicle's frame. Multiplying by
// the sign of x turns an axle that points left round to the right, so (-0.94, 0, 0.34) reads the
// same as (0.94, 0, -0.34), and wheels mirrored across the car can share one expected angle.
float Yaw(const RigBench& bench, const Node& holder) {
    const Vec3 axle = bench.vehicle->InverseTransformDirection(holder.Right());
    return SignedAngle(kRight, Flat(axle) * Sign(axle.x), kUp);
}

float Across(const RigBench& bench, const Node& node) {
    return bench.vehicle->InverseTransformPoint(node.Position()).x;
}

// Compares heights only. Sideways and lengthways agreement is left to the tests that tune those
// values.
void ExpectHoldersAtTheWheels(const RigBench& bench) {
    const Suspension& model = bench.Model();
    for (size_t i = 0; i < model.WheelHolders.size(); ++i) {
        const Vec3 centre = model.wheelColliders.at(i)->GetVisualWheelPosition();
        EXPECT_NEAR(model.WheelHolders[i]->Position().y, centre.y, kHubSlack) << "wheel " << i;
    }
}

/// Calls `drive`, which has to turn the wheels a little, and expects the top of each to have gone forwards.
void ExpectRollsForwards(const RigBench& bench, const std::function<void()>& drive) {
    const auto& holders = bench.Model().WheelHolders;
    std::vector<Vec3> tops;
    // Stores the vehicle's up direction in each holder's own frame. Turned back into world space
    // after `drive`, it shows where that point of the wheel went. A turn of 5 degrees moves it
    // forwards by sin 5 = 0.087, which passes; less than about 3 degrees, or more than half a
    // turn, does not.
    for (const Ref<Node>& holder : holders) tops.push_back(holder->InverseTransformDirection(bench.vehicle->Up()));
    drive();
    for (size_t i = 0; i < holders.size(); ++i)
        EXPECT_GT(Dot(holders[i]->TransformDirection(tops[i]), bench.vehicle->Forward()), 0.05f) << "wheel " << i;
}

TEST_P(EveryRig, StandsAtItsRideHeightAndFollowsAWheelOntoABlock) {
    RigBench bench(GetParam());
    EXPECT_NEAR(bench.vehicle->Position().y, bench.fit.front.wheelRadius, 0.02f);
    ExpectHoldersAtTheWheels(bench);

    bench.Lift(0, 0.2f);
    ExpectHoldersAtTheWheels(bench);
    EXPECT_NEAR(bench.Model().WheelHolders.at(0)->Position().y, bench.fit.front.wheelRadius + 0.2f, kHubSlack);
    // A solid axle's wheels stay square to the line between them.
    if (bench.Model().node.FindDeep("Housing")) {
        // Wheel 0 is the left one and wheel 1 the right, so the line between them runs along the
        // right axis. A reversed axle would give nearly 180 degrees here.
        const auto& holders = bench.Model().WheelHolders;
        EXPECT_LT(Angle(holders[0]->Right(), holders[1]->Position() - holders[0]->Position()), 1);
    }
}

TEST_P(EveryRig, FollowsTheGroundSteersAndRollsWithoutPhysics) {
    RigBench bench(GetParam(), RigBench::Physics::Off);
    const auto& holders = bench.Model().WheelHolders;
    // The second argument turns the wheels and the first steers them, so rolling and steering are
    // posed by separate calls.
    ExpectRollsForwards(bench, [&] { bench.suspension->UpdateSuspensions(0, 20); });
    bench.suspension->UpdateSuspensions(20, 0);
    // A front rig has to take the whole 20 degrees, any other rig none.
    for (const Ref<Node>& holder : holders) EXPECT_NEAR(Yaw(bench, *holder), kind.side == Side::Front ? 20 : 0, 1);

    bench.Lift(0, 0.2f);
    for (size_t i = 0; i < holders.size(); ++i)
        EXPECT_NEAR(holders[i]->Position().y, bench.fit.front.wheelRadius + (i == 0 ? 0.2f : 0), kHubSlack)
            << "wheel " << i;
}

TEST_P(EveryRig, SteersAndRollsForwards) {
    RigBench bench(GetParam());
    bench.Tune("Rear steering", 0.5f);
    bench.player.Hold(KeyCode::W);
    ASSERT_TRUE(bench.player.WaitFor([&] { return bench.car->Speed > 5; }));
    bench.player.Release(KeyCode::W);
    // Two frames keep the turn short. A longer run could carry the tops past half a turn, where
    // they would count as going backwards.
    ExpectRollsForwards(bench, [&] { bench.player.Frames(2); });

    bench.player.Hold(KeyCode::D);
    bench.player.Wait(1);
    // Without a real steering angle the comparisons below would pass with wheels that hardly turn.
    ASSERT_GT(bench.car->Steering, 15);
    // Rear wheels steer against the front ones by the tuned share: at 30 degrees of steering, a
    // share of 0.5 expects -15. A rear rig that lacks the value has to stay straight.
    const float rearShare = bench.Model().FindValue("Rear steering") ? -0.5f : 0;
    const float expected = bench.car->Steering * (kind.side == Side::Front ? 1 : rearShare);
    for (size_t i = 0; i < bench.Model().WheelHolders.size(); ++i) {
        EXPECT_NEAR(Yaw(bench, *bench.Model().WheelHolders[i]), expected, 1.5f) << "wheel " << i;
        EXPECT_NEAR(bench.Model().wheelColliders[i]->Steer, expected, 1.5f) << "wheel " << i;
    }
}

TEST_P(EveryRig, WidensItsPhysicalAndVisibleTrackAlike) {
    const auto* limit = SuspensionControlLimits::getLimit(GetParam(), "Axis width");
    // Rigs without an adjustable width have nothing to compare and pass here.
    if (!limit) return;
    RigBench bench(GetParam());
    const Suspension& model = bench.Model();
    for (const float width : {limit->fDef, limit->fMax}) {
        bench.Tune("Axis width", width);
        bench.player.Wait(1);
        // The extra width goes to each side in full, scaled with the model. At scale 1, a value
        // 0.1 above its default moves either wheel out by 0.1 and widens the track by 0.2.
        const float halfTrack = bench.fit.front.track / 2 + (width - limit->fDef) * model.node.WorldScale().x;
        for (size_t i = 0; i < model.WheelHolders.size(); ++i) {
            // Even indices are left wheels, at negative x, and odd ones right.
            const float expected = i % 2 ? halfTrack : -halfTrack;
            EXPECT_NEAR(Across(bench, model.wheelColliders[i]->node), expected, 0.02f) << "wheel " << i;
            EXPECT_NEAR(Across(bench, *model.WheelHolders[i]), expected, 0.02f) << "wheel " << i;
        }
    }

    // Another player's copy has no wheel components, and still follows its owner's width.
    bench.suspension->TurnToMultiplayerCar();
    bench.player.Frames(2);
    // The loop ended at the greatest width, so going back to the default shows whether the copy
    // still reacts. The suspension is then posed by hand, with four calls in which to arrive.
    bench.Tune("Axis width", limit->fDef);
    for (int pose = 0; pose < 4; ++pose) bench.suspension->UpdateSuspensions(0, 0);
    EXPECT_NEAR(Across(bench, *model.WheelHolders[1]), bench.fit.front.track / 2, 0.02f);
}

TEST_P(EveryRig, HoldsTogetherThroughADropAtFullTravel) {
    RigBench bench(GetParam());
    if (const auto* travel = SuspensionControlLimits::getLimit(GetParam(), "Travel"))
        bench.Tune("Travel", travel->fMax);
    bench.vehicle->Move(kUp * 3.0f);
    const auto comesApart = [&] {
        bool apart = false;
        bench.vehicle->Visit([&](const Node& node) {
            // The distance test is written as a negated "less than" because comparisons with NaN
            // are false: a node at a NaN position counts as apart, which a plain "4 or more" would
            // miss.
            apart |= !IsFinite(node.Rotation()) || !(Distance(node.Position(), bench.vehicle->Position()) < 4);
        });
        return apart;
    };
    // The wait has to run out its 5 seconds without the condition coming true, so the whole fall
    // and landing are watched.
    EXPECT_FALSE(bench.player.WaitFor(comesApart, 5));
    ExpectHoldersAtTheWheels(bench);
    // An up.y of 0.95 allows a lean of about 18 degrees.
    EXPECT_GT(bench.vehicle->Up().y, 0.95f);
}

TEST_P(EveryRig, HasALimitForEveryValueAndAModestMesh) {
    constexpr int kTrianglesForEachWheel = 2600;
    RigBench bench(GetParam(), RigBench::Physics::Off);
    Suspension& model = bench.Model();
    for (const SuspensionValue* value : model.GetControlValues()) {
        // Two cases may go without a row in the limits table: the perch width of quads and the
        // rear steering of the monster front rig.
        const bool free = (kind.rigClass == RigClass::Quad && value->ValueName == "Perch width") ||
                          (GetParam() == "MonsterFrontSuspension" && value->ValueName == "Rear steering");
        EXPECT_TRUE(free || SuspensionControlLimits::getLimit(GetParam(), value->ValueName)) << value->ValueName;
    }
    // Holders are switched off before counting, to keep the wheels out of the budget. A rig with
    // two wheels may then have fewer than 5200 triangles.
    for (const Ref<Node>& holder : model.WheelHolders) holder->SetActive(false);
    int triangles = 0;
    for (const auto& renderer : model.node.GetAllInChildren<MeshRenderer>())
        triangles += renderer->Shape().mesh->TriangleCount();
    EXPECT_LT(triangles, kTrianglesForEachWheel * kind.wheels);
}

// Checks the table from the other side: a row whose rig name is not in the registry would be a
// limit that no model uses.
TEST(Rigs, CoverTheLimitsTable) {
    for (const SuspensionControlLimit& row : SuspensionControlLimits::controlLimits())
        ASSERT_NO_THROW(FindRigKind(row.SuspensionName));
}

// The rig's name becomes the test's suffix. GoogleTest accepts only letters, digits and
// underscores there, and no name twice, which binds the names in the registry too.
INSTANTIATE_TEST_SUITE_P(Suspension, EveryRig, testing::ValuesIn(AxleNames()),
                         [](const auto& row) { return row.param; });

}  // namespace
