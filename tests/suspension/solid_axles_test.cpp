/*
 * Puts solid-axle rigs on a bench, lifts a wheel or tunes a value, and then checks where single
 * bones ended up and what they point at. The model is cast by reference to its concrete type to
 * reach those bones, so a registry that builds another type fails the test with std::bad_cast.
 * Some tests switch physics off, which makes the rig follow the ground without wheel colliders.
 */
#include <gtest/gtest.h>

#include "game/suspension/models/leaf_axles.h"
#include "game/suspension/models/link_axles.h"
#include "game/suspension/models/trophy_rear.h"
#include "support/rig_bench.h"

namespace {

// The half degree is measured between the bone's forward axis and the line to the target, so
// distance plays no part.
void ExpectAimedAt(const Node& bone, const Node& target) {
    EXPECT_LT(Angle(bone.Forward(), target.Position() - bone.Position()), 0.5f) << bone.name;
}

TEST(SolidAxles, LeavesAndShocksStayOnTheAxleWithoutPhysics) {
    RigBench bench("SolidAxleRearSuspension", RigBench::Physics::Off);
    bench.Lift(0, 0.25f);
    const auto& model = dynamic_cast<SolidAxleRearSuspension&>(bench.Model());
    for (const SolidAxleRearWheel* wheel : {&model.RLWheel, &model.RRWheel}) {
        EXPECT_LT(Distance(wheel->LeafSpringBone->Position(), wheel->LeafSpringPos->Position()), 0.001f);
        ExpectAimedAt(*wheel->ShockUps, *wheel->ShockDowns);
    }
}

TEST(SolidAxles, FlippedBracketsRaiseTheLeavesEyes) {
    RigBench bench("SolidAxleFrontSuspension", RigBench::Physics::Off);
    // A reference to the live node, so the same `eye` gives the height before and after tuning.
    const Node& eye = *dynamic_cast<SolidAxleFrontSuspension&>(bench.Model()).FLWheel.FrontLeafMount;
    const float hanging = eye.Position().y;
    bench.Tune("Spring brackets upper mount", 1);
    EXPECT_GT(eye.Position().y, hanging + 0.1f);
}

TEST(SolidAxles, MonsterLinksAimAtTheirOwnEnds) {
    RigBench bench("MonsterRearSuspension");
    bench.Lift(1, 0.4f);
    const auto& model = dynamic_cast<MonsterSuspension&>(bench.Model());
    for (const MonsterWheel* wheel : {&model.LWheel, &model.RWheel}) {
        ExpectAimedAt(*wheel->SupportArmStart, *wheel->SupportArmEnd);
        // Both halves of an arm must point at each other, which fails if one copies the other's
        // direction.
        ExpectAimedAt(*wheel->SupportArmEnd, *wheel->SupportArmStart);
    }
}

TEST(SolidAxles, TrailingArmsDrawTheWheelsForwardsWithTheirHubs) {
    for (const auto physics : {RigBench::Physics::On, RigBench::Physics::Off}) {
        RigBench bench("TrophyRearSuspension", physics);
        bench.Tune("Travel", 0.7f);
        bench.Lift(0, 0.5f);
        const auto& model = dynamic_cast<TrophyRearSuspension&>(bench.Model());
        // Guards the comparison below: with an arm that hardly swings, hub and feeler would agree
        // even if neither followed it.
        ASSERT_GT(model.RLWheel.Deviation, 0.02f) << "the arm hardly swings";
        const auto along = [&](const Node& node) { return bench.vehicle->InverseTransformPoint(node.Position()).z; };
        for (int i : {0, 1}) {
            // What feels for the ground is the wheel collider with physics and the raycaster
            // without it. Either must move lengthways with the visible wheel, or the wheel would
            // be held up by ground it does not stand on.
            const Node& feeler =
                physics == RigBench::Physics::On ? model.wheelColliders[i]->node : *model.Raycasters[i];
            EXPECT_NEAR(along(feeler), along(*model.WheelHolders[i]), 0.01f) << "wheel " << i;
        }
    }
}

}  // namespace
