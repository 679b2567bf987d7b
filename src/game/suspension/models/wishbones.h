// The double-wishbone fronts of trucks: the driven one, the trophy truck's and the hot rod's.
#pragma once

#include "game/suspension/suspension.h"

// ---- With a knuckle that leans as its arms swing. The model's z axis points up.

struct WishboneWheel : SteeredWheel {
    Ref<Node> Frame;  ///< Carries the whole side, the wheel's physics too.
    Ref<Node> LowerWishbone;
    Ref<Node> UpperWishbone;
    Ref<Node> UpperWishboneTarget;
    Ref<Node> KnucklePos;
    Ref<Node> PerchBone;
    Ref<Node> TieRodStart;
    Ref<Node> TieRodEnd;
    float KnuckleHeight = 0;          ///< Of the wheel's centre over the dummy.
    float HeightCorrectionRatio = 0;  ///< Metres that the dummy drops for each degree of deep droop.
    Vec3 DefBrakeDiskPosition;        ///< At rest, in `Frame`.
    float Deviation = 0;              ///< How far outboard of that it is now.
};

struct IndependentFrontWheel : WishboneWheel {
    Ref<Node> OuterDriveshaftStartBone;
    Ref<Node> OuterDriveshaftEndBone;
    Ref<Node> InnerDriveshaftStartBone;
    Ref<Node> InnerDriveshaftEndBone;
};

using TrophyFrontWheel = WishboneWheel;

struct TrophyFrontSuspensionControls : SuspensionControls {
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");
    SuspensionValue PerchWidth = SuspensionValue::Float("Perch width");
    SuspensionValue PerchHeight = SuspensionValue::Float("Perch height");
};

struct IndependentFrontSuspensionControls : TrophyFrontSuspensionControls {
    SuspensionValue AWD = SuspensionValue::Int("AWD");
};

template <class ControlSet, class Wheel>
class WishboneFront : public SuspensionModel<ControlSet> {
public:
    Wheel FLWheel;
    Wheel FRWheel;
    Ref<Node> SteeringRack;

    void ApplyValues() override;

protected:
    Wheel& WheelAt(int index) { return index == 0 ? FLWheel : FRWheel; }
    /// Swings one side's arms to a wheel's centre, and has the wheel's physics and the shock follow.
    void SwingArms(int index, Vec3 centre, Vec3 lowerHint, Vec3 upperHint);
    void FollowArms(int index);
};

class IndependentFrontSuspension : public WishboneFront<IndependentFrontSuspensionControls, IndependentFrontWheel> {
public:
    static constexpr float kUpperArm = 0.32f;  ///< m

    Ref<Node> DriveshaftStart;
    Ref<Node> DriveshaftEnd;
    Ref<Node> DriveshaftTarget;
    Ref<Node> FrontDrivetrain;  ///< Shown while the front wheels are driven.

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;
    void OnEnable() override { ToggleAWD(); }

private:
    void ToggleAWD();
};

class TrophyFrontSuspension : public WishboneFront<TrophyFrontSuspensionControls, TrophyFrontWheel> {
public:
    static constexpr float kUpperArmShare = 1.95f;  ///< Of the knuckle's height.

    std::vector<SuspensionValue*> GetControlValues() override;
    void PoseRig(const PoseInput& input) override;
};

// ---- With an upright knuckle. The rig has a scale of 0.1.

struct FordAFrontWheel : SteeredWheel {
    Ref<Node> LowerArmStart;
    Ref<Node> LowerArmEnd;
    Ref<Node> UpperArmStart;
    Ref<Node> UpperArmEnd;
    Ref<Node> KnucklePos;
    Ref<Node> TieRodStartBone;
    Ref<Node> TieRodEndBone;
};

struct FordAFrontSuspensionControls : SuspensionControls {
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");
};

class FordAFrontSuspension : public SuspensionModel<FordAFrontSuspensionControls> {
public:
    FordAFrontWheel FLWheel;
    FordAFrontWheel FRWheel;
    Ref<Node> SteeringRack;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;

private:
    void SwingLowerArm(const FordAFrontWheel& wheel, Vec3 centre) const;
};
