/*
 * Poses quad bikes: a front with independent arms, and two rears with a rigid axle, one driven by
 * a chain and one by a shaft. At the front, the wheel places a dummy, the lower arm aims at it,
 * the knuckle follows the arm, and the knuckle's sideways drift is kept in Deviation to shift the
 * wheel. At the rear the axle is lifted to the left dummy's height and then aimed at the right
 * one, and that order must hold. ApplyValues reuses the last pose, so a control change shows
 * before the next PoseRig.
 */
#include "game/suspension/models/quads.h"

#include "game/suspension/bones.h"

using namespace bones;

namespace {

constexpr float kRackTravel = 0.03f;  // m to each side.

// Aiming from the axle's own origin makes the roll depend on its height, so call LiftAxle first.
void RollAxle(const QuadRearBones& rig, Vec3 upHint) {
    Aim(*rig.RearAxleDummy, *rig.RRWheel.Dummy, upHint);
}

void LiftAxle(const QuadRearBones& rig) {
    // Copies the local y as it stands, which fits only while the axle's and the dummy's parents
    // agree on that axis.
    Slide(*rig.RearAxleDummy, kY, rig.RLWheel.Dummy->LocalPosition().y);
}

}  // namespace

// ---- Front

std::vector<SuspensionValue*> QuadFront::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth, &c.Damping, &c.PerchWidth, &c.ShocksGroup, &c.ShocksSize, &c.Stiffness, &c.Travel};
}

void QuadFront::ApplyValues() {
    for (int i : {0, 1}) {
        const QuadFrontWheel& wheel = i == 0 ? FLWheel : FRWheel;
        wheel.Perch->SetLocalPosition({0, Outward(i) * Controls.PerchWidth.FloatValue, 0});
        wheel.Frame->SetLocalPosition({0, Outward(i) * Controls.AxisWidth.FloatValue, 0});
        // Uses the Deviation left by the last PoseRig, as no wheel positions are at hand here.
        FollowKnuckle(wheel, i);
        ChangeShocks(wheel);
    }
}

void QuadFront::PoseRig(const PoseInput& input) {
    // The rack moves before the loop because both tie rods aim at it.
    SlideRack(*SteeringRack, {0, -kRackTravel, 0}, input);
    for (int i : {0, 1}) {
        QuadFrontWheel& wheel = i == 0 ? FLWheel : FRWheel;
        FollowWheel(wheel, i, input);
        Aim(*wheel.TieRod, *SteeringRack, node.Forward());
        Aim(*wheel.LowerArm, *wheel.Dummy, node.Forward());
        // Comes after the lower arm has been aimed, so that the marker is read in its new place.
        wheel.Knuckle->SetPosition(wheel.KnucklePosition->Position());
        wheel.Knuckle->SetLocalEuler({0, 0, input.steering});
        Aim(*wheel.UpperArm, *wheel.UpperArmTarget, node.Forward());
        // Measured in the frame's space, so the frame's own shift by AxisWidth does not count as
        // drift.
        const Vec3 knuckle = wheel.Frame->InverseTransformPoint(wheel.Knuckle->Position());
        // Positive means outwards on either side: with an Outward of -1, a knuckle at -0.42
        // against a default of -0.40 gives 0.02. FollowKnuckle multiplies by the sign again.
        wheel.Deviation = Outward(i) * (knuckle.y - wheel.KnuckleDefPos.y);
        FollowKnuckle(wheel, i);
    }
}

void QuadFront::FollowKnuckle(const QuadFrontWheel& wheel, int index) const {
    // Only the shift needs wheel components; the shocks are posed either way.
    if (HasWheelComponents()) ShiftWheel(wheel, Outward(index) * wheel.Deviation);
    DoShocks(wheel, -node.Right(), -node.Right());
}

void YamahaATVFrontSuspension::FollowWheel(const QuadFrontWheel& wheel, int index, const PoseInput& input) const {
    const Vec3 centre = input.wheels[index].centre;
    Spin(*wheel.BrakeDisk, kY, input.wheels[index].turn);
    if (!input.physics) {
        FollowAlong(*wheel.Dummy, kZ, centre, kJointDrop);
    } else if (index == 0) {
        // The knuckle's last place stands in for the arm's reach, and closes in on it over a few steps.
        Slide(*wheel.Dummy, kY, -std::abs(wheel.Knuckle->LocalPosition().y));
        FollowAlong(*wheel.Dummy, kZ, centre, kPhysicsJointDrop);
    } else {
        const float height = InParent(*wheel.LowerArm, centre).z - kPhysicsJointDrop;
        // Looks for the arm's end at the wanted height; when there is none, the dummy keeps its
        // last place.
        if (const auto end = ArmEndAt(*wheel.LowerArm, *wheel.KnucklePosition, kRightSide, height))
            wheel.Dummy->SetPosition(*end);
    }
}

