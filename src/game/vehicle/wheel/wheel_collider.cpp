/*
 * Turns motor, brake and steering inputs into wheel spin and forces on the body, once per
 * `updateWheel`. A sweep finds the ground, the contact is measured along the steered heading, and
 * spring, friction and force stages follow, passing values through `localForce` and
 * `currentAngularVelocity`. The spin is then coupled to the linked wheels. A wheel with
 * `automaticUpdates` steps itself between its two callbacks; otherwise its owner has to call
 * `updateWheel`.
 */
#include "game/vehicle/wheel/wheel_collider.h"

namespace CustomVP {

void WheelCollider::OnFrame() {
    FollowSinkDepth();
    if (!automaticUpdates) return;
    if (preUpdateCallback) preUpdateCallback(*this);
    updateWheel();
    if (postUpdateCallback) postUpdateCallback(*this);
}

void WheelCollider::updateWheel() {
    const float prevSuspensionCompression = correctedSuspensionCompression;
    const bool wasGrounded = grounded;
    grounded = currentSweepType == WheelSweepType::SPHERE ? suspensionSweepSpherecast() : suspensionSweepRaycast();
    if (grounded) {
        MeasureContact(AngleAxis(currentSteeringAngle, node.Up()) * node.Forward());
        calcSpring(prevSuspensionCompression);
        calcFrictionStandard();
        integrateForces();
        if (!wasGrounded && onImpactCallback) onImpactCallback(localVelocity);
    } else {
        integrateUngroundedTorques();
        HangFree();
    }
    // Coupling can raise the spin, so the limit has to come after it.
    CoupleToOtherWheels();
    ClampMaxRPM();
}

void WheelCollider::clearGroundedState() {
    currentSuspensionCompression = 0;
    LoseContact();
    hitNormal = kUp;
}

bool WheelCollider::suspensionSweepRaycast() {
    const float reach = suspensionLength + wheelRadius;
    const auto hit = Physics::Raycast({node.Position(), -node.Up()}, reach, currentRaycastMask);
    if (!hit) return false;
    // With length 1 and radius 0.5 the reach is 1.5, and a hit at 1.2 means 0.3 of compression. A
    // hit nearer than the radius gives more than the full length, which brings in the bump stop.
    // Unlike the sphere sweep, the ray sets the corrected value at once.
    currentSuspensionCompression = correctedSuspensionCompression = reach - hit->distance;
    hitNormal = hit->normal;
    hitCollider = hit->collider;
    hitPoint = hit->point;
    return true;
}

void WheelCollider::calcSpring(float prevSuspensionCompression) {
    constexpr float kBumpStopForce = 10000;
    // Counted in `localForce.y` so that the tyre grips harder at the end of its travel;
    // `integrateForces` takes it off again before pushing the body.
    fakeForce = correctedSuspensionCompression > suspensionLength ? kBumpStopForce : 0;
    localForce.y = fakeForce + SlopeShare() * SuspensionForce(prevSuspensionCompression);
}

void WheelCollider::calcFrictionStandard() {
    float& spin = currentAngularVelocity;
    spin += SpinFrom(currentMotorTorque);
    // Moving towards 0 lets rolling resistance stop the wheel but not turn it backwards.
    spin = MoveTowards(spin, 0, SpinFrom(localForce.y * rollingResistanceCoefficient * wheelRadius));
    spin -= SpinFrom(spin * rotationalResistanceCoefficient / wheelRadius);
    GripGround(springForce(), ApplyBrake());
}

/// Holds the wheel on a slope: sideways always, and lengthways while braking.
Vec3 WheelCollider::calcAG(float push) const {
    const bool braking = currentBrakeTorque > std::abs(currentMotorTorque);
    return SlopeHold(frame_.side, currentSideFrictionCoef, push, gNorm) +
           (braking ? SlopeHold(frame_.forward, currentFwdFrictionCoef, push, gNorm) : Vec3());
}

void WheelCollider::integrateForces() {
    const float push = localForce.y - fakeForce;
    const Vec3 force = hitNormal * push + calcAG(push) + LongForce();
    if (rigidBody) {
        rigidBody->AddForceAtPosition(force, hitPoint);
        rigidBody->AddForceAtPosition(frame_.side * localForce.x,
                                      hitPoint + node.Forward() * (currentSteeringAngle != 0 ? bias : 0));
    }
    PushBack(force);
}

void WheelCollider::CoupleToOtherWheels() {
    if (!OppositeWheel) return;
    float& spin = currentAngularVelocity;
    const float opposite = OppositeWheel->currentAngularVelocity;
    // Spins of 30 and 10 at ratio 1 leave this wheel at 20. The opposite wheel is read, not
    // changed, and does its own share in its own step.
    if (DiffLock) spin -= (spin - opposite) / 2 * DiffLockRatio;
    if (!InteraxleDifLock || !AnotherAxleWheelL || !AnotherAxleWheelR) return;
    const float otherAxle = (AnotherAxleWheelL->currentAngularVelocity + AnotherAxleWheelR->currentAngularVelocity) / 2;
    const float otherRadius = AnotherAxleWheelL->wheelRadius;
    // Compares the mean spins of the two axles: 20 here against 10 there, at ratio 1 and radius
    // 0.5, takes off 10 / 2 * 0.25 = 1.25.
    spin -= ((spin + opposite) / 2 - otherAxle) / 2 * InteraxleDiffLockRatio * otherRadius * otherRadius;
}

}  // namespace CustomVP
