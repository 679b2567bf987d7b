// Solid axles on leaf springs: the steered front, the rear and the tandem rear. The model's z axis points up.
#pragma once

#include "game/suspension/suspension.h"

struct LeafSpringWheel : SuspensionWheel {
    Ref<Node> LeafSpringPos;   ///< On the axle.
    Ref<Node> LeafSpringBone;  ///< The middle of the leaf, which follows it.
    Ref<Node> FrontLeafMount;
    Ref<Node> RearLeafMount;
    Ref<Node> Frame;
    Ref<Node> SpringBracket;
    Ref<Node> Axle;  ///< The end of the tube, which slides out.
};

struct LeafSpringControls : SuspensionControls {
    SuspensionValue FramesWidth = SuspensionValue::Float("Frames width");
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");
    SuspensionValue LeafSpringMountHeight = SuspensionValue::Float("Leaf spring mount height");
    SuspensionValue SpringBracketsUpperMount = SuspensionValue::Int("Spring brackets upper mount");
};

// ---- Front

struct SolidAxleFrontWheel : LeafSpringWheel {
    Ref<Node> FrameFront;
    Ref<Node> FrameRear;
    Ref<Node> Knuckle;
    Ref<Node> Perch;
    Ref<Node> TieRodBone;
    Ref<Node> Driveshaft;
};

struct SolidAxleFrontSuspensionControls : LeafSpringControls {
    SuspensionValue FrontFrameOffset = SuspensionValue::Float("Front frame offset");
    SuspensionValue RearFrameOffset = SuspensionValue::Float("Rear frame offset");
    SuspensionValue PerchWidth = SuspensionValue::Float("Perch width");
    SuspensionValue PerchHeight = SuspensionValue::Float("Perch height");
};

class SolidAxleFrontSuspension : public SuspensionModel<SolidAxleFrontSuspensionControls> {
public:
    SolidAxleFrontWheel FLWheel;
    SolidAxleFrontWheel FRWheel;
    Ref<Node> FrontAxleDummy;  ///< The housing.
    Ref<Node> DriveshaftStart;
    Ref<Node> DriveshaftEnd;
    Ref<Node> DriveshaftTarget;
    Ref<Node> TieRodStart;  ///< These two are the ends of the drag link.
    Ref<Node> TieRodEnd;
    Ref<Node> SteeringRack;
    Ref<Node> TrackBarStart;
    Ref<Node> TrackBarEnd;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;

private:
    void ApplyToSide(const SolidAxleFrontWheel& wheel, float outward) const;
    void PoseSprings() const;
};

// ---- Rear

struct SolidAxleRearWheel : LeafSpringWheel {
    Ref<Node> LeafMount;  ///< A tandem's, in place of the front and rear mounts.
    Ref<Node> FrontFrame;
    Ref<Node> RearFrame;
    Ref<Node> SteeringAxle;
};

struct SolidAxleDoubleRearSuspensionControls : LeafSpringControls {
    SuspensionValue RearSteering = SuspensionValue::Float("Rear steering");
    SuspensionValue ShocksOffset = SuspensionValue::Float("Shocks offset");
    SuspensionValue ShocksHeight = SuspensionValue::Float("Shocks height");
};

struct SolidAxleRearSuspensionControls : SolidAxleDoubleRearSuspensionControls {
    SuspensionValue FrontFrameOffset = SuspensionValue::Float("Front frame offset");
    SuspensionValue RearFrameOffset = SuspensionValue::Float("Rear frame offset");
};

/// What the single and the tandem rear share.
template <class ControlSet>
class LeafSprungRear : public SuspensionModel<ControlSet> {
public:
    SolidAxleRearWheel RLWheel;
    SolidAxleRearWheel RRWheel;
    Ref<Node> RearAxleDummy;  ///< The housing.
    Ref<Node> DriveshaftStart;
    Ref<Node> DriveshaftEnd;
    Ref<Node> DriveshaftTarget;

protected:
    void ApplyToSide(const SolidAxleRearWheel& wheel, float outward) const;
    /// Once the housing is in its place.
    void PoseSide(const SolidAxleRearWheel& wheel, float outward, float steering, float turn) const;
    void PoseSpring(const SolidAxleRearWheel& wheel, float outward) const;
};

class SolidAxleRearSuspension : public LeafSprungRear<SolidAxleRearSuspensionControls> {
public:
    Ref<Node> TrackBarStart;
    Ref<Node> TrackBarEnd;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;
};

class SolidAxleDoubleRearSuspension : public LeafSprungRear<SolidAxleDoubleRearSuspensionControls> {
public:
    // The second axle, and the shaft between the two.
    SolidAxleRearWheel RRLWheel;
    SolidAxleRearWheel RRRWheel;
    Ref<Node> RearRearAxleDummy;
    Ref<Node> Driveshaft3rdStart;
    Ref<Node> Driveshaft3rdEnd;
    Ref<Node> DriveshaftConnectingStart;
    Ref<Node> DriveshaftConnectingEnd;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;

    std::array<SolidAxleRearWheel*, 4> Wheels() { return {&RLWheel, &RRWheel, &RRLWheel, &RRRWheel}; }
};
