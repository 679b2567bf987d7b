/*
 * Holds the longer vector and rotation functions, many of which give a fixed answer where a
 * direction or axis vanishes. They build on one another: LookRotation falls back on
 * FromToRotation, which needs AngleAxis and Perpendicular, and RotateTowards measures with Angle
 * and turns with Slerp. Scalar damping runs through the vector version.
 */
#include "engine/math/math.h"

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed) {
    Vec3 velocity3(velocity, 0, 0);
    const float result = SmoothDamp(Vec3(from, 0, 0), Vec3(to, 0, 0), velocity3, smoothTime, dt, maxSpeed).x;
    velocity = velocity3.x;
    return result;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    // Returns before the velocity is touched, so a paused motion resumes as it was.
    if (dt <= 0) return from;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float rate = 2 / smoothTime;
    const float decay = std::exp(-rate * dt);
    // Limits speed by pulling a far target closer: at maxSpeed 10 and smoothTime 0.5, one 20 away
    // is treated as 5 away.
    const Vec3 offset = ClampLength(from - to, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + rate * offset) * dt;
    // The spring's exact solution over dt, not a small-step estimate, so a long frame cannot make
    // it blow up.
    const Vec3 result = from - offset + (offset + drift) * decay;
    velocity = (velocity - rate * drift) * decay;

    // Past the real target, as seen from the start, it lands there and stops.
    const bool overshot = Dot(to - from, result - to) > 0;
    if (overshot) velocity = {};
    return overshot ? to : result;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float sqrLength = SqrLength(onto);
    return sqrLength < 1e-30f ? Vec3() : onto * (Dot(v, onto) / sqrLength);
}

Vec3 Perpendicular(Vec3 v) {
    // A nearly vertical v is crossed with kBack, since kUp would leave almost nothing to
    // normalise.
    const Vec3 side = Normalized(Cross(std::abs(Normalized(v).y) < 0.99f ? kUp : kBack, v));
    return side == Vec3() ? kRight : side;
}

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) * SqrLength(b) < 1e-30f) return 0;
    // atan2 stays accurate near 0 and 180, where an arc cosine loses digits, and needs no unit
    // vectors.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat Euler(float x, float y, float z) {
    return glm::angleAxis(y * kDegToRad, kUp) * glm::angleAxis(x * kDegToRad, kRight) *
           glm::angleAxis(z * kDegToRad, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& forward = axes[2];
    const float level = Length(XZ(forward));
    Vec3 angles(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(right.y, axes[1].y);
    } else {
        angles.y = std::atan2(-right.z, right.x);  // Straight up or down, yaw and roll are one turn.
    }
    // Rounding noise just below zero must not read as a full turn.
    const auto wrap = [](float degrees) { return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f); };
    // -90 becomes 270, but -0.00005 becomes 0.
    return {wrap(angles.x * kRadToDeg), wrap(angles.y * kRadToDeg), wrap(angles.z * kRadToDeg)};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 z = Normalized(direction);
    if (z == Vec3()) return {};
    const Vec3 side = Cross(Normalized(up), z);
    // With up along the direction, or zero, there is no side to build on, so the direction alone
    // decides.
    if (SqrLength(side) < 1e-10f) return FromToRotation(kForward, z);
    const Vec3 x = Normalized(side);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    if (SqrLength(axis) > 1e-12f) return AngleAxis(Angle(from, to), axis);
    // Opposite vectors have no cross product to turn about, so any perpendicular axis serves for
    // the half turn.
    return Dot(from, to) < 0 ? AngleAxis(180, Perpendicular(from)) : Quat();
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping b when the dot is negative takes the shorter way.
    return glm::normalize(a * (1 - t) + b * (Sign(glm::dot(a, b)) * t));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute w likewise picks the shorter turn, so the result never exceeds 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For 90 degrees apart and a limit of 30, this slerps a third of the way.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
