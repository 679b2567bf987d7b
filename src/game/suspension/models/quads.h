// The quads' A-arms in front, and their solid axles on a swing arm behind.
#pragma once

#include "game/suspension/suspension.h"

struct QuadFrontWheel : SteeredWheel {
    Ref<Node> Frame;  ///< Carries the whole side, the wheel's physics too. It has y to the right and z up.
    Ref<Node> UpperArm;
    Ref<Node> UpperArmTarget;
    Ref<Node> LowerArm;
    Ref<Node> KnucklePosition;
    Ref<Node> Perch;
    Ref<Node> TieRod;
    Vec3 KnuckleDefPos;   ///< At rest, in `Frame`.
    float Deviation = 0;  ///< How far outboard of that it is now.
};

struct QuadFrontControls : SuspensionControls {
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");
    SuspensionValue PerchWidth = SuspensionValue::Float("Perch width");
};

/// What the two fronts share.
class QuadFront : public SuspensionModel<QuadFrontControls> {
public:
    static constexpr float kJointDrop = 0.1f;  ///< m, of the dummy below the hub.

    QuadFrontWheel FLWheel;
    QuadFrontWheel FRWheel;
    Ref<Node> SteeringRack;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;

protected:
    /// Spins one side's disk, and moves its dummy for the lower arm to aim at.
    virtual void FollowWheel(const QuadFrontWheel& wheel, int index, const PoseInput& input) const = 0;

private:
    void FollowKnuckle(const QuadFrontWheel& wheel, int index) const;
};

class YamahaATVFrontSuspension : public QuadFront {
public:
    static constexpr float kPhysicsJointDrop = 0.09f;

private:
    void FollowWheel(const QuadFrontWheel& wheel, int index, const PoseInput& input) const override;
};

class DragATVFrontSuspension : public QuadFront {
private:
    void FollowWheel(const QuadFrontWheel& wheel, int index, const PoseInput& input) const override;
};

// ---- Rear

struct DragATVRearSuspensionControls : SuspensionControls {
    SuspensionValue RearAxleOffset = SuspensionValue::Float("Rear axle offset");  ///< Backwards.
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");
    SuspensionValue ShockUpsHeight = SuspensionValue::Float("Shock ups height");
};

struct YamahaATVRearSuspensionControls : DragATVRearSuspensionControls {
    SuspensionValue ShockUpsOffset = SuspensionValue::Float("Shock ups offset");
};

struct QuadRearWheel {
    Ref<Node> Dummy;
    Ref<Node> AxleEnd;  ///< Slides out along its y axis.
    Ref<Node> WheelColliderHolder;
};

/// The bones that the two rears share.
struct QuadRearBones : ShockBones {
    QuadRearWheel RLWheel;
    QuadRearWheel RRWheel;
    Ref<Node> RearAxleDummy;  ///< Pivots at the left hub, and points at the right one.
    Ref<Node> RearAxle;       ///< Spins.
};

/// Its z axis points up.
class YamahaATVRearSuspension : public SuspensionModel<YamahaATVRearSuspensionControls>, public QuadRearBones {
public:
    Ref<Node> RearArm;
    Ref<Node> RearArmTarget;
    Ref<Node> RearArmEndBone;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;

private:
    void FollowAxle() const;
};

class DragATVRearSuspension : public SuspensionModel<DragATVRearSuspensionControls>, public QuadRearBones {
public:
    Ref<Node> RearAxleHolder;
    Ref<Node> RearAxleTarget;  ///< The axle pitches to face it.
    Ref<Node> RearArmsStart;
    Ref<Node> DriveshaftStart;
    Ref<Node> DriveshaftEnd;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;
};
