/*
 * Tips a node over when a heavy body enters one of its trigger colliders. The entry picks a level
 * direction from the body's motion, and Fall turns that into one eased rotation about the node's
 * origin.
 */
#include "engine/physics/toppling.h"

#include "engine/animation/tween.h"
#include "engine/physics/physics.h"

namespace {

constexpr float kFallTime = 0.7f;  // Seconds.
constexpr float kLyingAngle = 84;  // Degrees; it comes to rest on what it stood out from.

}  // namespace

Vec3 PushedWay(const Collider& pusher, Vec3 place) {
    const Rigidbody* body = pusher.Body();
    const Vec3 moving = body ? Flat(body->PointVelocity(place)) : Vec3();
    if (Length(moving) > 0.3f) return Normalized(moving);
    // At low speed the motion says too little, so the line between the two places decides; where
    // they coincide, kForward stands in for a zero vector.
    const Vec3 out = Flat(place - pusher.node.Position());
    return Length(out) > 1e-3f ? Normalized(out) : kForward;
}

void Toppling::OnCreate() {
    for (Collider* collider : node.GetAllInChildren<Collider>()) collider->SetTrigger();
}

void Toppling::OnTriggerEnter(Collider& other) {
    const Rigidbody* body = other.Body();
    if (fallen_ || !body || body->mass < kHeavy) return;
    Fall(PushedWay(other, node.Position()));
}

void Toppling::Fall(Vec3 away) {
    if (std::exchange(fallen_, true)) return;
    for (Collider* collider : node.GetAllInChildren<Collider>()) collider->SetEnabled(false);
    const Quat standing = node.Rotation();
    // Turning about the cross product of up and `away` tips the top towards `away`.
    const Vec3 axis = Normalized(Cross(kUp, Length(Flat(away)) > 1e-3f ? Flat(away) : kForward));
    Start(Tween(
        kFallTime, [this, standing, axis](float t) { node.SetRotation(AngleAxis(kLyingAngle * t, axis) * standing); },
        Ease::InQuad));
}
