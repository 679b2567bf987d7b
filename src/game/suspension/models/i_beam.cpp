/*
 * Places the mounts of both beams from the tuning values and, on each pose, swings the beams to
 * meet the wheels. PoseRig handles the rack, brake discs and tie rods, then passes each side to
 * SwingBeam, which moves a dummy to the wheel, aims the beam at it and finally corrects the
 * knuckle. Shocks follow once the beam has moved. The sign from Outward mirrors one set of
 * formulas for the two sides.
 */
#include "game/suspension/models/i_beam.h"

#include "game/suspension/bones.h"
#include "game/vehicle/car_controller.h"

using namespace bones;

std::vector<SuspensionValue*> IBeamFrontSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth,   &c.Damping,    &c.PerchHeight, &c.PerchWidth,
            &c.ShocksGroup, &c.ShocksSize, &c.Stiffness,   &c.TrailingArmMountsWidth,
            &c.Travel};
}

void IBeamFrontSuspension::ApplyValues() {
    for (int i : {0, 1}) {
        const FrontIBeamWheel& wheel = i == 0 ? FLWheel : FRWheel;
        wheel.PerchBone->SetLocalPosition(
            {Outward(i) * Controls.PerchWidth.FloatValue, 0, Controls.PerchHeight.FloatValue});
        // The sign is opposite to the perch's, which puts each beam's pivot across the centre line
        // from its wheel.
        wheel.FrameBone->SetLocalPosition({-Outward(i) * Controls.AxisWidth.FloatValue, 0, 0});
        wheel.TrailingArmMountBone->SetLocalPosition({Outward(i) * Controls.TrailingArmMountsWidth.FloatValue, 0, 0});
        DoShocks(wheel, -node.Forward(), -node.Forward());
        ChangeShocks(wheel);
    }
}

void IBeamFrontSuspension::PoseRig(const PoseInput& input) {
    constexpr float kRackTravel = 0.006f;  // m at full lock, and more beyond it.
    // Steering of 15 with a maximum of 30 moves the rack 0.003 m. When the condition fails, the
    // rack stays where it was.
    if (input.physics && ShareOfLock(input.steering))
        SteeringRackMovingPart->SetLocalPosition(
            {0, 0, kRackTravel * input.steering / carController->maxSteeringAngle});
    // The two disc bones have different axes, hence z with a negated turn on the left and x on the
    // right.
    Spin(*FLWheel.BrakeDisk, kZ, -input.wheels[0].turn);
    Spin(*FRWheel.BrakeDisk, kX, input.wheels[1].turn);
    for (int i : {0, 1}) {
        FrontIBeamWheel& wheel = i == 0 ? FLWheel : FRWheel;
        Link(*wheel.TieRodEndBone, *wheel.TieRodStartBone, node.Up());
        wheel.SteeringBrace->SetLocalEuler({0, -input.steering, 0});
        SwingBeam(wheel, Outward(i), input.wheels[i].shownCentre, input.steering);
        DoShocks(wheel, -node.Forward(), -node.Forward());
    }
    Link(*SteeringRailLBone, *SteeringRailRBone, node.Up());
}

void IBeamFrontSuspension::SwingBeam(FrontIBeamWheel& wheel, float outward, Vec3 centre, float steering) const {
    constexpr float kSetbackRadius = 0.7f / 3;  // m
    const Vec3 trailingArm = Normalized(wheel.TrailingArmTarget->Position() - wheel.TrailingArm->Position());
    // No setback while the trailing arm points straight ahead. At 60 degrees from that the dot
    // product is 0.5, which gives about 0.117 m.
    const float setback = kSetbackRadius * (1 - Dot(trailingArm, node.Forward()));
    wheel.WheelColliderHolder->SetLocalPosition(Vec3(outward * Controls.AxisWidth.FloatValue, 0, -setback) *
                                                node.WorldScale().x);

    // Flattening the direction across the vehicle removes fore and aft swing, leaving camber
    // alone. It is measured before the arm is aimed below.
    const Vec3 beam = ProjectOnPlane(wheel.CamberMeasurer->Right(), node.Forward());
    wheel.RealCamber = -outward * SignedAngle(node.Right(), beam, node.Forward());
    // The dummy must have both its setback and its height before the beam is aimed at it.
    Slide(*wheel.Dummy, kY, wheel.DummyDefPos.y + setback);
    FollowAlong(*wheel.Dummy, kZ, centre, -DummyRise());
    Aim(*wheel.Arm, *wheel.Dummy, node.Up());
    Aim(*wheel.TrailingArm, *wheel.TrailingArmTarget, node.Up());
    const float camber = KeepWheelsVertical ? wheel.RealCamber : 0;
    // Reads the arm's angle after Aim, so the order matters. With steering 10 and an arm angle of
    // 4, outward 1 gives 14 and outward -1 gives 6. Without KeepWheelsVertical the camber term is
    // 0 and the wheel leans with the beam.
    wheel.Knuckle->SetLocalEuler({0, -outward * camber, steering + outward * wheel.Arm->LocalEuler().x});
}
