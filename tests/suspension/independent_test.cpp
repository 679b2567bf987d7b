// What the independent fronts and the quads do beyond what every rig does.
#include <gtest/gtest.h>

#include "game/suspension/models/wishbones.h"
#include "support/rig_bench.h"

namespace {

// Runs on, off and on again, so the front drive must also come back after it was switched off. The
// visible drivetrain and the front wheel's torque have to change together, while rear wheel 2
// pulls in all three states.
TEST(IndependentFront, DrivesItsWheelsOnlyWithAwd) {
    RigBench bench("IndependentFrontSuspension");
    const auto& model = dynamic_cast<IndependentFrontSuspension&>(bench.Model());
    bench.player.Hold(KeyCode::W);
    for (const bool driven : {true, false, true}) {
        bench.Tune("AWD", driven);
        bench.player.Wait(0.5f);
        EXPECT_EQ(model.FrontDrivetrain->ActiveSelf(), driven);
        EXPECT_EQ(model.wheelColliders[0]->wheelCollider->currentMotorTorque > 0, driven);
        EXPECT_GT(bench.car->wheels[2].wc->wheelCollider->currentMotorTorque, 0);
    }
}

TEST(IndependentFront, KeepsItsKnuckleWhereTheUpperArmCannotReach) {
    RigBench bench("IndependentFrontSuspension");
    const auto& wheel = dynamic_cast<IndependentFrontSuspension&>(bench.Model()).FLWheel;
    const Quat before = wheel.Knuckle->LocalRotation();
    // Lifts the upper arm's mount out of reach of the knuckle. The rotation is then compared
    // exactly, so the solver has to leave the knuckle alone instead of writing a best guess or a
    // NaN.
    wheel.UpperWishbone->Move(kUp);
    bench.player.Wait(0.2f);
    EXPECT_EQ(wheel.Knuckle->LocalRotation(), before);
}

TEST(RearAxles, MoveTheirPhysicsAndTheirWheelsBackAlike) {
    for (const auto& [name, value] : {std::pair("YamahaATVRearSuspension", "Rear axle offset"),
                                      {"DragATVRearSuspension", "Rear axle offset"},
                                      {"PolarisUTVRearSuspension", "Axis offset"}}) {
        RigBench bench(name);
        bench.Tune(value, 0.3f);
        bench.player.Wait(1);
        const Suspension& model = bench.Model();
        for (int i : {0, 1}) {
            for (const Node* node : {&model.wheelColliders[i]->node, &*model.WheelHolders[i]}) {
                // Measured in the vehicle's own frame, where backwards is negative z: an axle at
                // -1.5 tuned by 0.3 belongs at -1.8. The collider's node and the visible holder
                // must both get there.
                const float along = bench.vehicle->InverseTransformPoint(node->Position()).z;
                EXPECT_NEAR(along, bench.fit.rear.position - 0.3f, 0.01f) << name << " " << node->name;
            }
        }
    }
}

}  // namespace
