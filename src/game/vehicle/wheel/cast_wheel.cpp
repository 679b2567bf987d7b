/*
 * Supplies the steps of a wheel simulation: finding the ground with a sweep, suspension force,
 * tyre grip, braking and free spin. They hand results on through shared fields, so the sweep must
 * come before MeasureContact, which needs its normal and collider, and MeasureContact before
 * GripGround, which needs the local velocity. LoseContact clears those fields, so that nothing is
 * left over from the last ground touched.
 */
#include "game/vehicle/wheel/cast_wheel.h"

#include "engine/scene/time.h"

namespace CustomVP {
namespace {

constexpr float kSinkSpeed = 1;        // m/s
constexpr float kRelaxSpeed = 1;       // m/s
constexpr float kSteepAlignSpeed = 1;  // m/s
constexpr float kLevelAlignSpeed = 7;  // m/s
constexpr float kSteepAngle = 60;
constexpr float kAlignResponse = 5;  // 1/s
constexpr float kNoPushAngle = 140;

/// A force that has just changed sides is mostly an overshoot.
float DampReversal(float force, float previous) {
    constexpr float kShareKept = 0.1f;
    return force * previous < 0 ? force * kShareKept : force;
}

}  // namespace

float CastWheel::perFrameRotation() const {
    // A positive FakeRPM is returned as it is. Otherwise 10 rad/s over a frame of 0.02 s gives
    // about 11.5 degrees.
    return FakeRPM > 0 ? FakeRPM : currentAngularVelocity * kRadToDeg * Time::Delta();
}

Vec3 CastWheel::visualWheelPos() const {
    return node.Position() - node.Up() * (suspensionLength - correctedSuspensionCompression);
}

Vec3 CastWheel::worldHitPos() const {
    return node.Position() - node.Up() * (suspensionLength - currentSuspensionCompression + wheelRadius - 0.5f);
}

// ---- Suspension

bool CastWheel::FollowSinkDepth() {
    // The exact comparison does come true, since MoveTowards ends on its target.
    if (_hitOffsetSmooth == hitOffset) return false;
    _hitOffsetSmooth = MoveTowards(_hitOffsetSmooth, hitOffset, kSinkSpeed * Time::Delta());
    return true;
}

bool CastWheel::suspensionSweepSpherecast() {
    const auto hit = SweepWheel(node, wheelRadius, suspensionLength, currentRaycastMask);
    if (!hit) return false;
    hitNormal = hit->normal;
    hitCollider = hit->collider;
    realHitPoint = hit->point;
    hitPoint = hit->point - node.Up() * _hitOffsetSmooth;
    // With a radius of 0.4, a length of 0.3 and a hit at 0.5, compression is 0.2. Sinking by 0.05
    // lowers it to 0.15.
    currentSuspensionCompression = wheelRadius + suspensionLength - (hit->distance + _hitOffsetSmooth);

    // The wheel climbs a steep face slowly, so that a kerb does not kick the body.
    const float wanted = Lerp(kLevelAlignSpeed, kSteepAlignSpeed, Angle(node.Up(), hitNormal) / kSteepAngle);
    // On a face at 30 degrees, `wanted` is 4 m/s, halfway between the two speeds.
    alignSpeed = Lerp(alignSpeed, wanted, kAlignResponse * Time::kStep);
    correctedSuspensionCompression =
        MoveTowards(correctedSuspensionCompression, currentSuspensionCompression, alignSpeed * Time::kStep);
    return true;
}

void CastWheel::MeasureContact(Vec3 wheelForward) {
    frame_ = ContactFrame::Of(wheelForward, hitNormal);
    localVelocity = frame_.ToLocal(ContactVelocity(rigidBody, hitCollider, hitPoint));
}

float CastWheel::SuspensionForce(float prevSuspensionCompression) {
    fDamp = (correctedSuspensionCompression - prevSuspensionCompression) / Time::kStep * suspensionDamper;
    // The damper turns negative as the spring extends; the floor at 0 keeps the wheel from pulling
    // the body down.
    return std::max(0.0f, fDamp + suspensionSpring * springcurve.Evaluate(compressionPercent()) * suspensionLength);
}

float CastWheel::SlopeShare() const {
    // Falls evenly with the angle: half is left at 70 degrees and nothing from 140.
    return Clamp01(1 - Angle(node.Up(), hitNormal) / kNoPushAngle);
}

void CastWheel::HangFree() {
    currentSuspensionCompression = MoveTowards(currentSuspensionCompression, 0, kRelaxSpeed * Time::kStep);
    LoseContact();
}

void CastWheel::LoseContact() {
    grounded = false;
    // Drops the smoothing lag, so the next landing starts from the wheel's real position.
    correctedSuspensionCompression = currentSuspensionCompression;
    fDamp = 0;
    localForce = localVelocity = hitNormal = hitPoint = realHitPoint = {};
    hitCollider = nullptr;
}

// ---- Tyre

float CastWheel::SpinFrom(float torque) const {
    return torque * Time::kStep / momentOfInertia();
}

float CastWheel::ApplyBrake() {
    const float brake = SpinFrom(currentBrakeTorque);
    // What the brake has left after stopping the wheel, as a change of spin. Braking by 5 rad/s at
    // a spin of 2 leaves 3, with which GripGround can hold the wheel against the ground.
    const float left = std::max(brake - std::abs(currentAngularVelocity), 0.0f);
    currentAngularVelocity = MoveTowards(currentAngularVelocity, 0, brake);
    return left;
}

void CastWheel::GripGround(float load, float brakeLeft) {
    const float vLong = localVelocity.z;
    vWheel = linearVelocity();
    sLong = calcLongSlip(vLong, vWheel);
    sLat = calcLatSlip(vLong, localVelocity.x);

    const float longGrip =
        load * fwdFrictionCurve.evaluate(sLong) * currentFwdFrictionCoef * currentSurfaceFrictionCoef;
    const float sideGrip =
        load * sideFrictionCurve.evaluate(sLat) * currentSideFrictionCoef * currentSurfaceFrictionCoef;

    // The force that would bring the rim to ground speed within one step. Capping grip at it keeps
    // the spin from overshooting and swinging back and forth.
    const float toMatchGround = std::abs(vWheel - vLong) / SpinFrom(wheelRadius * wheelRadius);
    float along = Sign(vWheel - vLong) * std::min(toMatchGround, longGrip);
    const float spin = currentAngularVelocity - SpinFrom(wheelRadius * along);
    // The rest of the grip then works against the motion. Its limit shrinks with speed, so that a
    // nearly stopped wheel is not pushed backwards.
    if (std::abs(spin) < brakeLeft) {  // Locked, and sliding.
        along -= Sign(vLong) * std::max(0.0f, std::min(std::abs(longGrip), load * std::abs(vLong)) - std::abs(along));
    }
    currentAngularVelocity = MoveTowards(spin, 0, brakeLeft);

    const Vec2 force = combinatorialFriction({LateralForce(localVelocity.x, load, sideGrip), along}, load,
                                             fwdFrictionCurve, sideFrictionCurve);
    // The damped value is what gets remembered. After 100, a force of -80 becomes -8, and another
    // -80 then passes in full.
    prevFLat = localForce.x = DampReversal(force.x, prevFLat);
    prevFLong = localForce.z = DampReversal(force.y, prevFLong);
}

Vec3 CastWheel::SlopeHold(Vec3 axis, float grip, float push, Vec3 gravity) const {
    // This is the part of gravity that runs along the surface, and it is zero on level ground.
    // Gravity against the normal is negative, so the result points uphill.
    const Vec3 downhill = Cross(Cross(hitNormal, gravity), hitNormal);
    return axis * (Clamp01(grip) * Dot(gravity, hitNormal) * push * Dot(axis, downhill));
}

void CastWheel::PushBack(Vec3 force) const {
    // Needs a contact. Ground without a body takes no push.
    if (Rigidbody* below = hitCollider->Body()) below->AddForceAtPosition(-force, hitPoint);
}

void CastWheel::integrateUngroundedTorques() {
    float& spin = currentAngularVelocity;
    spin += SpinFrom(currentMotorTorque);
    // The resistance grows with the spin, and MoveTowards stops at 0, so it cannot turn the wheel
    // backwards.
    spin = MoveTowards(spin, 0, std::abs(SpinFrom(spin * rotationalResistanceCoefficient)));
    ApplyBrake();
}

void CastWheel::ClampMaxRPM() {
    // A limit of 0 means none.
    if (rpmLimit != 0 && std::abs(currentAngularVelocity) > rpmLimit)
        currentAngularVelocity = Sign(currentAngularVelocity) * rpmLimit;
}

}  // namespace CustomVP
