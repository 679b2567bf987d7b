/*
 * Poses three double-wishbone fronts from the wheels' centres and turns and the steering. The
 * driven and the trophy front share WishboneFront: SolveKnuckle leans the knuckle, then SwingArms
 * moves the arms to the wheel and stores how far the brake disk has gone outboard, which
 * FollowArms passes on to the wheel's physics. The hot rod keeps its knuckle upright and finds its
 * lower arm's end by projection instead. ApplyValues reuses the stored deviation, so values can
 * change between poses.
 */
#include "game/suspension/models/wishbones.h"

#include "game/suspension/bones.h"
#include "game/vehicle/car_controller.h"

using namespace bones;

namespace {

// To each side, in the rigs' units.
constexpr float kRackTravel = 0.015f;
constexpr float kHotRodRackTravel = 0.3f;

// Measured between world positions, so it includes the rig's scale.
float KnuckleLength(const WishboneWheel& wheel) {
    return Distance(wheel.Knuckle->Position(), wheel.UpperWishboneTarget->Position());
}

/// Steers the knuckle, and leans it so that its top is `upperArm` from the upper pivot. Out of reach it stays as it is.
void SolveKnuckle(const WishboneWheel& wheel, float outward, float height, float upperArm, float steering) {
    const Vec3 toPivot = wheel.UpperWishbone->Position() - wheel.Knuckle->Position();
    // The law of cosines, for the corner at the knuckle of the triangle between knuckle, its top
    // and the upper pivot. With a height of 0.2, a pivot 0.3 away and an arm of 0.32, the cosine
    // is 0.0276 / 0.12 = 0.23, an angle of about 77 degrees.
    const float cosine = (height * height + SqrLength(toPivot) - upperArm * upperArm) / (2 * height * Length(toPivot));
    const float aboveArm = Angle(-wheel.LowerWishbone->Forward(), toPivot) + std::acos(cosine) * kRadToDeg;
    // The angle above the lower arm and the arm's droop add up to 90 when the knuckle stands
    // upright: 80 above an arm that droops by 10 gives a lean of 0. An arm raised by 10 may read
    // 350, and 90 - 100 - 350 is a full turn, which is 0 again.
    const float leanInboard = 90 - aboveArm - wheel.LowerWishbone->LocalEuler().x;
    const Vec3 angles(0, -outward * leanInboard, steering);
    // A pivot 0.6 away in the example above gives a cosine of 1.24, and acos returns NaN. The
    // knuckle then keeps its steering angle too, not just its lean.
    if (IsFinite(angles)) wheel.Knuckle->SetLocalEuler(angles);
}

float HeightCorrection(const WishboneWheel& wheel) {
    constexpr float kDeepDroop = 20;  // Degrees.
    const float droop = wheel.LowerWishbone->LocalEuler().x;
    // A droop of 26 at a ratio of 0.002 gives 0.012. The upper bound keeps out raised arms, whose
    // angle reads just under 360.
    return droop > kDeepDroop && droop < 90 ? (droop - kDeepDroop) * wheel.HeightCorrectionRatio : 0;
}

/// Aims the shaft's halves at each other, and lets them plunge.
void PoseHalfShaft(const IndependentFrontWheel& wheel, float outward, float turn, float steering) {
    constexpr float kPlungeShare = 0.25f;
    constexpr float kDegreesPerMetre = -2000;
    Node& outer = *wheel.OuterDriveshaftStartBone;
    Node& inner = *wheel.InnerDriveshaftStartBone;
    Link(outer, inner, wheel.BrakeDisk->Up());
    // Taken before either half moves, as both positions go into it. With the inner half at 0 and
    // the outer at -0.04, the plunge is 0.01, and the halves are set to -0.01 and 0.01.
    const float plunge = kPlungeShare * (inner.LocalPosition().y - InParent(inner, outer.Position()).y);
    // A steering of 20 degrees also shifts the outer half sideways by -0.01.
    outer.SetLocalPosition({steering / kDegreesPerMetre, plunge, 0});
    inner.SetLocalPosition({0, -plunge, 0});
    Spin(*wheel.InnerDriveshaftEndBone, kZ, -outward * turn);
    Spin(*wheel.OuterDriveshaftEndBone, kZ, -turn);
}

}  // namespace

