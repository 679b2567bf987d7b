// Scalars, vectors and rotations. Space is left-handed (x right, y up, z forward) and angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <utility>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;  ///< Starts as no rotation; vectors start as zero.
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};

// ---- Scalars

inline float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// +1 for zero.
inline float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return RoundToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return RoundToInt(std::ceil(value));
}
/// `t` is clamped to 0..1 in every `Lerp` and `Slerp`.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// 0 at `a`, 1 at `b`, with level ends.
inline float SmoothRamp(float a, float b, float value) {
    const float t = InverseLerp(a, b, value);
    return t * t * (3 - 2 * t);
}
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
/// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}
/// Wraps a whole number into 0..count - 1, as the cells of a picture that tiles.
inline int WrapIndex(int index, int count) {
    return (index % count + count) % count;
}
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}
/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
/// A critically damped spring that gets near `to` in about `smoothTime`. Holds still when `dt` is 0.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed = kInfinity);

// ---- Vectors

inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
template <int N>
float SqrLength(glm::vec<N, float> v) {
    return glm::dot(v, v);
}
template <int N>
float Length(glm::vec<N, float> v) {
    return std::sqrt(SqrLength(v));
}
template <int N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return Length(a - b);
}
/// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > 1e-9f ? v / length : glm::vec<N, float>(0);
}
template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> a, glm::vec<N, float> b, float t) {
    return a + (b - a) * Clamp01(t);
}
template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
/// `v` without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// Left for right: the mirror image in the plane x = 0.
inline Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
inline Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 AtHeight(Vec2 xz, float y) {
    return {xz.x, y, xz.y};
}
Vec3 Project(Vec3 v, Vec3 onto);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
/// Some unit vector at right angles to `v`.
Vec3 Perpendicular(Vec3 v);
/// 0..180; 0 when either has no length.
float Angle(Vec3 a, Vec3 b);
/// `Angle`, negative when the turn from `from` to `to` goes against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt, float maxSpeed = kInfinity);

// ---- Rotations

Quat AngleAxis(float degrees, Vec3 axis);
/// About z, then x, then y. +y turns right and +x pitches the nose down.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
/// Points z along `direction`, with y as near `up` as can be. Finite for any input.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
inline bool IsFinite(Quat q) {
    return std::isfinite(q.w) && IsFinite(Vec3(q.x, q.y, q.z));
}

/// A place and a rotation.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
    bool operator==(const Pose&) const = default;
};

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
