// Private to physics: what Bullet holds for each collider, body and joint, and the world they are in.
// Nodes lead. A change only marks a collider stale; `World::Sync` catches up before a query or a step.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>

#include "engine/physics/joint.h"
#include "engine/physics/shape.h"

namespace physics {

struct ColliderState {
    explicit ColliderState(Collider& collider) : collider(collider) {}

    void MarkStale();
    void Sync();
    /// Takes it out of the world.
    void Withdraw();
    Bounds WorldBounds() const { return shape->bounds.Transformed(Compose(pose.position, pose.rotation)); }
    Vec3 ClosestPoint(Vec3 point, float reach) const {
        return pose * shape->ClosestPoint(pose.Inverted() * point, reach);
    }

    Collider& collider;
    uint64_t serial = 0;  ///< Orders reports the same way in every run.
    std::unique_ptr<Shape> shape;
    Pose pose;
    Vec3 scale;
    BodyState* body = nullptr;
    std::unique_ptr<btCollisionObject> scenery;  ///< When solid and without a body.
    btDbvtNode* leaf = nullptr;
    std::vector<Ref<Collider>> ignored;
    bool stale = false;
    bool reshaped = true;

private:
    void Enter(BodyState* owner);
};

inline ColliderState& StateOf(const btCollisionShape& shape) {
    return *static_cast<ColliderState*>(shape.getUserPointer());
}

struct BodyState {
    explicit BodyState(Rigidbody& owner);

    void Add(ColliderState& collider);
    void Remove(ColliderState& collider);
    void Withdraw();
    /// Works out the centre of mass and the inertia again, if the colliders have changed.
    void Weigh();
    Vec3 Center() const { return chosenCenter.value_or(naturalCenter); }

    /// Follows the node if the game has moved it.
    void TakeTeleport();
    void Show(const Pose& shown);
    void BeforeStep();
    void AfterStep();

    Rigidbody& owner;
    uint64_t serial = 0;
    btCompoundShape compound{false};
    btRigidBody solid;
    std::vector<ColliderState*> colliders;  ///< Triggers too.
    std::optional<Vec3> chosenCenter;
    std::optional<Vec3> chosenInertia;
    Vec3 naturalCenter;
    Vec3 unitInertia{1};  ///< For each kilogram.
    Vec3 pendingVelocity;
    Vec3 pendingSpin;
    Vec3 velocityBefore;
    Pose pose;
    Pose previousPose;
    Pose written;  ///< What the node said after it was last set from here.
    bool weighed = false;
    bool inWorld = false;
    bool kinematic = false;

private:
    Pose PlaceOf(const ColliderState& collider) const;
    void Assemble();
    void PlaceColliders();
    void Accelerate();

    bool assembled_ = false;
};

struct JointState {
    void Sync(Joint& joint);
    void Release();

    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    Ref<Rigidbody> own;
    Ref<Rigidbody> other;
    bool tied = false;
    bool toBody = false;
    bool colliding = false;
    Pose restInOther;  ///< The anchor and the node's rotation as they were when tied.
};

/// Who touched whom in the last step, and the reports that follow from it.
class Reports {
public:
    void SendContacts(btDispatcher& dispatcher);
    void SendTriggers();

private:
    using Pair = std::pair<uint64_t, uint64_t>;
    struct Touch {
        std::array<Ref<Node>, 2> nodes;
        std::array<Contact, 2> contacts;
    };
    using Overlap = std::array<Ref<Collider>, 2>;

    static std::map<Pair, Touch> FindTouches(btDispatcher& dispatcher);
    static std::map<Pair, Overlap> FindOverlaps();

    std::map<Pair, Touch> touches_;
    std::map<Pair, Overlap> overlaps_;
};

struct World {
    static World& Get();
    World();

    void Sync();
    bool Collide(const ColliderState& a, const ColliderState& b) const;
    /// Drops the contacts that an object has, so that they are found anew.
    void ForgetContacts(btCollisionObject& object);

    /// Calls `visit(ColliderState&)` for every collider whose box meets `area`.
    template <class Visitor>
    void ForEachNear(const Bounds& area, Visitor visit) {
        LeafVisitor<Visitor> leaves(visit);
        tree.collideTVNoStackAlloc(tree.m_root, btDbvtVolume::FromMM(ToBullet(area.min), ToBullet(area.max)), stack,
                                   leaves);
    }

    template <class Visitor>
    struct LeafVisitor : btDbvt::ICollide {
        explicit LeafVisitor(Visitor& visit) : visit(visit) {}
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderState*>(leaf->data)); }
        Visitor& visit;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    btDbvt tree;  ///< A leaf for each live collider, for queries.
    btNodeStack stack;
    std::vector<Ref<Collider>> stale;
    Reports reports;
    uint64_t serials = 0;
};

void RegisterGroundContacts(btCollisionDispatcher& dispatcher);

}  // namespace physics
