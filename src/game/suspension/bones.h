// The few moves that every suspension model makes its poses from.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace bones {

inline constexpr int kX = 0;
inline constexpr int kY = 1;
inline constexpr int kZ = 2;

// The sign of the vehicle's x on each side.
inline constexpr float kLeftSide = -1;
inline constexpr float kRightSide = 1;

/// The side of a model's wheel: they alternate, left first.
inline float Outward(int wheel) {
    return wheel % 2 == 0 ? kLeftSide : kRightSide;
}

/// Points the bone's z axis at another bone.
inline void Aim(Node& bone, const Node& target, Vec3 upHint) {
    bone.LookAt(target.Position(), upHint);
}

/// Aims the two ends of a link at each other.
inline void Link(Node& end, Node& otherEnd, Vec3 upHint) {
    Aim(end, otherEnd, upHint);
    Aim(otherEnd, end, upHint);
}

/// Turns the bone further about one of its own axes.
inline void Spin(Node& bone, int axis, float degrees) {
    Vec3 direction;
    direction[axis] = 1;
    bone.RotateLocal(AngleAxis(degrees, direction));
}

/// Sets one coordinate of the local position.
inline void Slide(Node& bone, int axis, float coordinate) {
    Vec3 position = bone.LocalPosition();
    position[axis] = coordinate;
    bone.SetLocalPosition(position);
}

inline void Nudge(Node& bone, int axis, float distance) {
    Slide(bone, axis, bone.LocalPosition()[axis] + distance);
}

/// A point of the world, in the space of the bone's parent.
inline Vec3 InParent(const Node& bone, Vec3 point) {
    return bone.Parent()->InverseTransformPoint(point);
}

/// Gives the bone one local coordinate of a point of the world, less `shortBy`.
inline void FollowAlong(Node& bone, int axis, Vec3 point, float shortBy = 0) {
    Slide(bone, axis, InParent(bone, point)[axis] - shortBy);
}

/// Moves the bone to a point of the world, but keeps its local y.
inline void FollowInPlane(Node& bone, Vec3 point) {
    const Vec3 local = InParent(bone, point);
    bone.SetLocalPosition({local.x, bone.LocalPosition().y, local.z});
}

/// Where in the world the `end` of an arm lies once it is at `height`; nothing if the arm is too short. The arm's
/// parent has y to the right and z up, and measures the height.
inline std::optional<Vec3> ArmEndAt(const Node& arm, const Node& end, float outward, float height) {
    const float length = Distance(arm.Position(), end.Position()) / arm.WorldScale().x;
    const float rise = height - arm.LocalPosition().z;
    if (std::abs(rise) > length) return std::nullopt;
    const Vec3 along(0, outward * std::sqrt(length * length - rise * rise), rise);
    return arm.Parent()->TransformPoint(arm.LocalPosition() + along);
}

}  // namespace bones
