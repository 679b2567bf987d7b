// The twin I-beam front: two beams that cross, each held fore and aft by a trailing arm.
#pragma once

#include "game/suspension/suspension.h"

struct FrontIBeamWheel : SteeredWheel {
    Ref<Node> FrameBone;  ///< The beam's pivot, across the centre line. It has y backwards and z up.
    Ref<Node> Arm;        ///< The beam.
    Ref<Node> CamberMeasurer;
    Ref<Node> TrailingArm;
    Ref<Node> TrailingArmTarget;
    Ref<Node> TrailingArmMountBone;
    Ref<Node> PerchBone;
    Ref<Node> SteeringBrace;
    Ref<Node> TieRodStartBone;
    Ref<Node> TieRodEndBone;
    Vec3 DummyDefPos;      ///< Local, at rest.
    float RealCamber = 0;  ///< The beam's, in degrees.
};

struct IBeamFrontSuspensionControls : SuspensionControls {
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");
    SuspensionValue PerchHeight = SuspensionValue::Float("Perch height");
    SuspensionValue PerchWidth = SuspensionValue::Float("Perch width");
    SuspensionValue TrailingArmMountsWidth = SuspensionValue::Float("Trailing arm mount width");
};

class IBeamFrontSuspension : public SuspensionModel<IBeamFrontSuspensionControls> {
public:
    FrontIBeamWheel FLWheel;
    FrontIBeamWheel FRWheel;
    Ref<Node> SteeringRailLBone;
    Ref<Node> SteeringRailRBone;
    Ref<Node> SteeringRackMovingPart;
    bool KeepWheelsVertical = true;  ///< The knuckles cancel the beams' camber.

    /// Of a dummy above its wheel's centre, in metres.
    float DummyRise() const { return KeepWheelsVertical ? 0.011f : 0.012f; }

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;

private:
    void SwingBeam(FrontIBeamWheel& wheel, float outward, Vec3 centre, float steering) const;
};
