// The wheel's step, its search for the ground and its spring.
#include "engine/scene/time.h"
#include "game/vehicle/wheel/wheel_collider.h"

namespace CustomVP {
namespace {

constexpr float kSinkSpeed = 1;        // m/s
constexpr float kRelaxSpeed = 1;       // m/s
constexpr float kSteepAlignSpeed = 1;  // m/s
constexpr float kLevelAlignSpeed = 7;  // m/s
constexpr float kSteepAngle = 60;
constexpr float kAlignResponse = 5;  // 1/s
constexpr float kNoPushAngle = 140;
constexpr float kBumpStopForce = 10000;

}  // namespace

void WheelCollider::OnFrame() {
    // Runs ahead of the early return, so wheels stepped from outside also sink gradually; a change
    // of 0.1 m takes a tenth of a second.
    _hitOffsetSmooth = MoveTowards(_hitOffsetSmooth, hitOffset, kSinkSpeed * Time::Delta());
    if (!automaticUpdates) return;
    if (preUpdateCallback) preUpdateCallback(*this);
    updateWheel();
    if (postUpdateCallback) postUpdateCallback(*this);
}

void WheelCollider::updateWheel() {
    // Saved before the sweep overwrites it, as the damper works from the difference between the
    // two.
    const float prevSuspensionCompression = correctedSuspensionCompression;
    const bool wasGrounded = std::exchange(grounded, checkSuspensionContact());
    if (grounded) {
        frame_ = ContactFrame::Of(AngleAxis(currentSteeringAngle, node.Up()) * node.Forward(), hitNormal);
        localVelocity = frame_.ToLocal(ContactVelocity(rigidBody, hitCollider, hitPoint));
        calcSpring(prevSuspensionCompression);
        integrateForces();
        if (!wasGrounded && onImpactCallback) onImpactCallback(localVelocity);
    } else {
        integrateUngroundedTorques();
        // The order matters: `LoseContact` copies this value into the corrected compression, so
        // both relax together and the next landing starts from where the wheel hangs.
        currentSuspensionCompression = MoveTowards(currentSuspensionCompression, 0, kRelaxSpeed * Time::kStep);
        LoseContact();
    }
    CoupleToOtherWheels();
    ClampMaxRPM();
}

bool WheelCollider::checkSuspensionContact() {
    return currentSweepType == WheelSweepType::SPHERE ? suspensionSweepSpherecast() : suspensionSweepRaycast();
}

bool WheelCollider::suspensionSweepRaycast() {
    const float reach = suspensionLength + wheelRadius;
    const auto hit = Physics::Raycast({node.Position(), -node.Up()}, reach, currentRaycastMask);
    if (!hit) return false;
    currentSuspensionCompression = correctedSuspensionCompression = reach - hit->distance;
    hitNormal = hit->normal;
    hitCollider = hit->collider;
    hitPoint = hit->point;
    return true;
}

bool WheelCollider::suspensionSweepSpherecast() {
    const auto hit = SweepWheel(node, wheelRadius, suspensionLength, currentRaycastMask);
    if (!hit) return false;
    hitNormal = hit->normal;
    hitCollider = hit->collider;
    realHitPoint = hit->point;
    hitPoint = hit->point - node.Up() * _hitOffsetSmooth;
    // Sinking counts as extra distance: radius 0.5, length 1, a hit at 1.2 and a sink depth of 0.1
    // leave 0.2 of compression.
    currentSuspensionCompression = wheelRadius + suspensionLength - (hit->distance + _hitOffsetSmooth);

    // The wheel climbs a steep face slowly, so that a kerb does not kick the body.
    const float wanted = Lerp(kLevelAlignSpeed, kSteepAlignSpeed, Angle(node.Up(), hitNormal) / kSteepAngle);
    // The wanted speed is 7 m/s on level ground, 4 at 30 degrees and 1 at 60. Easing towards it
    // stops a sudden change of normal from changing the climbing speed at once.
    alignSpeed = Lerp(alignSpeed, wanted, kAlignResponse * Time::kStep);
    correctedSuspensionCompression =
        MoveTowards(correctedSuspensionCompression, currentSuspensionCompression, alignSpeed * Time::kStep);
    return true;
}

void WheelCollider::calcSpring(float prevSuspensionCompression) {
    // Positive while the spring is being squeezed and negative while it extends, so the damper
    // resists both. It uses the corrected compression, whose limited speed under a sphere sweep
    // also limits this force.
    fDamp = (correctedSuspensionCompression - prevSuspensionCompression) / Time::kStep * suspensionDamper;
    // Ground leaning 35 degrees gets 0.75 of the force, 70 degrees gets half, and from 140 degrees
    // on it gets none.
    const float slope = Clamp01(1 - Angle(node.Up(), hitNormal) / kNoPushAngle);
    // The curve takes the used share of the travel. With a straight curve from 0 to 1 the two
    // lengths cancel out, leaving stiffness times compression.
    const float spring = suspensionSpring * springcurve.Evaluate(compressionPercent()) * suspensionLength;
    fakeForce = correctedSuspensionCompression > suspensionLength ? kBumpStopForce : 0;
    // A fast rebound can make the sum negative, and the floor of 0 keeps the wheel from pulling
    // the body down. The bump stop is added outside, so slope does not weaken it.
    localForce.y = fakeForce + std::max(0.0f, slope * (fDamp + spring));
}

void WheelCollider::LoseContact() {
    grounded = false;
    correctedSuspensionCompression = currentSuspensionCompression;
    fDamp = 0;
    localForce = localVelocity = hitNormal = hitPoint = realHitPoint = {};
    hitCollider = nullptr;
}

void WheelCollider::clearGroundedState() {
    currentSuspensionCompression = 0;
    LoseContact();
    // Has to follow `LoseContact`, which zeroes the normal.
    hitNormal = kUp;
}

float WheelCollider::perFrameRotation() const {
    // The fake value is already in degrees per frame, so it is not scaled by the frame time. A
    // real spin of 10 rad/s over 0.02 s gives about 11.5 degrees.
    return FakeRPM > 0 ? FakeRPM : currentAngularVelocity * kRadToDeg * Time::Delta();
}

Vec3 WheelCollider::worldHitPos() const {
    // With length 1, compression 0.3 and radius 0.5 the tyre's bottom is 1.2 below the mount, and
    // this point is 0.7 below. It follows the raw compression, not the smoothed one.
    return node.Position() - node.Up() * (suspensionLength - currentSuspensionCompression + wheelRadius - 0.5f);
}

}  // namespace CustomVP
