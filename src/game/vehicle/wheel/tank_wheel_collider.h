#pragma once

#include "game/vehicle/wheel/cast_wheel.h"

/// A road wheel of a tracked vehicle, which steps itself. A row of them acts as a track because each grips with a
/// constant load, and takes steep ground for a slope of 45 degrees.
class TankWheelCollider : public CustomVP::CastWheel {
public:
    CustomVP::FrictionSettings slipCurves;  ///< Takes effect with `OnValidate`.
    float maxSpringForce = 0;               ///< 0 for no limit.
    float constantDownforce = 0;            ///< The load that it grips with: about the weight over the wheels.
    float forwardTorqueMult = 1;            ///< Makes up for the wheels of its track that are off the ground.
    Ref<SphereCollider> SpherecastProtector;

    void OnValidate();

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void LimitNormal();
    void CalcSpring(float prevSuspensionCompression);
    void CalcFriction();
    void IntegrateForces();
};