template <class ControlSet, class Wheel>
void WishboneFront<ControlSet, Wheel>::ApplyValues() {
    // The base class depends on a template parameter, so its members are found only through
    // this->.
    const ControlSet& controls = this->Controls;
    for (int i : {0, 1}) {
        const Wheel& wheel = WheelAt(i);
        wheel.Frame->SetLocalPosition({Outward(i) * controls.AxisWidth.FloatValue, 0, 0});
        wheel.PerchBone->SetLocalPosition(
            {Outward(i) * controls.PerchWidth.FloatValue, 0, controls.PerchHeight.FloatValue});
        FollowArms(i);
        this->ChangeShocks(wheel);
    }
}

template <class ControlSet, class Wheel>
void WishboneFront<ControlSet, Wheel>::SwingArms(int index, Vec3 centre, Vec3 lowerHint, Vec3 upperHint) {
    Wheel& wheel = WheelAt(index);
    Link(*wheel.TieRodEnd, *wheel.TieRodStart, this->node.Forward());
    // The dummy goes below the wheel's centre, and must be there before the lower arm aims at it.
    // The knuckle then follows the arm, and the upper arm comes last.
    FollowAlong(*wheel.Dummy, kZ, centre, wheel.KnuckleHeight + HeightCorrection(wheel));
    Aim(*wheel.LowerWishbone, *wheel.Dummy, lowerHint);
    wheel.Knuckle->SetPosition(wheel.KnucklePos->Position());
    Aim(*wheel.UpperWishbone, *wheel.UpperWishboneTarget, upperHint);
    const Vec3 disk = wheel.Frame->InverseTransformPoint(wheel.BrakeDisk->Position());
    // Measured inside Frame, so the axis width that moves Frame does not count as deviation. The
    // side's sign makes outboard positive on both sides.
    wheel.Deviation = Outward(index) * (disk.x - wheel.DefBrakeDiskPosition.x);
    FollowArms(index);
}

template <class ControlSet, class Wheel>
void WishboneFront<ControlSet, Wheel>::FollowArms(int index) {
    const Wheel& wheel = WheelAt(index);
    // Multiplying by the side's sign again turns the outboard distance back into a coordinate. The
    // shock follows even when there are no wheel components to shift.
    if (this->HasWheelComponents()) this->ShiftWheel(wheel, Outward(index) * wheel.Deviation);
    this->DoShocks(wheel, -this->node.Up(), -this->node.Up());
}

// The templates' bodies are in this source file, so each pair of controls and wheel that other
// files use needs its own instantiation here.
template class WishboneFront<IndependentFrontSuspensionControls, IndependentFrontWheel>;
template class WishboneFront<TrophyFrontSuspensionControls, TrophyFrontWheel>;

// ---- Driven

std::vector<SuspensionValue*> IndependentFrontSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AWD,         &c.AxisWidth,  &c.Damping,   &c.PerchHeight, &c.PerchWidth,
            &c.ShocksGroup, &c.ShocksSize, &c.Stiffness, &c.Travel};
}

void IndependentFrontSuspension::ApplyValues() {
    WishboneFront::ApplyValues();
    ToggleAWD();
}

void IndependentFrontSuspension::ToggleAWD() {
    const bool driven = Controls.AWD.IntValue > 0;
    FrontDrivetrain->SetActive(driven);
    // Without a controller only the drivetrain's visibility changes. With one, FWD is set before
    // OnValidate runs, so that the call sees the new value.
    if (!carController) return;
    carController->FWD = driven;
    carController->OnValidate();
}

void IndependentFrontSuspension::PoseRig(const PoseInput& input) {
    for (int i : {0, 1}) {
        const IndependentFrontWheel& wheel = WheelAt(i);
        Spin(*wheel.BrakeDisk, kZ, Outward(i) * input.wheels[i].turn);
        // Runs before SwingArms, so it reads the lower arm as the last pose left it.
        SolveKnuckle(wheel, Outward(i), KnuckleLength(FLWheel), kUpperArm, input.steering);
        PoseHalfShaft(wheel, Outward(i), input.wheels[i].turn, input.steering);
        SwingArms(i, input.wheels[i].shownCentre, i == 0 ? node.Forward() : node.Up(), node.Forward());
    }
    Spin(*DriveshaftStart, kZ, input.physics ? input.wheels[1].turn : -input.wheels[1].turn);
    Aim(*DriveshaftEnd, *DriveshaftTarget, DriveshaftStart->Up());
    SlideRack(*SteeringRack, {0, 0, -kRackTravel}, input);
}

