/*
 * Ties each Rigidbody to a Bullet body: it derives centre and inertia from the colliders, collects
 * forces, and carries poses and velocities across each step. BeforeStep hands the state to Bullet
 * and AfterStep takes the result back. `pose` is that of the node's origin while Bullet's is that
 * of the centre of mass, so each crossing shifts by Center(). `written` remembers what physics
 * last saw in the node, which is how a move from outside is told apart. Changes to the colliders
 * only clear flags, and the next BeforeStep rebuilds.
 */
#include "engine/physics/world.h"
#include "engine/scene/time.h"

namespace physics {
namespace {

constexpr float kLongestKinematicStep = 5;  // m
constexpr float kRestingSpeed = 0.08f;
// Bullet takes a mass of zero to mean immovable, so a dynamic body is kept above it.
constexpr float kLeastMass = 1e-4f;

// For a mass of 1, about the box's centre. A cube of side 1 gives 2 / 12, about 0.167, on each
// axis.
Vec3 BoxInertia(Vec3 size) {
    const Vec3 squared = size * size;
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 12.0f;
}

void RestudyColliders(Node& node) {
    for (Collider* collider : node.GetAllInChildren<Collider>()) {
        collider->State().reshaped = true;
        collider->State().MarkStale();
    }
}

}  // namespace

BodyState::BodyState(Rigidbody& owner)
    : owner(owner), serial(++World::Get().serials), solid(1, nullptr, &compound, {1, 1, 1}) {
    // Lets the contact reports find the body from Bullet's object.
    solid.setUserPointer(this);
    // Accelerate adds gravity itself, so that useGravity and drag apply to it; Bullet's own would
    // count twice.
    solid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    solid.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
}

void BodyState::Add(ColliderState& collider) {
    colliders.push_back(&collider);
    weighed = assembled_ = false;
}

void BodyState::Remove(ColliderState& collider) {
    std::erase(colliders, &collider);
    World::Get().ForgetContacts(solid);
    // The compound only points to the collider's shape, so the child must go now and not at the
    // next Assemble, when the shape may be gone.
    compound.removeChildShape(collider.shape->solid.get());
    weighed = assembled_ = false;
}

void BodyState::Withdraw() {
    // Joints go first, since Bullet's constraints must not outlive the presence of their bodies in
    // the world.
    for (Joint* joint : Joint::All()) {
        if (joint->State().own == &owner || joint->State().other == &owner) joint->State().Release();
    }
    if (std::exchange(inWorld, false)) World::Get().dynamics.removeRigidBody(&solid);
    while (!colliders.empty()) {
        colliders.back()->MarkStale();
        // This has to take the collider off the list, or the loop would not end.
        colliders.back()->Withdraw();
    }
}

/// From local transforms only, so that it stays exactly the same wherever the body goes.
Pose BodyState::PlaceOf(const ColliderState& collider) const {
    Pose place{collider.collider.Center(), {}};
    for (const Node* node = &collider.collider.node; node && node != &owner.node; node = node->Parent()) {
        // A centre of (1, 0, 0) on a child at (0, 2, 0) with scale 2 becomes (2, 2, 0). A world
        // scale of 3 on the body then makes it (6, 6, 0).
        place = Pose{node->LocalPosition(), node->LocalRotation()} *
                Pose{place.position * node->LocalScale(), place.rotation};
    }
    return {place.position * owner.node.WorldScale(), place.rotation};
}

// Treats the solid colliders as one even density and sums volume, moment and inertia. Add and
// Remove clear the flag that makes later calls return at once.
void BodyState::Weigh() {
    if (std::exchange(weighed, true)) return;
    float volume = 0;
    Vec3 moment;
    Vec3 inertia;  // About the node's origin.
    for (const ColliderState* collider : colliders) {
        if (collider->collider.IsTrigger()) continue;
        const Pose place = PlaceOf(*collider);
        const Vec3 size = collider->shape->bounds.Size();
        const Bounds box = collider->shape->bounds.Transformed(Compose(place.position, place.rotation));
        const bool round = collider->shape->probeRadius > 0;
        // A sphere fills pi / 6 of its box: at radius 0.5 that is 0.524. The factor 0.6 below
        // likewise turns the cube's 0.167 into the sphere's 0.1. For capsules both are
        // approximate.
        const float share = size.x * size.y * size.z * (round ? kPi / 6 : 1);
        volume += share;
        moment += box.Center() * share;
        // Twelve times BoxInertia of an offset is its squared distance from each axis, which moves
        // the inertia from the shape's centre to the node's origin.
        inertia += (BoxInertia(box.Size()) * (round ? 0.6f : 1) + 12.0f * BoxInertia(box.Center())) * share;
    }
    naturalCenter = volume > 0 ? moment / volume : Vec3();
    // Moves the inertia from the node's origin to the common centre. With no volume, as when all
    // colliders are triggers, the centre is the origin and the inertia 1.
    unitInertia = volume > 0 ? glm::max(inertia / volume - 12.0f * BoxInertia(naturalCenter), 1e-4f) : Vec3(1);
}

void BodyState::TakeTeleport() {
    const Pose now = owner.node.WorldPose();
    if (!IsFinite(now.position) || !IsFinite(now.rotation)) return Show(pose);
    if (now == written) return;
    // Compared with `written`, as the node may be showing an interpolated pose. Position and
    // rotation are taken apart, so that turning the node does not also pull the body to the
    // position shown. Setting previousPose too stops interpolation from gliding across the jump.
    if (now.position != written.position) pose.position = previousPose.position = now.position;
    if (now.rotation != written.rotation) pose.rotation = previousPose.rotation = now.rotation;
    written = now;
    solid.activate(true);
}

void BodyState::Show(const Pose& shown) {
    if (shown == owner.node.WorldPose()) return;
    owner.node.SetWorldPose(shown);
    // Read back, because going through the parents may round the pose, and the difference would
    // pass for a teleport.
    written = owner.node.WorldPose();
}

void BodyState::Assemble() {
    World& world = World::Get();
    // Bullet files a body by its flags and shape when it is added, so it is taken out while these
    // change.
    if (inWorld) world.dynamics.removeRigidBody(&solid);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
    for (const ColliderState* collider : colliders) {
        if (!collider->collider.IsTrigger())
            compound.addChildShape(btTransform::getIdentity(), collider->shape->solid.get());
    }
    // Zeros stand for no end of mass and inertia. With any other inertia, joints would give way by turning it.
    const btScalar unit = kinematic ? 0 : 1;
    solid.setMassProps(unit, {unit, unit, unit});
    // After the mass, because a mass of zero makes Bullet mark the body static, and this
    // overwrites the mark.
    solid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    // Forced, because Bullet's ordinary setter does not leave DISABLE_DEACTIVATION once it is set.
    solid.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    solid.setCenterOfMassTransform(ToBullet(pose * Pose{Center(), {}}));
    PlaceColliders();
    world.dynamics.addRigidBody(&solid);
    inWorld = assembled_ = true;
}

// Runs before every step, so that children moved under the body and a changed centre are followed.
// The compound's origin is the centre of mass, and its box is computed once at the end instead of
// for each child.
void BodyState::PlaceColliders() {
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const Pose place = PlaceOf(StateOf(*compound.getChildShape(i)));
        compound.updateChildTransform(i, ToBullet(Pose{place.position - Center(), place.rotation}), false);
    }
    compound.recalculateLocalAabb();
}

