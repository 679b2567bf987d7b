/*
 * Holds bodies together with Bullet six-axis constraints that follow the joint's public fields.
 * JointState::Sync notes the resting frame when it first ties the two ends, creates the constraint
 * while the bodies are live, and rewrites its frames and limits on every call that gets that far.
 * Release drops the constraint but keeps the resting frame, which is taken anew only when the
 * connected body changes.
 */
#include "engine/physics/world.h"

namespace physics {
namespace {

constexpr int kIterations = 40;

/// A frame given in a body's node space, as Bullet wants it: unscaled and from the centre of mass.
btTransform FromCenter(const Rigidbody* body, const Pose& frame) {
    if (!body) return ToBullet(frame);
    return ToBullet(Pose{frame.position * body->node.WorldScale() - body->State().Center(), frame.rotation});
}

}  // namespace

void JointState::Release() {
    // The world holds a plain pointer, so the constraint leaves it before being destroyed.
    if (constraint) World::Get().dynamics.removeConstraint(constraint.get());
    constraint.reset();
}

void JointState::Sync(Joint& joint) {
    Rigidbody* connected = joint.connectedBody;
    if (other != connected || colliding != joint.enableCollision) Release();
    if (other != connected) tied = false;
    own = joint.node.Get<Rigidbody>();
    // Once tied to a body, an empty reference means that body is gone; without toBody the joint
    // would go on as one tied to the world.
    const bool otherIsGone = connected ? !connected->Live() : toBody;
    if (!own || !own->Live() || otherIsGone) return Release();
    other = connected;

    if (!std::exchange(tied, true)) {
        const Vec3 anchor = joint.node.TransformPoint(joint.anchor);
        toBody = connected != nullptr;
        restInOther = {anchor, joint.node.Rotation()};
        if (connected) {
            restInOther = {connected->node.InverseTransformPoint(anchor),
                           Inverse(connected->node.Rotation()) * restInOther.rotation};
        }
    }
    const btTransform inOwn = FromCenter(own, {joint.anchor, {}});
    const btTransform inOther = FromCenter(connected, {joint.connectedAnchor.value_or(restInOther.position),
                                                       joint.restRotation.value_or(restInOther.rotation)});
    if (!constraint) {
        btRigidBody& held = connected ? connected->State().solid : btTypedConstraint::getFixedBody();
        constraint = std::make_unique<btGeneric6DofSpring2Constraint>(held, own->State().solid, inOther, inOwn, RO_ZXY);
        constraint->setOverrideNumSolverIterations(kIterations);
        colliding = joint.enableCollision;
        World::Get().dynamics.addConstraint(constraint.get(), !colliding);
        World::Get().ForgetContacts(own->State().solid);
    }
    // Bullet wakes what a kinematic body touches, but not what is tied to it.
    if (connected && connected->isKinematic) own->State().solid.activate(true);
    constraint->setFrames(inOther, inOwn);
    for (int axis = 0; axis < 3; ++axis) {
        // A low above the high leaves an axis free. Swapping and negating the turns below keeps
        // that: 1 to -1 stays 1 to -1, while 10 to 40 becomes -40 to -10.
        constraint->setLimit(axis, joint.linear[axis].low, joint.linear[axis].high);
        // Bullet measures turns the other way round.
        constraint->setLimit(3 + axis, -joint.angular[axis].high * kDegToRad, -joint.angular[axis].low * kDegToRad);
    }
}

}  // namespace physics

Joint::Joint() : state_(std::make_unique<physics::JointState>()) {}

Joint::~Joint() = default;

void Joint::OnDisable() {
    Listed::OnDisable();
    state_->Release();
}
