/*
 * Runs the shared Bullet world one fixed step at a time and shows bodies at blended poses between
 * steps. Simulate takes over what the game has moved, brings stale colliders, bodies and joints up
 * to date, steps Bullet, then reads the results back and sends the reports. The global callbacks
 * set when the world is built decide friction, bounce and which child shapes may touch, and they
 * find collider state through the shapes' user pointers.
 */
#include "engine/physics/world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/scene/time.h"

namespace physics {
namespace {

constexpr float kLeastBounceSpeed = 2;

/// Never destroyed at exit, when colliders may still be in it.
World* world = nullptr;

float Combine(float a, float b, PhysicsMaterial::Combine mode) {
    switch (mode) {
        case PhysicsMaterial::Combine::Minimum: return std::min(a, b);
        case PhysicsMaterial::Combine::Multiply: return a * b;
        case PhysicsMaterial::Combine::Maximum: return std::max(a, b);
        default: return (a + b) / 2;
    }
}

PhysicsMaterial MaterialOf(const btCollisionObjectWrapper* wrapper) {
    while (!wrapper->getCollisionShape()->getUserPointer())
        wrapper = wrapper->m_parent;  // From a triangle to its mesh.
    const auto& material = StateOf(*wrapper->getCollisionShape()).collider.material;
    return material ? *material : PhysicsMaterial();
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                    const btCollisionObjectWrapper* second, int part, int index) {
    // Bullet expects the triangle's wrapper first, so `second` leads. Without this call, bodies
    // that slide over a mesh can catch on the edges between its triangles.
    btAdjustInternalEdgeContacts(point, second, first, part, index);
    const PhysicsMaterial a = MaterialOf(first);
    const PhysicsMaterial b = MaterialOf(second);
    // The two modes may differ: the one with the higher enumerator wins, so the order of the enum
    // matters.
    point.m_combinedFriction = Combine(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
    point.m_combinedRestitution = Combine(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
    return true;
}

bool ShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    return !a->getUserPointer() || !b->getUserPointer() || world->Collide(StateOf(*a), StateOf(*b));
}

}  // namespace

World& World::Get() {
    if (!world) world = new World();
    return *world;
}

World::World() {
    RegisterGroundContacts(dispatcher);
    gContactAddedCallback = OnContactAdded;
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = ShapesCollide;
    dynamics.setGravity({0, 0, 0});
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed;
    dynamics.getSolverInfo().m_erp2 = 0.4f;
}

void World::Sync() {
    for (Collider* collider : stale) {
        if (collider) collider->State().Sync();
    }
    stale.clear();
}

bool World::Collide(const ColliderState& a, const ColliderState& b) const {
    // Looking in one list is enough, because IgnoreCollision writes to both.
    return std::ranges::find(a.ignored, &b.collider, &Ref<Collider>::Get) == a.ignored.end();
}

void World::ForgetContacts(btCollisionObject& object) {
    if (auto* proxy = object.getBroadphaseHandle()) {
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
    }
}

}  // namespace physics

namespace Physics {

using physics::World;

void SyncColliders() {
    World::Get().Sync();
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        physics::ColliderState& state = own->State();
        // Dead entries go too, and dropping `other` first keeps a repeated call from listing it
        // twice.
        std::erase_if(state.ignored, [other = other](Collider* entry) { return !entry || entry == other; });
        if (ignore) state.ignored.emplace_back(other);
        // Contacts cached before the change must not outlive it.
        if (state.body) World::Get().ForgetContacts(state.body->solid);
    }
}

void BeginStep() {
    // Moves by the game are taken before any node is written, since a node written here may carry
    // others with it, which would then look moved by the game.
    for (Rigidbody* body : Rigidbody::All()) body->State().TakeTeleport();
    for (Rigidbody* body : Rigidbody::All()) {
        // Undoes the blend that Interpolate left on the node.
        if (!body->isKinematic) body->State().Show(body->State().pose);
    }
}

void Simulate() {
    World& world = World::Get();
    BeginStep();
    world.Sync();
    for (Rigidbody* body : Rigidbody::All()) body->State().BeforeStep();
    for (Joint* joint : Joint::All()) joint->State().Sync(*joint);
    // With 0 substeps Bullet takes the whole time as a single step and does no blending of its
    // own.
    world.dynamics.stepSimulation(Time::kStep, 0);
    for (Rigidbody* body : Rigidbody::All()) body->State().AfterStep();
    world.reports.SendContacts(world.dispatcher);
    world.reports.SendTriggers();
}

void Interpolate(float fraction) {
    for (Rigidbody* body : Rigidbody::All()) body->State().TakeTeleport();
    for (Rigidbody* body : Rigidbody::All()) {
        physics::BodyState& state = body->State();
        if (!body->interpolate || body->isKinematic || state.pose == state.previousPose) continue;
        // Fraction 0 shows the previous step and 1 the latest: between y = 1.0 and 1.4, a fraction
        // of 0.25 gives 1.1.
        state.Show({Lerp(state.previousPose.position, state.pose.position, fraction),
                    Lerp(state.previousPose.rotation, state.pose.rotation, fraction)});
    }
}

void Shutdown() {
    delete std::exchange(physics::world, nullptr);
}

}  // namespace Physics
