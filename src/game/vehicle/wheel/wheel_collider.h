#pragma once

#include "game/vehicle/wheel/cast_wheel.h"

namespace CustomVP {

enum class WheelSweepType { RAY, SPHERE };

/// The wheel of a car or a bike: driven, steered and coupled to the others. Its `WheelComponent` sets it up and steps
/// it.
class WheelCollider : public CastWheel {
public:
    // ---- Settings
    WheelSweepType currentSweepType = WheelSweepType::RAY;
    float rollingResistanceCoefficient = 0.005f;
    float extSpringForce = 0;  ///< Added to the tyre's load.
    float bias = 0;            ///< How far ahead the side force acts while steering.
    Vec3 gNorm = kDown;
    bool automaticUpdates = false;  ///< Steps itself in each frame.
    std::function<void(Vec3 localVelocity)> onImpactCallback;
    std::function<void(WheelCollider&)> preUpdateCallback;
    std::function<void(WheelCollider&)> postUpdateCallback;

    // ---- Differentials
    Ref<WheelCollider> OppositeWheel;
    Ref<WheelCollider> AnotherAxleWheelL;
    Ref<WheelCollider> AnotherAxleWheelR;
    bool DiffLock = false;
    bool InteraxleDifLock = false;
    float DiffLockRatio = 0;
    float InteraxleDiffLockRatio = 0;

    float currentSteeringAngle = 0;
    float fakeForce = 0;  ///< The bump stop, which loads the tyre without pushing the body.

    void OnFrame() override;
    /// One physics step.
    void updateWheel();
    void clearGroundedState();

    float springForce() const { return localForce.y + extSpringForce; }

private:
    bool suspensionSweepRaycast();
    void calcSpring(float prevSuspensionCompression);
    void calcFrictionStandard();
    Vec3 calcAG(float push) const;
    void integrateForces();
    void CoupleToOtherWheels();
};

}  // namespace CustomVP
