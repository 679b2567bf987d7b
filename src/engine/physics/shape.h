// Private to physics: a collider's geometry at its present scale, in a space that is only moved and turned.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/physics.h"

namespace physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

/// A sphere, or a point, on its way along a ray. `hit.distance` starts as the furthest it may go.
struct Sweep {
    Ray ray;
    float radius = 0;
    RaycastHit hit;
    bool found = false;

    void Against(const Triangle& triangle, int index = -1);

    /// For any convex shape. Each round goes as far as the plane that touches the shape's closest point allows.
    template <class Closest>
    bool AgainstConvex(Closest closestTo, float rounding = 0) {
        constexpr float kTouching = 1e-4f;
        constexpr int kMaxRounds = 24;
        float distance = 0;
        Vec3 normal;
        for (int round = 0; round < kMaxRounds && distance <= hit.distance; ++round) {
            const Vec3 closest = closestTo(ray.At(distance));
            const Vec3 away = ray.At(distance) - closest;
            const float length = Length(away);
            const float gap = length - radius - rounding;
            if (length > kTouching * 10) normal = away / length;
            if (gap < kTouching) return round > 0 && Record(distance, closest + normal * rounding, normal);
            const float closing = -Dot(away, ray.direction) / length;
            if (closing <= 0) return false;
            distance += gap / closing;
            if (round == 0) normal = away / length;
        }
        return false;
    }

private:
    bool Record(float distance, Vec3 point, Vec3 normal);
};

class Shape {
public:
    virtual ~Shape() = default;

    virtual void Cast(Sweep& sweep) const = 0;
    /// `point` itself when inside. May give up on what is further than `reach`, and answer with any point as far.
    virtual Vec3 ClosestPoint(Vec3 point, float reach) const = 0;

    Bounds bounds;
    std::unique_ptr<btCollisionShape> solid;
    /// Spheres of `probeRadius` at these points stand for a convex shape against the ground.
    std::vector<Vec3> probes;
    float probeRadius = 0;
};

/// A box grown by `rounding` on every side, which also makes spheres and capsules.
std::unique_ptr<Shape> MakeRoundedBox(Vec3 extents, float rounding);
std::unique_ptr<Shape> MakeHull(const Mesh& mesh, Vec3 scale);
std::unique_ptr<Shape> MakeTriangles(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);
std::unique_ptr<Shape> MakeGround(std::shared_ptr<const Heightfield> data);

}  // namespace physics
