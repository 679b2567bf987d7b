/*
 * Turns each wheel's centre and turn, and the steering angle, into bone poses for the front A-arms
 * and the rear trailing arms. ApplyValues writes the widths and offsets into local positions that
 * PoseRig then leaves alone, so a pose can be repeated without the values adding up. Within a
 * side, later bones read the positions of earlier ones, and the shocks come after the arms.
 */
#include "game/suspension/models/side_by_side.h"

#include "game/suspension/bones.h"

using namespace bones;

namespace {

constexpr float kRackTravel = 0.03f;  // m to each side.

/// Holds an arm at 65 degrees of droop, so that it cannot flip under its pivot.
void StopDroop(Node& arm, float outward) {
    constexpr Vec3 kLeftStop{25, 180, 180};
    constexpr Vec3 kRightStop{335, 180, 0};
    const Vec3 angles = arm.LocalEuler();
    // With y above 90, an x of 10 on the left becomes 25 and an x of 350 on the right becomes 335.
    // Both stops are 25 degrees from straight down.
    if (angles.y <= 90) return;
    if (outward == kLeftSide && angles.x < kLeftStop.x && angles.z > 90) arm.SetLocalEuler(kLeftStop);
    if (outward == kRightSide && angles.x > kRightStop.x) arm.SetLocalEuler(kRightStop);
}

}  // namespace

// The pointers lead into Controls, so they hold only as long as this model lives.
std::vector<SuspensionValue*> UTVFrontSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth, &c.Damping, &c.ShocksGroup, &c.ShocksSize, &c.Stiffness, &c.Travel};
}

void UTVFrontSuspension::ApplyValues() {
    for (const UTVFrontWheel* wheel : {&FLWheel, &FRWheel}) {
        // Dividing by the scale turns the width into the bone's own units: 0.05 at a scale of 0.1
        // moves the ends by 0.5.
        const Vec3 longer(0, 0, Controls.AxisWidth.FloatValue / wheel->LowerArmEnd->WorldScale().x);
        wheel->LowerArmEnd->SetLocalPosition(longer);
        wheel->UpperArmEnd->SetLocalPosition(longer);
        DoShocks(*wheel, -node.Forward(), -node.Forward());
        ChangeShocks(*wheel);
    }
}

void UTVFrontSuspension::PoseRig(const PoseInput& input) {
    SlideRack(*SteeringRack, {0, -kRackTravel, 0}, input);
    for (int i : {0, 1}) {
        const UTVFrontWheel& wheel = i == 0 ? FLWheel : FRWheel;
        Spin(*wheel.BrakeDisk, kY, input.wheels[i].turn);
        Aim(*wheel.TieRod, *SteeringRack, node.Up());
        SwingLowerArm(wheel, Outward(i), input.wheels[i].centre);
        // Read only after the lower arm has swung. The upper arm in turn is aimed after the
        // knuckle has been moved and steered.
        wheel.Knuckle->SetPosition(wheel.KnucklePosition->Position());
        wheel.Knuckle->SetLocalEuler({0, 0, input.steering});
        Aim(*wheel.UpperArmStart, *wheel.UpperArmTarget, node.Up());
        if (input.physics) FollowAlong(*wheel.WheelColliderHolder, kX, WheelHolders.at(i)->Position());
        DoShocks(wheel, -node.Forward(), -node.Forward());
    }
}

void UTVFrontSuspension::SwingLowerArm(const UTVFrontWheel& wheel, float outward, Vec3 centre) const {
    Node& arm = *wheel.LowerArmStart;
    const float height = InParent(arm, centre).z - kJointDrop;
    // When no arm end fits this height, the arm keeps its last rotation, and the droop stop still
    // applies to it.
    if (const auto end = ArmEndAt(arm, *wheel.LowerArmEnd, outward, height)) arm.LookAt(*end, node.Up());
    StopDroop(arm, outward);
}

std::vector<SuspensionValue*> UTVRearSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisOffset, &c.AxisWidth, &c.Damping, &c.ShocksGroup, &c.ShocksSize, &c.Stiffness, &c.Travel};
}

void UTVRearSuspension::ApplyValues() {
    const float width = Controls.AxisWidth.FloatValue;
    const float offset = Controls.AxisOffset.FloatValue;
    for (int i : {0, 1}) {
        const UTVRearWheel& wheel = i == 0 ? RLWheel : RRWheel;
        // Keeps y, which belongs to PoseRig. The offset changes sign with the side because the
        // hubs' parents mirror each other.
        wheel.Hub->SetLocalPosition({-Outward(i) * offset, wheel.Hub->LocalPosition().y, -width});
        wheel.WheelColliderHolder->SetLocalPosition({Outward(i) * width, 0, -offset});
        DoShocks(wheel, -node.Right(), -node.Right());
        ChangeShocks(wheel);
    }
}

void UTVRearSuspension::PoseRig(const PoseInput& input) {
    for (int i : {0, 1}) {
        const UTVRearWheel& wheel = i == 0 ? RLWheel : RRWheel;
        Spin(*wheel.BrakeDisk, kY, input.wheels[i].turn);
        wheel.Dummy->SetPosition(input.wheels[i].centre);
        // Only the height is taken from the wheel's centre, so the hub keeps the width and offset
        // from ApplyValues.
        Slide(*wheel.Hub, kY, wheel.Dummy->LocalPosition().y);

        const Vec3 hint = i == 0 ? node.Up() : node.Right();
        Aim(*wheel.ArmStart, *wheel.ArmEnd, node.Up());
        Aim(*wheel.ArmEnd, *wheel.ArmStart, hint);
        Aim(*wheel.ArmMount, *wheel.ArmStart, hint);
        const Vec3 angles = wheel.ArmMount->LocalEuler();
        // Aiming also changes the mount's y angle, so it is put back to a quarter turn, while x
        // and z keep the aim.
        wheel.ArmMount->SetLocalEuler({angles.x, Outward(i) * 90, angles.z});
        DoShocks(wheel, -node.Right(), -node.Right());
    }
}
