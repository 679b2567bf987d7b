// A node's transform. World poses are worked out when they are asked for.
#include "engine/scene/node.h"

// A stale node's descendants are stale too, so the walk can stop at a node already marked.
// Components therefore hear of the first change only, until a refresh clears the mark.
void Node::MarkStale() {
    if (std::exchange(stale_, true)) return;
    if (watched_) {
        for (const auto& component : components_) component->OnTransformChanged();
    }
    for (Node* child : children_) child->MarkStale();
}

void Node::UpdateWorld() const {
    world_ = parent_ ? parent_->Matrix() * LocalMatrix() : LocalMatrix();
    // Reads the parent's field directly, relying on the Matrix() call above to have brought it up
    // to date.
    worldRotation_ = parent_ ? parent_->worldRotation_ * local_.rotation : local_.rotation;
    stale_ = false;
}

void Node::SetLocalPosition(Vec3 position) {
    local_.position = position;
    MarkStale();
}

void Node::SetLocalRotation(Quat rotation) {
    local_.rotation = glm::normalize(rotation);
    MarkStale();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkStale();
}

Vec3 Node::WorldScale() const {
    // Rotation() has to come before the direct reads of world_. Each column is measured along its
    // unit axis, so a root with a local x scale of -2 gives -2, sign included.
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    return {Dot(axes[0], world_[0]), Dot(axes[1], world_[1]), Dot(axes[2], world_[2])};
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

Vec3 Node::InverseTransformVector(Vec3 vector) const {
    const glm::mat3 axes(Matrix());
    // A zero scale on one axis leaves no inverse, so the result is a zero vector.
    return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * vector;
}

void Node::RotateAround(Vec3 pivot, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetWorldPose({pivot + turn * (Position() - pivot), turn * Rotation()});
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = target - Position();
    // Nearer than about 1e-7 there is no usable direction, and the rotation stays as it is.
    if (SqrLength(direction) > 1e-14f) SetRotation(LookRotation(direction, up));
}