void BodyState::Accelerate() {
    // AfterStep copied Bullet's velocities to the owner, so a difference means that someone has
    // set them since. That, a pending push or missing gravity wakes the body.
    if (pendingVelocity != Vec3() || pendingSpin != Vec3() || owner.velocity != FromBullet(solid.getLinearVelocity()) ||
        owner.angularVelocity != FromBullet(solid.getAngularVelocity()) || !owner.useGravity) {
        solid.activate(true);
    }
    // A sleeping body gets no gravity, which would otherwise build up speed while it rests.
    if (!solid.isActive()) return;
    const Vec3 gravity = owner.useGravity ? Physics::kGravity * Time::kStep : Vec3();
    // The floor of 0 keeps strong drag from turning the velocity round.
    const Vec3 velocity = (owner.velocity + pendingVelocity + gravity) * std::max(0.0f, 1 - owner.drag * Time::kStep);
    const Vec3 spin = (owner.angularVelocity + pendingSpin) * std::max(0.0f, 1 - owner.angularDrag * Time::kStep);
    const bool turns = !owner.freezeRotation && IsFinite(spin);
    solid.setLinearVelocity(ToBullet(IsFinite(velocity) ? velocity : Vec3()));
    solid.setAngularVelocity(ToBullet(turns ? ClampLength(spin, owner.maxAngularVelocity) : Vec3()));
}

