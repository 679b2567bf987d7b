// Solid shapes and trigger volumes. A collider belongs to the nearest `Rigidbody` at or above its node; without one
// it is part of the scenery, though it may still be moved.
#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/scene/node.h"

class Heightfield;
class Mesh;
class Rigidbody;
namespace physics {
class Shape;
struct ColliderState;
}  // namespace physics

struct PhysicsMaterial {
    /// Where two materials differ, the later of these holds.
    enum class Combine { Average, Minimum, Multiply, Maximum };

    float friction = 0.6f;
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

class Collider : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Collider();
    ~Collider() override;

    /// Null for the default one.
    std::shared_ptr<PhysicsMaterial> material;

    bool IsTrigger() const { return trigger_; }
    Collider& SetTrigger(bool trigger = true);
    Rigidbody* Body() const;
    /// Empty while the collider is not live.
    Bounds WorldBounds() const;
    /// `point` itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    physics::ColliderState& State() const { return *state_; }
    /// Null where there is nothing to collide with.
    virtual std::unique_ptr<physics::Shape> MakeShape(Vec3 scale, bool mustBeConvex) const = 0;
    /// In the node's space.
    Vec3 Center() const { return center_; }

protected:
    void Reshape();
    Vec3 center_;

private:
    std::unique_ptr<physics::ColliderState> state_;
    bool trigger_ = false;
};

class BoxCollider : public Collider {
public:
    BoxCollider& Set(Vec3 size, Vec3 center = {});
    Vec3 Size() const { return size_; }
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale, bool mustBeConvex) const override;

private:
    Vec3 size_{1};
};

class SphereCollider : public Collider {
public:
    SphereCollider& Set(float radius, Vec3 center = {});
    float Radius() const { return radius_; }
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale, bool mustBeConvex) const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    /// `height` includes both caps; `axis` is 0, 1 or 2 for x, y or z.
    CapsuleCollider& Set(float radius, float height, int axis = 1, Vec3 center = {});
    float Radius() const { return radius_; }
    float Height() const { return height_; }
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale, bool mustBeConvex) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int axis_ = 1;
};

/// The triangles of a mesh or their convex hull. On a body that physics moves it is always the hull.
class MeshCollider : public Collider {
public:
    /// Call it again after changing the mesh.
    MeshCollider& Set(std::shared_ptr<const Mesh> mesh, bool convex = false);
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale, bool mustBeConvex) const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    bool convex_ = false;
};

/// Solid ground: whatever gets under it is pushed back up. Height edits count at once. Each tree with a trunk gets a
/// capsule, under a child node named "Trunks"; a brittle one that is run into leaves the ground and falls.
class TerrainCollider : public Collider {
public:
    TerrainCollider& Set(std::shared_ptr<Heightfield> data);
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale, bool mustBeConvex) const override;
    void OnPhysicsStep() override;

    /// Takes that tree from the ground and lets a copy of it fall towards `away`.
    void Fell(size_t tree, Vec3 away);

private:
    void PlantTrunks();

    std::shared_ptr<Heightfield> data_;
    Vec3 size_;
    Ref<Node> trunks_;
    int treeRevision_ = -1;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
    Ref<Collider> own;
    Ref<Collider> other;
};

/// Two bodies, or a body and a piece of scenery, touching during one step.
struct Contact {
    Ref<Collider> collider;            ///< The other one, at the first point.
    Ref<Rigidbody> body;               ///< The other one; empty for scenery.
    Vec3 impulse;                      ///< On this body, summed over the points, in N s.
    Vec3 relativeVelocity;             ///< Of the other against this one, before the step.
    std::vector<ContactPoint> points;  ///< None once the contact has ended.
};
