/*
 * Turns control values and wheel poses into bone transforms for leaf-sprung solid axles: a steered
 * front, a single rear and a tandem rear. ApplyValues places what depends on the controls alone,
 * such as tube ends, frames and mounts, while PoseRig places what moves with the wheels. In
 * PoseRig the order matters: wheel dummies come first, then the housing laid between them, then
 * the rods, shafts and springs that hang on it. The two rears share their per-side work through
 * the LeafSprungRear template. Springs are posed on both paths, so they stay attached after a
 * control change as well as after a wheel move.
 */
#include "game/suspension/models/leaf_axles.h"

#include "game/suspension/bones.h"
#include "game/suspension/models/solid_axle.h"

using namespace bones;
using namespace solid_axle;

namespace {

constexpr float kRackTravel = 0.02f;  // m, at full lock.

/// `outward` is the sign of x in the bones' mounts that leads away from the vehicle's middle.
void ApplyToFrame(const LeafSpringWheel& wheel, const LeafSpringControls& controls, float outward) {
    // With a width of 0.1, the tube end lands at x 0.1 for an outward of 1, and at -0.1 for -1.
    wheel.Axle->SetLocalPosition({outward * controls.AxisWidth.FloatValue, 0, 0});
    wheel.Frame->SetLocalPosition({outward * controls.FramesWidth.FloatValue, 0, 0});
    // Reads back the position just given to the frame, so it has to come after that line.
    wheel.SpringBracket->SetLocalPosition(wheel.Frame->LocalPosition());
    // Zero and negative values leave the bracket upright; a positive one turns it over by half a
    // turn.
    wheel.SpringBracket->SetLocalEuler({controls.SpringBracketsUpperMount.IntValue > 0 ? 180 : 0, 0, 0});
}

void RaiseLeafMounts(std::initializer_list<Ref<Node>> mounts, const LeafSpringControls& controls) {
    // Overwrites x and y with zero too, so a mount's rest place must be the origin of its parent.
    for (const Ref<Node>& mount : mounts) mount->SetLocalPosition({0, 0, controls.LeafSpringMountHeight.FloatValue});
}

void DoLeafSpring(const LeafSpringWheel& wheel) {
    // The marker rides on the axle, so pose the housing before calling this, or the leaf lags
    // behind.
    wheel.LeafSpringBone->SetPosition(wheel.LeafSpringPos->Position());
}

}  // namespace

// ---- Front

std::vector<SuspensionValue*> SolidAxleFrontSuspension::GetControlValues() {
    auto& c = Controls;
    // These point at the members of Controls themselves, so a write through one changes what the
    // next ApplyValues reads.
    return {&c.AxisWidth,
            &c.Damping,
            &c.FramesWidth,
            &c.FrontFrameOffset,
            &c.LeafSpringMountHeight,
            &c.PerchHeight,
            &c.PerchWidth,
            &c.RearFrameOffset,
            &c.ShocksGroup,
            &c.ShocksSize,
            &c.SpringBracketsUpperMount,
            &c.Stiffness,
            &c.Travel};
}

// Springs come last because both sides' frames and mounts have to be in place before shocks and
// leaves are fitted to them.
void SolidAxleFrontSuspension::ApplyValues() {
    ApplyToSide(FLWheel, kLeftSide);
    ApplyToSide(FRWheel, kRightSide);
    PoseSprings();
}

void SolidAxleFrontSuspension::ApplyToSide(const SolidAxleFrontWheel& wheel, float outward) const {
    // This rig's mounts have x to the left.
    ApplyToFrame(wheel, Controls, -outward);
    wheel.Perch->SetLocalPosition({-outward * Controls.PerchWidth.FloatValue, 0, Controls.PerchHeight.FloatValue});
    wheel.FrameFront->SetLocalPosition({0, Controls.FrontFrameOffset.FloatValue, 0});
    wheel.FrameRear->SetLocalPosition({0, Controls.RearFrameOffset.FloatValue, 0});
    RaiseLeafMounts({wheel.FrontLeafMount, wheel.RearLeafMount}, Controls);
    // Takes `outward` without the minus used above: the flipped x belongs to this rig's mounts,
    // not to the wheel.
    ShiftWheel(wheel, outward * Controls.AxisWidth.FloatValue);
    ChangeShocks(wheel);
}

