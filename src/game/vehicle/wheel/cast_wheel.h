#pragma once

#include "game/foundation/layers.h"
#include "game/vehicle/wheel/wheel_model.h"

namespace CustomVP {

/// What the wheels of cars, trailers and tracks have in common. Each finds the ground below its node, the suspension
/// mount, and pushes the body with a spring, a damper and slip-curve tyre forces; a subclass puts the steps together.
class CastWheel : public Component {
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
    LayerMask currentRaycastMask = kAllButVehicle;
    CustomWheelFrictionCurve fwdFrictionCurve = FrictionSettings().Forward();
    CustomWheelFrictionCurve sideFrictionCurve = FrictionSettings().Side();
    float currentFwdFrictionCoef = 1;
    float currentSideFrictionCoef = 1;
    float currentSurfaceFrictionCoef = 1;
    float rotationalResistanceCoefficient = 0;

    // ---- Inputs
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
    float sLong = 0;
    float sLat = 0;
    Vec3 localVelocity;  ///< In the contact frame, as is `localForce`.
    Vec3 localForce;
    Vec3 hitPoint;      ///< Where the forces act: sunk into the ground.
    Vec3 realHitPoint;  ///< On the ground's surface.
    Vec3 hitNormal;
    Ref<Collider> hitCollider;

    void ClampMaxRPM();

    float momentOfInertia() const { return 0.5f * wheelMass * wheelRadius * wheelRadius; }
    float rpm() const { return currentAngularVelocity * kRpmPerRadian; }
    float linearVelocity() const { return currentAngularVelocity * wheelRadius; }
    /// Degrees in this frame.
    float perFrameRotation() const;
    float compressionPercent() const { return correctedSuspensionCompression / suspensionLength; }
    Vec3 LongForce() const { return frame_.forward * localForce.z; }
    /// Where the hub is.
    Vec3 visualWheelPos() const;
    /// Half a metre above the bottom of the tyre.
    Vec3 worldHitPos() const;

protected:
    /// Moves the smoothed sink depth on by a frame. False if it was there already.
    bool FollowSinkDepth();

    bool suspensionSweepSpherecast();
    /// Finds the ground's axes and the body's speed along them.
    void MeasureContact(Vec3 wheelForward);
    /// Spring and damper together, never pulling.
    float SuspensionForce(float prevSuspensionCompression);
    /// The share of that force which gets through to ground that leans against the wheel.
    float SlopeShare() const;
    void HangFree();
    void LoseContact();

    /// The spin that a torque adds in one step.
    float SpinFrom(float torque) const;
    /// Returns the braking that is left once the wheel stands.
    float ApplyBrake();
    /// Sets the slips, the tyre's two forces and the spin that is left after them.
    void GripGround(float load, float brakeLeft);
    /// Holds the wheel against gravity's pull down a slope, along one of the ground's axes.
    Vec3 SlopeHold(Vec3 axis, float grip, float push, Vec3 gravity) const;
    /// Gives a body under the wheel the reaction to `force`.
    void PushBack(Vec3 force) const;
    void integrateUngroundedTorques();

    ContactFrame frame_;

private:
    float alignSpeed = 0;
    float prevFLong = 0;
    float prevFLat = 0;
};

}  // namespace CustomVP
