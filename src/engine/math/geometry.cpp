/*
 * Finds the nearest points on segments and triangles, and where a ray meets the front of a
 * triangle.
 */
#include "engine/math/geometry.h"

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    const float lengthSquared = SqrLength(to - from);
    // Lerp clamps the fraction, so a point beyond either end gets that end.
    return lengthSquared > 0 ? Lerp(from, to, Dot(point - from, to - from) / lengthSquared) : from;
}

Vec3 Triangle::ClosestPoint(Vec3 point) const {
    const Vec3 normal = Normal();
    // The foot of the point on the plane stands as the answer only if the point is inside all
    // three edges.
    Vec3 closest = point - normal * Dot(point - a, normal);
    float least = kInfinity;
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
        // Positive is the inner side of this edge. A triangle without area has a zero normal, so
        // all its edges are tried.
        if (Dot(Cross(to - from, point - from), normal) > 0) continue;
        const Vec3 onEdge = ClosestPointOnSegment(point, from, to);
        if (SqrLength(onEdge - point) < least) {
            least = SqrLength(onEdge - point);
            closest = onEdge;
        }
    }
    return closest;
}

std::optional<float> Triangle::Hit(const Ray& ray) const {
    constexpr float kSeamOverlap = 1e-4f;  // So that no ray slips between neighbours.
    const Vec3 across = Cross(ray.direction, c - a);
    const float determinant = Dot(b - a, across);
    // Positive only when the ray runs against the normal; zero is a ray along the plane or a
    // triangle without area.
    if (determinant <= 0) return std::nullopt;
    const Vec3 offset = ray.origin - a;
    const Vec3 along = Cross(offset, b - a);
    // u and v are the weights of b and c at the hit.
    const float u = Dot(offset, across) / determinant;
    const float v = Dot(ray.direction, along) / determinant;
    const float distance = Dot(c - a, along) / determinant;
    if (u < -kSeamOverlap || v < -kSeamOverlap || u + v > 1 + kSeamOverlap || distance < 0) return std::nullopt;
    return distance;
}
