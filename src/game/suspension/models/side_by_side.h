// The side-by-side's double A-arms in front and trailing arms behind.
#pragma once

#include "game/suspension/suspension.h"

struct UTVFrontWheel : SteeredWheel {
    Ref<Node> UpperArmStart;
    Ref<Node> UpperArmEnd;
    Ref<Node> UpperArmTarget;
    Ref<Node> LowerArmStart;  ///< Its parent has y to the right and z up.
    Ref<Node> LowerArmEnd;
    Ref<Node> KnucklePosition;
    Ref<Node> TieRod;
};

struct UTVFrontSuspensionControls : SuspensionControls {
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");  ///< Lengthens the arms.
};

class UTVFrontSuspension : public SuspensionModel<UTVFrontSuspensionControls> {
public:
    /// Of the lower arm's end below the hub, in the units of the arm's parent.
    static constexpr float kJointDrop = 0.36f;

    UTVFrontWheel FLWheel;
    UTVFrontWheel FRWheel;
    Ref<Node> SteeringRack;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;

private:
    void SwingLowerArm(const UTVFrontWheel& wheel, float outward, Vec3 centre) const;
};

struct UTVRearWheel : SuspensionWheel {
    Ref<Node> Hub;  ///< Its parent has y up and z inboard.
    Ref<Node> ArmStart;
    Ref<Node> ArmEnd;
    Ref<Node> ArmMount;
};

struct UTVRearSuspensionControls : UTVFrontSuspensionControls {
    SuspensionValue AxisOffset = SuspensionValue::Float("Axis offset");  ///< Backwards.
};

class UTVRearSuspension : public SuspensionModel<UTVRearSuspensionControls> {
public:
    UTVRearWheel RLWheel;
    UTVRearWheel RRWheel;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;
};
