// Rays, boxes and rectangles.
#pragma once

#include <optional>

#include "engine/math/math.h"

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// How far along the ray a plane is met.
    std::optional<float> HitPlane(Vec3 point, Vec3 normal) const {
        const float distance = Dot(point - origin, normal) / Dot(direction, normal);
        return std::isfinite(distance) && distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

/// An axis-aligned box. Starts empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }

    void Add(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The box around this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (Empty()) return {};
        const Vec3 half = Extents();
        return Around(TransformPoint(matrix, Center()),
                      Vec3(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z));
    }

    /// Narrows the stretch `near`..`far` of a ray to what lies inside. False when nothing does.
    bool Clip(const Ray& ray, float& near, float& far) const {
        for (int axis = 0; axis < 3; ++axis) {
            if (ray.direction[axis] == 0) {
                if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return false;
                continue;
            }
            const float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
            const float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
            near = std::max(near, std::min(a, b));
            far = std::min(far, std::max(a, b));
        }
        return near <= far;
    }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return At(center - size * 0.5f, size); }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// The cells of a grid from `min` up to, but without, `max`.
struct GridRect {
    Int2 min;
    Int2 max;

    bool Empty() const { return min.x >= max.x || min.y >= max.y; }
    Int2 Size() const { return max - min; }
    GridRect Within(const GridRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    GridRect Joined(const GridRect& other) const {
        if (Empty() || other.Empty()) return Empty() ? other : *this;
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    GridRect Grown(int cells) const { return {min - cells, max + cells}; }
};

/// Calls `visit(x, y)` row by row.
template <class Visitor>
void ForEachCell(const GridRect& area, Visitor&& visit) {
    for (int y = area.min.y; y < area.max.y; ++y) {
        for (int x = area.min.x; x < area.max.x; ++x) visit(x, y);
    }
}

/// Its front is the side that `Normal` points to.
struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;

    Vec3 Normal() const { return Normalized(Cross(b - a, c - a)); }
    Vec3 ClosestPoint(Vec3 point) const;
    /// How far along the ray its front is met.
    std::optional<float> Hit(const Ray& ray) const;
};

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 from, Vec3 to);
