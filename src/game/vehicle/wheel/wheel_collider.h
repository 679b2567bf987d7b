#pragma once

#include "game/foundation/layers.h"
#include "game/vehicle/wheel/wheel_model.h"

namespace CustomVP {

enum class WheelSweepType { RAY, SPHERE };

/// The game's own wheel. It finds the ground below its node, the suspension mount, and pushes the body with a spring,
/// a damper and slip-curve tyre forces. Its `WheelComponent` sets it up and steps it.
class WheelCollider : public Component {
public:
    static constexpr int kOrder = -30;

    // ---- Settings
    Ref<Rigidbody> rigidBody;
    float wheelMass = 1;
    float wheelRadius = 0.5f;
    float suspensionLength = 1;
    float suspensionSpring = 10;
    float suspensionDamper = 2;
    Curve springcurve{{0, 0}, {1, 1}};  ///< Of compression over travel.
    WheelSweepType currentSweepType = WheelSweepType::RAY;
    LayerMask currentRaycastMask = kAllButVehicle;
    CustomWheelFrictionCurve fwdFrictionCurve = FrictionSettings().Forward();
    CustomWheelFrictionCurve sideFrictionCurve = FrictionSettings().Side();
    float currentFwdFrictionCoef = 1;
    float currentSideFrictionCoef = 1;
    float currentSurfaceFrictionCoef = 1;
    float rollingResistanceCoefficient = 0.005f;
    float rotationalResistanceCoefficient = 0;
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

    // ---- Inputs
    float currentSteeringAngle = 0;
    float currentMotorTorque = 0;
    float currentBrakeTorque = 0;  ///< Never negative.
    float rpmLimit = 0;            ///< Radians a second, despite the name; 0 for none.
    float FakeRPM = 0;             ///< Above 0, the degrees that the wheel is shown to turn in a frame.
    float hitOffset = 0;           ///< How deep the wheel sinks into the ground.

    // ---- State
    bool grounded = false;
    float _hitOffsetSmooth = 0;
    float currentSuspensionCompression = 0;
    float correctedSuspensionCompression = 0;  ///< Follows the raw one at a limited speed.
    float currentAngularVelocity = 0;
    float vWheel = 0;  ///< The tread's speed.
    float fDamp = 0;
    float fakeForce = 0;  ///< The bump stop, which loads the tyre without pushing the body.
    float sLong = 0;
    float sLat = 0;
    Vec3 localVelocity;  ///< In the contact frame, as is `localForce`.
    Vec3 localForce;
    Vec3 hitPoint;      ///< Where the forces act: sunk into the ground.
    Vec3 realHitPoint;  ///< On the ground's surface.
    Vec3 hitNormal;
    Ref<Collider> hitCollider;

    void OnFrame() override;
    /// One physics step.
    void updateWheel();
    void clearGroundedState();
    void ClampMaxRPM();

    float momentOfInertia() const { return 0.5f * wheelMass * wheelRadius * wheelRadius; }
    float rpm() const { return currentAngularVelocity * kRpmPerRadian; }
    float linearVelocity() const { return currentAngularVelocity * wheelRadius; }
    /// Degrees in this frame.
    float perFrameRotation() const;
    float compressionPercent() const { return correctedSuspensionCompression / suspensionLength; }
    float springForce() const { return localForce.y + extSpringForce; }
    Vec3 LongForce() const { return frame_.forward * localForce.z; }
    /// Half a metre above the bottom of the tyre.
    Vec3 worldHitPos() const;

private:
    bool checkSuspensionContact();
    bool suspensionSweepRaycast();
    bool suspensionSweepSpherecast();
    void calcSpring(float prevSuspensionCompression);
    void LoseContact();

    void integrateForces();
    void integrateUngroundedTorques();
    void calcFrictionStandard();
    float ApplyTorques();
    Vec3 calcAG(float push) const;
    void CoupleToOtherWheels();
    /// The spin that a torque adds in one step.
    float SpinFrom(float torque) const;

    ContactFrame frame_;
    float alignSpeed = 0;
    float prevFLong = 0;
    float prevFLat = 0;
};

}  // namespace CustomVP
