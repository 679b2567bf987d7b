/*
 * Runs a tank's road wheel in each physics step: sweep for the ground, flatten the normal, measure
 * the contact, then work out spring and friction and push the body. The stages hand results on
 * through inherited state such as `hitNormal`, `frame_` and `localForce`, so their order matters.
 * Without ground, the ungrounded torques and the hanging suspension take their place, and the spin
 * limit comes last either way.
 */
#include "game/vehicle/wheel/tank_wheel_collider.h"

void TankWheelCollider::OnStart() {
    rigidBody = node.GetInParents<Rigidbody>();
    SpherecastProtector = CustomVP::AddSlipperySphere(node, "SpherecastProtector", wheelRadius);
    OnValidate();
}

void TankWheelCollider::OnValidate() {
    fwdFrictionCurve = slipCurves.Forward();
    sideFrictionCurve = slipCurves.Side();
    if (SpherecastProtector) SpherecastProtector->Set(CustomVP::kProtectorShare * wheelRadius);
}

void TankWheelCollider::OnFrame() {
    if (FollowSinkDepth()) SpherecastProtector->node.SetLocalPosition(kUp * _hitOffsetSmooth);
}

void TankWheelCollider::OnPhysicsStep() {
    const float prevSuspensionCompression = correctedSuspensionCompression;
    grounded = suspensionSweepSpherecast();
    if (grounded) {
        LimitNormal();
        MeasureContact(node.Forward());
        CalcSpring(prevSuspensionCompression);
        CalcFriction();
        IntegrateForces();
    } else {
        integrateUngroundedTorques();
        HangFree();
    }
    ClampMaxRPM();
}

void TankWheelCollider::LimitNormal() {
    constexpr float kSteepest = 45;
    const Vec3 up = node.Up();
    // Two unit vectors at right angles add up to a 45 degree lean, so a 70 degree face keeps its
    // heading but not its steepness.
    if (Angle(hitNormal, up) > kSteepest) hitNormal = Normalized(up + Normalized(ProjectOnPlane(hitNormal, up)));
}

void TankWheelCollider::CalcSpring(float prevSuspensionCompression) {
    constexpr float kNoPushAngle = 135;
    const float slopeAhead = Angle(ProjectOnPlane(hitNormal, node.Right()), node.Up());
    // Just the lean along the wheel's heading counts: 45 degrees leaves 1 - 45 / 135 = 2/3 of the
    // force, and a purely sideways lean costs nothing.
    const float force = SuspensionForce(prevSuspensionCompression) * Clamp01(1 - slopeAhead / kNoPushAngle);
    localForce.y = maxSpringForce > 0 ? std::min(force, maxSpringForce) : force;
}

void TankWheelCollider::CalcFriction() {
    // A track never locks: its brake works against the way the ground goes by.
    currentAngularVelocity += SpinFrom(currentMotorTorque - Sign(localVelocity.z) * currentBrakeTorque);
    GripGround(constantDownforce, 0);
}

void TankWheelCollider::IntegrateForces() {
    const Vec3 force = hitNormal * localForce.y + LongForce() * forwardTorqueMult + frame_.side * localForce.x;
    if (rigidBody) rigidBody->AddForceAtPosition(force, hitPoint);
    PushBack(force);
}
