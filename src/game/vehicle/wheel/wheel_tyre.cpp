// The wheel's spin and the forces of its tyre.
#include "engine/scene/time.h"
#include "game/vehicle/wheel/wheel_collider.h"

namespace CustomVP {
namespace {

/// A force that has just changed sides is mostly an overshoot.
float DampReversal(float force, float previous) {
    constexpr float kShareKept = 0.1f;
    // The product is negative only when both forces are non-zero and opposed, so a force that
    // starts from zero passes whole. After 400, a new -300 becomes -30; a further -300 then passes
    // in full, because integrateForces remembers the damped value.
    return force * previous < 0 ? force * kShareKept : force;
}

}  // namespace

float WheelCollider::SpinFrom(float torque) const {
    return torque * Time::kStep / momentOfInertia();
}

/// Drive, resistances and brake. Returns the braking that is left once the wheel stands.
float WheelCollider::ApplyTorques() {
    float& spin = currentAngularVelocity;
    spin += SpinFrom(currentMotorTorque);
    // The resistance limits how far the spin may move towards zero, so it can stop the wheel but
    // not turn it the other way.
    spin = MoveTowards(spin, 0, SpinFrom(localForce.y * rollingResistanceCoefficient * wheelRadius));
    spin -= SpinFrom(spin * rotationalResistanceCoefficient / wheelRadius);
    const float brake = SpinFrom(currentBrakeTorque);
    // This must be worked out before the brake slows the spin: a brake worth 5 rad/s against a
    // spin of 3 leaves 2.
    const float left = std::max(brake - std::abs(spin), 0.0f);
    spin = MoveTowards(spin, 0, brake);
    return left;
}

void WheelCollider::calcFrictionStandard() {
    const float brakeLeft = ApplyTorques();
    const float vLong = localVelocity.z;
    vWheel = linearVelocity();
    sLong = calcLongSlip(vLong, vWheel);
    sLat = calcLatSlip(vLong, localVelocity.x);

    const float load = springForce();
    const float longGrip =
        load * fwdFrictionCurve.evaluate(sLong) * currentFwdFrictionCoef * currentSurfaceFrictionCoef;
    const float sideGrip =
        load * sideFrictionCurve.evaluate(sLat) * currentSideFrictionCoef * currentSurfaceFrictionCoef;

    // The force that would bring the tread to the ground's speed within one step; as a cap on the
    // grip, it keeps the spin from overshooting. With a radius of 0.5, a moment of inertia of 2
    // and a step of 0.02 s, a gap of 1 m/s needs 400 N.
    const float toMatchGround = std::abs(vWheel - vLong) / SpinFrom(wheelRadius * wheelRadius);
    float along = Sign(vWheel - vLong) * std::min(toMatchGround, longGrip);
    const float spin = currentAngularVelocity - SpinFrom(wheelRadius * along);
    if (std::abs(spin) < brakeLeft) {  // Locked, and sliding.
        // The braking is limited by load times speed as well as by grip, so it fades out as the
        // vehicle comes to rest. With a grip of 3000, a load of 4000 and 0.5 m/s forwards, an
        // `along` of -1200 becomes -2000.
        along -= Sign(vLong) * std::max(0.0f, std::min(std::abs(longGrip), load * std::abs(vLong)) - std::abs(along));
    }
    currentAngularVelocity = MoveTowards(spin, 0, brakeLeft);

    const Vec2 force = combinatorialFriction({LateralForce(localVelocity.x, load, sideGrip), along}, load,
                                             fwdFrictionCurve, sideFrictionCurve);
    localForce.x = force.x;
    localForce.z = force.y;
}

/// Holds the wheel against gravity's pull along a slope: sideways always, and lengthways while braking.
Vec3 WheelCollider::calcAG(float push) const {
    // The part of gNorm that lies in the ground's plane, zero on level ground. Reversing gNorm
    // would flip both dot products below and leave the result as it is.
    const Vec3 downhill = Cross(Cross(hitNormal, gNorm), hitNormal);
    const auto holdAlong = [&](Vec3 axis, float grip) {
        return axis * (Clamp01(grip) * Dot(gNorm, hitNormal) * push * Dot(axis, downhill));
    };
    const bool braking = currentBrakeTorque > std::abs(currentMotorTorque);
    return holdAlong(frame_.side, currentSideFrictionCoef) +
           (braking ? holdAlong(frame_.forward, currentFwdFrictionCoef) : Vec3());
}

void WheelCollider::integrateForces() {
    calcFrictionStandard();
    prevFLong = localForce.z = DampReversal(localForce.z, prevFLong);
    prevFLat = localForce.x = DampReversal(localForce.x, prevFLat);

    const float push = localForce.y - fakeForce;
    const Vec3 force = hitNormal * push + calcAG(push) + LongForce();
    if (rigidBody) {
        rigidBody->AddForceAtPosition(force, hitPoint);
        rigidBody->AddForceAtPosition(frame_.side * localForce.x,
                                      hitPoint + node.Forward() * (currentSteeringAngle != 0 ? bias : 0));
    }
    if (Rigidbody* below = hitCollider->Body()) below->AddForceAtPosition(-force, hitPoint);
}

void WheelCollider::integrateUngroundedTorques() {
    float& spin = currentAngularVelocity;
    spin += SpinFrom(currentMotorTorque);
    spin = MoveTowards(spin, 0, std::abs(SpinFrom(spin * rotationalResistanceCoefficient)));
    spin = MoveTowards(spin, 0, SpinFrom(currentBrakeTorque));
}

void WheelCollider::CoupleToOtherWheels() {
    if (!OppositeWheel) return;
    float& spin = currentAngularVelocity;
    const float opposite = OppositeWheel->currentAngularVelocity;
    // Only this wheel's spin changes here. At a ratio of 1 it gives up half the gap: 10 against 6
    // becomes 8.
    if (DiffLock) spin -= (spin - opposite) / 2 * DiffLockRatio;
    if (!InteraxleDifLock || !AnotherAxleWheelL || !AnotherAxleWheelR) return;
    const float otherAxle = (AnotherAxleWheelL->currentAngularVelocity + AnotherAxleWheelR->currentAngularVelocity) / 2;
    const float otherRadius = AnotherAxleWheelL->wheelRadius;
    spin -= ((spin + opposite) / 2 - otherAxle) / 2 * InteraxleDiffLockRatio * otherRadius * otherRadius;
}

// A limit of zero means none. It is compared with the spin without conversion, so both are in the
// same unit.
void WheelCollider::ClampMaxRPM() {
    if (rpmLimit != 0 && std::abs(currentAngularVelocity) > rpmLimit)
        currentAngularVelocity = Sign(currentAngularVelocity) * rpmLimit;
}

}  // namespace CustomVP