// ---- Trophy truck

std::vector<SuspensionValue*> TrophyFrontSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth,   &c.Damping,    &c.PerchHeight, &c.PerchWidth,
            &c.ShocksGroup, &c.ShocksSize, &c.Stiffness,   &c.Travel};
}

void TrophyFrontSuspension::PoseRig(const PoseInput& input) {
    for (int i : {0, 1}) {
        const TrophyFrontWheel& wheel = WheelAt(i);
        const float height = KnuckleLength(wheel);
        Spin(*wheel.BrakeDisk, kX, input.wheels[i].turn);
        // Since the upper arm is a share of the knuckle's length, 0.39 for 0.2, the triangle keeps
        // its shape at any scale of the rig.
        SolveKnuckle(wheel, Outward(i), height, kUpperArmShare * height, input.steering);
        SwingArms(i, input.wheels[i].centre, node.Forward(), i == 0 ? node.Up() : node.Forward());
    }
    SlideRack(*SteeringRack, {kRackTravel, 0, 0}, input);
}

// ---- Hot rod

std::vector<SuspensionValue*> FordAFrontSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth, &c.Damping, &c.ShocksGroup, &c.ShocksSize, &c.Stiffness, &c.Travel};
}

void FordAFrontSuspension::ApplyValues() {
    for (int i : {0, 1}) {
        const FordAFrontWheel& wheel = i == 0 ? FLWheel : FRWheel;
        // The same negative z lengthens either arm, while the shift of the wheel needs the sign of
        // its side.
        wheel.LowerArmEnd->SetLocalPosition({0, 0, -Controls.AxisWidth.FloatValue});
        ShiftWheel(wheel, Outward(i) * Controls.AxisWidth.FloatValue);
        DoShocks(wheel, node.Forward(), node.Forward());
        ChangeShocks(wheel);
    }
}

void FordAFrontSuspension::PoseRig(const PoseInput& input) {
    for (int i : {0, 1}) {
        const FordAFrontWheel& wheel = i == 0 ? FLWheel : FRWheel;
        Spin(*wheel.BrakeDisk, kZ, Outward(i) * input.wheels[i].turn);
        wheel.Knuckle->SetPosition(wheel.KnucklePos->Position());
        wheel.Knuckle->SetLocalEuler({0, 0, input.steering});
        Link(*wheel.UpperArmStart, *wheel.UpperArmEnd, node.Up());
        Link(*wheel.TieRodEndBone, *wheel.TieRodStartBone, node.Up());
        SwingLowerArm(wheel, input.wheels[i].centre);
        DoShocks(wheel, node.Forward(), node.Forward());
    }
    SlideRack(*SteeringRack, {0, 0, -kHotRodRackTravel}, input);
}

void FordAFrontSuspension::SwingLowerArm(const FordAFrontWheel& wheel, Vec3 centre) const {
    Node& arm = *wheel.LowerArmStart;
    // From metres to the dummy's units: 0.4 m at a scale of 0.1 is 4.
    const float length = Distance(arm.Position(), wheel.KnucklePos->Position()) / wheel.Dummy->WorldScale().x;
    // The arm's length projected onto the right axis, so the end moves inboard as the arm swings.
    // A length of 4 with a rightward share of 0.95 gives 3.8; on the left the share is negative,
    // so no side sign is needed.
    const float across = length * Dot(node.Right(), Normalized(centre - arm.Position()));
    wheel.Dummy->SetLocalPosition(arm.LocalPosition() + kRight * across);
    // Comes after SetLocalPosition, which would overwrite the height. The arm is aimed once both
    // are in place.
    FollowAlong(*wheel.Dummy, kY, centre);
    Aim(arm, *wheel.Dummy, node.Up());
}
