/*
 * Poses a solid axle from its two wheel centres, and pulls it forwards as the trailing arms swing.
 * PoseEnd places both dummies and stores each side's Deviation; PoseRig then shifts the dummies by
 * it, aims the housing and the arms, and lets FollowArm bring the wheel's physics and the shock
 * along. ApplyValues calls FollowArm too, with the last Deviation, so a changed width shows before
 * the next pose.
 */
#include "game/suspension/models/trophy_rear.h"

#include "game/suspension/bones.h"
#include "game/suspension/models/solid_axle.h"
#include "game/vehicle/wheel/wheel_component.h"

using namespace bones;

std::vector<SuspensionValue*> TrophyRearSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth,    &c.Damping,   &c.RearSteering,       &c.ShocksGroup,        &c.ShocksOffset, &c.ShocksSize,
            &c.ShocksTravel, &c.Stiffness, &c.TrailingArmsHeight, &c.TrailingArmsOffset, &c.Travel};
}

void TrophyRearSuspension::ApplyValues() {
    for (int i : {0, 1}) {
        const RearTrophyWheel& wheel = i == 0 ? RLWheel : RRWheel;
        wheel.ShockUps->SetLocalPosition(
            {-Outward(i) * Controls.ShocksOffset.FloatValue, 0, -Controls.ShocksTravel.FloatValue});
        wheel.TrailingArmMount->SetLocalPosition(
            {-Outward(i) * Controls.TrailingArmsOffset.FloatValue, Controls.TrailingArmsHeight.FloatValue, 0});
        FollowArm(wheel, i);
        ChangeShocks(wheel);
    }
}

void TrophyRearSuspension::PoseRig(const PoseInput& input) {
    PoseEnd(RLWheel, 0, input);
    PoseEnd(RRWheel, 1, input);
    // The y axis points backwards, so subtracting moves the axle forwards. Both ends must be
    // shifted before PoseHousing aims one at the other.
    Slide(*RearAxleDummy, kY, RearAxleDummyDefPos.y - RLWheel.Deviation);
    Slide(*RRWheel.Dummy, kY, RearAxleDummyDefPos.y - RRWheel.Deviation);
    solid_axle::PoseHousing(*RearAxleDummy, RLWheel, RRWheel, kZ, node.Up());
    const float turn = input.physics ? input.wheels[1].turn : -input.wheels[1].turn;
    solid_axle::TurnShaft(*DriveshaftStart, kZ, turn, *Driveshaft, *DriveshaftTarget);
    for (int i : {0, 1}) {
        const RearTrophyWheel& wheel = i == 0 ? RLWheel : RRWheel;
        Aim(*wheel.TrailingArm, *wheel.TrailingArmTarget, node.Forward());
        // Comes after the arm is aimed, because the shock takes its direction from the arm.
        FollowArm(wheel, i);
    }
}

void TrophyRearSuspension::PoseEnd(RearTrophyWheel& wheel, int index, const PoseInput& input) const {
    Spin(*wheel.BrakeDisk, kX, input.wheels[index].turn);
    // A share of 0.5 at a steering of 20 turns the axle's end by -10 degrees; a share of 0 keeps
    // it straight.
    wheel.SteeringAxle->SetLocalEuler({0, -input.steering * Controls.RearSteering.FloatValue, 0});
    Link(*wheel.TrackBarEndBone, *wheel.TrackBarStartBone, node.Forward());
    FollowInPlane(*wheel.Dummy, input.wheels[index].centre);

    // The wheel's physics and its raycaster hang under its holder, which `FollowArm` draws forwards with the hub.
    const Vec3 arm = Normalized(wheel.TrailingArmTarget->Position() - wheel.TrailingArm->Position());
    // An arm that points straight back gives 0. Swung by 20 degrees up or down, it gives 1.25 * (1
    // - 0.94), about 0.075 m, which the scale turns into the rig's units.
    wheel.Deviation = kArmLength * (1 - Dot(arm, node.Up())) / node.LocalScale().x;
}

void TrophyRearSuspension::FollowArm(const RearTrophyWheel& wheel, int index) const {
    const float widening = Outward(index) * Controls.AxisWidth.FloatValue;
    (index == 0 ? RearAxleLeft : RearAxleRight)->SetLocalPosition({widening, 0, 0});
    // The width and the deviation are in the rig's units, and the holder takes them multiplied by
    // the rig's world scale.
    wheel.WheelColliderHolder->SetLocalPosition(Vec3(widening, 0, wheel.Deviation) * node.WorldScale().x);
    DoShocks(wheel, node.Up(), -wheel.TrailingArm->Forward());
}