void SolidAxleFrontSuspension::PoseRig(const PoseInput& input) {
    const Vec3 up = node.Forward();
    for (int i : {0, 1}) {
        const SolidAxleFrontWheel& wheel = i == 0 ? FLWheel : FRWheel;
        FollowInPlane(*wheel.Dummy, input.wheels[i].centre);
        Spin(*wheel.BrakeDisk, kZ, -input.wheels[i].turn);
        if (input.physics) Spin(*wheel.Driveshaft, kZ, -input.wheels[i].turn);
        // With no steering the knuckle rests at {0, 90, 90}; 20 degrees of steering gives {-20,
        // 90, 90}.
        wheel.Knuckle->SetLocalEuler({-input.steering, 90, 90});
    }
    // Corrects only the left dummy, starting from the place the loop gave it, and must precede
    // PoseHousing, which takes both wheels.
    Nudge(*FLWheel.Dummy, kZ, PivotRise(*this, input, FLWheel.Dummy->Forward(), Controls.AxisWidth.FloatValue));
    PoseHousing(*FrontAxleDummy, FLWheel, FRWheel, kZ, up);

    // Without a share of lock the rack keeps its last place. A share of 0.5 puts it at z -0.01.
    if (const auto lock = ShareOfLock(input.steering); lock && input.physics)
        SteeringRack->SetLocalPosition({0, 0, -kRackTravel * *lock});
    Link(*FLWheel.TieRodBone, *FRWheel.TieRodBone, up);
    Aim(*TieRodEnd, *TieRodStart, up);
    Link(*TrackBarEnd, *TrackBarStart, up);
    // The right wheel alone drives the shaft; no mean of the two wheels is taken.
    const float turn = input.wheels[1].turn;
    TurnShaft(*DriveshaftStart, kX, input.physics ? turn : -turn, *DriveshaftEnd, *DriveshaftTarget);
    PoseSprings();
}

void SolidAxleFrontSuspension::PoseSprings() const {
    // The two directions swap between left and right, so that one side's shocks mirror the
    // other's.
    DoShocks(FLWheel, node.Right(), -node.Right());
    DoShocks(FRWheel, -node.Right(), node.Right());
    DoLeafSpring(FLWheel);
    DoLeafSpring(FRWheel);
}

// ---- Both rears

template <class ControlSet>
void LeafSprungRear<ControlSet>::ApplyToSide(const SolidAxleRearWheel& wheel, float outward) const {
    // The base class depends on the template parameter, so its members are found only through
    // `this->`.
    const ControlSet& controls = this->Controls;
    ApplyToFrame(wheel, controls, outward);
    // The height counts downwards along z: 0.1 gives -0.1. The x offset has the same sign on both
    // sides.
    wheel.ShockUps->SetLocalPosition({controls.ShocksOffset.FloatValue, 0, -controls.ShocksHeight.FloatValue});
    this->ShiftWheel(wheel, outward * controls.AxisWidth.FloatValue);
    this->ChangeShocks(wheel);
    PoseSpring(wheel, outward);
}

// The template's bodies stand in this source file, so a rear model defined elsewhere would need an
// explicit instantiation here to link.
template <class ControlSet>
void LeafSprungRear<ControlSet>::PoseSide(const SolidAxleRearWheel& wheel, float outward, float steering,
                                          float turn) const {
    Spin(*wheel.BrakeDisk, kX, turn);
    // RearSteering is a factor: at 0.1, 30 degrees of steering turn this wheel by -3, against the
    // front, and at 0 it stays straight.
    wheel.SteeringAxle->SetLocalEuler({0, 0, -steering * this->Controls.RearSteering.FloatValue});
    PoseSpring(wheel, outward);
}

template <class ControlSet>
void LeafSprungRear<ControlSet>::PoseSpring(const SolidAxleRearWheel& wheel, float outward) const {
    DoLeafSpring(wheel);
    this->DoShocks(wheel, this->node.Right() * outward, this->node.Right() * -outward);
}

// ---- Single rear

std::vector<SuspensionValue*> SolidAxleRearSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth,
            &c.Damping,
            &c.FramesWidth,
            &c.FrontFrameOffset,
            &c.LeafSpringMountHeight,
            &c.RearFrameOffset,
            &c.RearSteering,
            &c.ShocksGroup,
            &c.ShocksHeight,
            &c.ShocksOffset,
            &c.ShocksSize,
            &c.SpringBracketsUpperMount,
            &c.Stiffness,
            &c.Travel};
}