void BodyState::BeforeStep() {
    if (std::exchange(kinematic, owner.isKinematic) != kinematic) {
        RestudyColliders(owner.node);
        // The shapes must be ready before Weigh and Assemble read them.
        World::Get().Sync();
        assembled_ = false;
    }
    // Comes before placing, which needs the centre that this finds.
    Weigh();
    assembled_ ? PlaceColliders() : Assemble();
    velocityBefore = owner.velocity;
    previousPose = pose;
    const btTransform center = ToBullet(pose * Pose{Center(), {}});
    if (kinematic) {
        // Bullet finds the velocity from the last pose, which after a jump would fling whatever the body lands on.
        if (center.getOrigin().distance(solid.getWorldTransform().getOrigin()) > kLongestKinematicStep)
            solid.setInterpolationWorldTransform(center);
        solid.setWorldTransform(center);
    } else {
        // Repeated each step, so changes to mass or inertia take effect. Bullet reads zero inertia
        // as unable to turn.
        solid.setMassProps(std::max(owner.mass, kLeastMass), ToBullet(owner.freezeRotation ? Vec3() : owner.Inertia()));
        solid.setCenterOfMassTransform(center);
        Accelerate();
    }
    // Cleared for kinematic bodies too, or their forces would pile up and burst out once they
    // become dynamic.
    pendingVelocity = pendingSpin = {};
}

void BodyState::AfterStep() {
    owner.velocity = FromBullet(solid.getLinearVelocity());
    owner.angularVelocity = FromBullet(solid.getAngularVelocity());
    // A kinematic body follows its node and a sleeping one has not moved, so neither writes a
    // pose.
    if (kinematic || !solid.isActive()) return;
    pose = FromBullet(solid.getWorldTransform()) * Pose{-Center(), {}};
    Show(pose);
}

}  // namespace physics

Rigidbody::Rigidbody() : state_(std::make_unique<physics::BodyState>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    Listed::OnEnable();
    // All three agree, so that a body enabled again neither seems teleported nor glides in from
    // its old place.
    state_->pose = state_->previousPose = state_->written = node.WorldPose();
    physics::RestudyColliders(node);
}

void Rigidbody::OnDisable() {
    Listed::OnDisable();
    state_->Withdraw();
}

Vec3 Rigidbody::CenterOfMass() const {
    if (state_->chosenCenter) return *state_->chosenCenter;
    physics::World::Get().Sync();
    state_->Weigh();
    return state_->Center();
}

void Rigidbody::SetCenterOfMass(Vec3 center) {
    if (IsFinite(center)) state_->chosenCenter = center;
}

Vec3 Rigidbody::Inertia() const {
    physics::World::Get().Sync();
    state_->Weigh();
    // The derived inertia grows with the mass; a chosen one stays as it was set.
    return state_->chosenInertia.value_or(state_->unitInertia * std::max(mass, physics::kLeastMass));
}

void Rigidbody::SetInertia(Vec3 inertia) {
    state_->chosenInertia = glm::max(inertia, physics::kLeastMass);
}

namespace {

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

float Duration(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::kStep : 1;
}

}  // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // With a step of 0.02 s, 10 N on 2 kg would add 0.1 m/s. Division by a mass of zero is not
    // finite and is dropped below.
    const Vec3 change = force * (Duration(mode) / (DependsOnMass(mode) ? mass : 1));
    if (IsFinite(change)) state_->pendingVelocity += change;
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    // Inertia is given for the node's axes, so the torque is turned into them, divided, and turned
    // back.
    if (DependsOnMass(mode)) torque = node.TransformDirection(node.InverseTransformDirection(torque) / Inertia());
    if (IsFinite(torque)) state_->pendingSpin += torque * Duration(mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    // Every mode becomes an impulse, so that the turning part follows from the same push. A
    // VelocityChange of 3 on 2 kg makes 6, which AddForce divides back to 3.
    const Vec3 impulse = force * (Duration(mode) * (DependsOnMass(mode) ? 1 : mass));
    AddForce(impulse, ForceMode::Impulse);
    AddTorque(Cross(point - WorldCenterOfMass(), impulse), ForceMode::Impulse);
}
