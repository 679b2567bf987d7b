/*
 * Steps a trailer's wheel by sweeping for the ground, measuring the contact and pushing the body
 * with spring, tyre and slope forces, while each frame keeps the bump stop ball in line with the
 * sink depth.
 */
#include "game/vehicle/wheel/trailer_wheel_collider.h"

namespace CustomVP {
namespace {

constexpr float kBumpStopRadius = 0.1f;

}  // namespace

void TrailerWheelCollider::OnStart() {
    rigidBody = node.GetInParents<Rigidbody>();
    BumpStopCollider = AddSlipperySphere(node, "BumpStop", kBumpStopRadius);
    AddSlipperySphere(node, "SpherecastProtector", wheelRadius);
}

void TrailerWheelCollider::OnFrame() {
    FollowSinkDepth();
    // The ball's underside ends up one wheel radius less the sink depth below the mount: with
    // radius 0.5 and offset 0.1 its centre sits 0.3 down and it reaches 0.4.
    const Vec3 place = kDown * (wheelRadius - hitOffset - kBumpStopRadius);
    if (BumpStopCollider->node.LocalPosition() != place) BumpStopCollider->node.SetLocalPosition(place);
}

void TrailerWheelCollider::OnPhysicsStep() {
    const float prevSuspensionCompression = correctedSuspensionCompression;
    grounded = suspensionSweepSpherecast();
    if (!grounded) return HangFree();
    MeasureContact(node.Forward());
    const float push = localForce.y = SlopeShare() * SuspensionForce(prevSuspensionCompression);
    GripGround(push, ApplyBrake());
    const Vec3 sideways = frame_.side * localForce.x + SlopeHold(frame_.side, currentSideFrictionCoef, push, kDown);
    if (rigidBody) rigidBody->AddForceAtPosition(hitNormal * push + LongForce() + sideways, hitPoint);
}

}  // namespace CustomVP
