// The trophy truck's rear: a solid axle on two long trailing arms, which draw it forwards as they swing.
#pragma once

#include "game/suspension/suspension.h"

struct RearTrophyWheel : SuspensionWheel {
    Ref<Node> SteeringAxle;
    Ref<Node> TrailingArm;
    Ref<Node> TrailingArmTarget;
    Ref<Node> TrailingArmMount;
    Ref<Node> TrackBarStartBone;
    Ref<Node> TrackBarEndBone;
    float Deviation = 0;  ///< How far its arm has drawn this end forwards.
};

struct RearTrophySuspensionControls : SuspensionControls {
    SuspensionValue RearSteering = SuspensionValue::Float("Rear steering");
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");
    SuspensionValue ShocksOffset = SuspensionValue::Float("Shocks offset");
    SuspensionValue ShocksTravel = SuspensionValue::Float("Shocks height");
    SuspensionValue TrailingArmsOffset = SuspensionValue::Float("Trailing arms offset");
    SuspensionValue TrailingArmsHeight = SuspensionValue::Float("Trailing arms height");
};

/// It has y backwards and z up, as has the parent of the dummies and the housing.
class TrophyRearSuspension : public SuspensionModel<RearTrophySuspensionControls> {
public:
    static constexpr float kArmLength = 1.25f;  ///< m

    RearTrophyWheel RLWheel;
    RearTrophyWheel RRWheel;
    Ref<Node> RearAxleDummy;   ///< The housing. It pivots at the left hub, and points at the right one.
    Vec3 RearAxleDummyDefPos;  ///< Local, at rest.
    Ref<Node> RearAxleLeft;
    Ref<Node> RearAxleRight;
    Ref<Node> Driveshaft;
    Ref<Node> DriveshaftStart;
    Ref<Node> DriveshaftTarget;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;

private:
    void PoseEnd(RearTrophyWheel& wheel, int index, const PoseInput& input) const;
    /// The width, the wheel's physics and the shock.
    void FollowArm(const RearTrophyWheel& wheel, int index) const;
};