void DragATVFrontSuspension::FollowWheel(const QuadFrontWheel& wheel, int index, const PoseInput& input) const {
    Spin(*wheel.BrakeDisk, kZ, -input.wheels[index].turn);
    FollowAlong(*wheel.Dummy, kZ, input.wheels[index].centre, kJointDrop);
}

// ---- Rear, with a chain

std::vector<SuspensionValue*> YamahaATVRearSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth,      &c.Damping,        &c.RearAxleOffset, &c.ShocksGroup, &c.ShocksSize,
            &c.ShockUpsHeight, &c.ShockUpsOffset, &c.Stiffness,      &c.Travel};
}

void YamahaATVRearSuspension::ApplyValues() {
    constexpr float kTargetShare = 0.25f;
    const float offset = Controls.RearAxleOffset.FloatValue;
    for (int i : {0, 1}) {
        const QuadRearWheel& wheel = i == 0 ? RLWheel : RRWheel;
        const float widening = Outward(i) * Controls.AxisWidth.FloatValue;
        // The holder's sideways axis is z while the axle end's is y, so the same widening goes
        // into different components.
        wheel.WheelColliderHolder->SetLocalPosition({offset, 0, widening});
        wheel.AxleEnd->SetLocalPosition({0, widening, 0});
    }
    Slide(*RearAxleDummy, kX, offset);
    // The arm's target takes a quarter of the offset: 0.2 moves it by 0.05.
    Slide(*RearArmTarget, kZ, offset * kTargetShare);
    RearArmEndBone->SetLocalPosition({offset, 0, 0});
    ShockUps->SetLocalPosition({-Controls.ShockUpsOffset.FloatValue, 0, -Controls.ShockUpsHeight.FloatValue});
    FollowAxle();
    // The rear has one set of shocks for the whole axle, so the model itself is passed in place of
    // a wheel.
    ChangeShocks(*this);
}

void YamahaATVRearSuspension::PoseRig(const PoseInput& input) {
    FollowAlong(*RLWheel.Dummy, kY, input.wheels[0].centre);
    FollowAlong(*RRWheel.Dummy, kY, input.wheels[1].centre);
    // Both wheels sit on one rigid axle, so the left wheel's turn serves for the two.
    Spin(*RearAxle, kY, input.wheels[0].turn);
    LiftAxle(*this);
    RollAxle(*this, node.Forward());
    FollowAxle();
}

void YamahaATVRearSuspension::FollowAxle() const {
    // The axle's own up vector makes the arm lean with it, so the axle must be rolled first.
    Aim(*RearArm, *RearArmTarget, RearAxleDummy->Up());
    DoShocks(*this, -node.Up(), node.Up());
}

// ---- Rear, with a shaft

std::vector<SuspensionValue*> DragATVRearSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth,  &c.Damping,        &c.RearAxleOffset, &c.ShocksGroup,
            &c.ShocksSize, &c.ShockUpsHeight, &c.Stiffness,      &c.Travel};
}

void DragATVRearSuspension::ApplyValues() {
    const float offset = Controls.RearAxleOffset.FloatValue;
    RearAxleHolder->SetLocalPosition({offset, 0, 0});
    // One offset moves three bones along their own axes: 0.1 gives x 0.1 for the holder, z 0.1
    // here and z -0.1 for the arms' start.
    DriveshaftEnd->SetLocalPosition({0, 0, offset});
    RearArmsStart->SetLocalPosition({0, 0, -offset});
    for (int i : {0, 1}) {
        const QuadRearWheel& wheel = i == 0 ? RLWheel : RRWheel;
        const float widening = Outward(i) * Controls.AxisWidth.FloatValue;
        wheel.AxleEnd->SetLocalPosition({0, widening, 0});
        wheel.WheelColliderHolder->SetLocalPosition({widening, 0, 0});
    }
    ChangeShocks(*this);
    DoShocks(*this, node.Right(), node.Right());
}

void DragATVRearSuspension::PoseRig(const PoseInput& input) {
    RLWheel.Dummy->SetPosition(input.wheels[0].centre);
    RRWheel.Dummy->SetPosition(input.wheels[1].centre);
    LiftAxle(*this);
    // The hint runs from the axle to its target and keeps the housing pitched towards it, so it is
    // taken after the lift.
    RollAxle(*this, RearAxleTarget->Position() - RearAxleDummy->Position());
    Spin(*RearAxle, kX, input.wheels[0].turn);
    Spin(*DriveshaftStart, kZ, input.wheels[0].turn);
    DoShocks(*this, node.Right(), node.Right());
}