void SolidAxleRearSuspension::ApplyValues() {
    for (int i : {0, 1}) {
        const SolidAxleRearWheel& wheel = i == 0 ? RLWheel : RRWheel;
        ApplyToSide(wheel, Outward(i));
        // Positive offsets move the two frame ends opposite ways along y: 0.05 for both gives
        // -0.05 here and 0.05 for the rear.
        wheel.FrontFrame->SetLocalPosition({0, -Controls.FrontFrameOffset.FloatValue, 0});
        wheel.RearFrame->SetLocalPosition({0, Controls.RearFrameOffset.FloatValue, 0});
        RaiseLeafMounts({wheel.FrontLeafMount, wheel.RearLeafMount}, Controls);
    }
}

void SolidAxleRearSuspension::PoseRig(const PoseInput& input) {
    if (input.physics) {
        FollowInPlane(*RLWheel.Dummy, input.wheels[0].centre);
        // The left dummy's right vector points to the vehicle's left, hence the minus.
        Nudge(*RLWheel.Dummy, kZ, PivotRise(*this, input, -RLWheel.Dummy->Right(), Controls.AxisWidth.FloatValue));
    } else {
        // Without physics the dummy takes the wheel's centre outright, with no pivot correction.
        RLWheel.Dummy->SetPosition(input.wheels[0].centre);
    }
    FollowInPlane(*RRWheel.Dummy, input.wheels[1].centre);
    PoseHousing(*RearAxleDummy, RLWheel, RRWheel, kZ, node.Forward());
    TurnShaft(*DriveshaftStart, kY, input.wheels[1].turn, *DriveshaftEnd, *DriveshaftTarget);
    Link(*TrackBarEnd, *TrackBarStart, node.Forward());
    PoseSide(RLWheel, kLeftSide, input.steering, input.wheels[0].turn);
    PoseSide(RRWheel, kRightSide, input.steering, input.wheels[1].turn);
}

// ---- Tandem rear

std::vector<SuspensionValue*> SolidAxleDoubleRearSuspension::GetControlValues() {
    auto& c = Controls;
    return {
        &c.AxisWidth,    &c.Damping,      &c.FramesWidth, &c.LeafSpringMountHeight,    &c.RearSteering, &c.ShocksGroup,
        &c.ShocksHeight, &c.ShocksOffset, &c.ShocksSize,  &c.SpringBracketsUpperMount, &c.Stiffness,    &c.Travel};
}

void SolidAxleDoubleRearSuspension::ApplyValues() {
    // Wheels() lists left before right, first axle before second, so even indexes are left and the
    // same index fits Outward and input.wheels.
    for (int i = 0; const SolidAxleRearWheel* wheel : Wheels()) {
        ApplyToSide(*wheel, Outward(i++));
        RaiseLeafMounts({wheel->LeafMount}, Controls);
    }
}

void SolidAxleDoubleRearSuspension::PoseRig(const PoseInput& input) {
    const auto wheels = Wheels();
    for (int left : {0, 2}) {
        wheels[left]->Dummy->SetPosition(input.wheels[left].centre);
        FollowInPlane(*wheels[left + 1]->Dummy, input.wheels[left + 1].centre);
    }
    PoseHousing(*RearAxleDummy, RLWheel, RRWheel, kZ, node.Forward());
    PoseHousing(*RearRearAxleDummy, RRLWheel, RRRWheel, kZ, node.Forward());

    // Wheel 3, the second axle's right one, drives all three shafts, and the sense reverses
    // without physics.
    const float turn = input.physics ? input.wheels[3].turn : -input.wheels[3].turn;
    TurnShaft(*DriveshaftStart, kY, turn, *DriveshaftEnd, *DriveshaftTarget);
    // This shaft and the connecting one each take the other's end as target, so they keep facing
    // each other.
    TurnShaft(*Driveshaft3rdStart, kY, turn, *Driveshaft3rdEnd, *DriveshaftConnectingEnd);
    TurnShaft(*DriveshaftConnectingStart, kY, turn, *DriveshaftConnectingEnd, *Driveshaft3rdEnd);
    // Waits for both housings, since each leaf follows a marker on its axle.
    for (int i = 0; i < 4; ++i) PoseSide(*wheels[i], Outward(i), input.steering, input.wheels[i].turn);
}
