/*
 * Keeps each collider's entry in the physics world in step with its node, and builds the shapes
 * behind it. Changes to the transform, the shape or the trigger flag only queue the collider's
 * state; ColliderState::Sync later moves the entry, or withdraws it and enters a new one when
 * scale, shape or owning body differ. An entry is a leaf in the world's tree plus either a place
 * in a body or a static Bullet object; a trigger without a body has the leaf alone. The terrain
 * collider also plants capsule trunks as child colliders and removes them as trees fall.
 */
#include "engine/heightfield/heightfield.h"
#include "engine/physics/toppling.h"
#include "engine/physics/world.h"
#include "engine/render/mesh.h"
#include "engine/scene/template.h"

namespace physics {

void ColliderState::MarkStale() {
    // The flag lets a collider into the queue once, however many changes come before Sync clears
    // it. One that is not live stays out, and OnEnable queues it later.
    if (collider.Live() && !std::exchange(stale, true)) World::Get().stale.emplace_back(collider);
}

void ColliderState::Withdraw() {
    World& world = World::Get();
    // Everything that refers to the shape goes before the shape itself, since Bullet keeps plain
    // pointers to it.
    if (leaf) world.tree.remove(std::exchange(leaf, nullptr));
    if (scenery) world.dynamics.removeCollisionObject(scenery.get());
    if (body) std::exchange(body, nullptr)->Remove(*this);
    scenery.reset();
    shape.reset();
    // Makes the next Sync enter again even if scale and owner are the same as before.
    reshaped = true;
}

void ColliderState::Enter(BodyState* owner) {
    constexpr float kLeastScale = 1e-6f;
    // A flat or non-finite scale gets no shape, and mesh queries can therefore divide by the
    // scale. The state stays marked as reshaped, so each later Sync tries again.
    if (!IsFinite(scale) || glm::any(glm::lessThan(glm::abs(scale), Vec3(kLeastScale)))) return;
    // Triggers and colliders on bodies that physics moves ask for a convex shape. Scenery and
    // kinematic bodies may keep plain triangles.
    shape = collider.MakeShape(scale, collider.IsTrigger() || (owner && !owner->owner.isKinematic));
    if (!shape) return;
    shape->solid->setUserPointer(this);
    reshaped = false;
    body = owner;
    if (body) {
        body->Add(*this);
    } else if (!collider.IsTrigger()) {
        scenery = std::make_unique<btCollisionObject>();
        scenery->setCollisionShape(shape->solid.get());
        scenery->setWorldTransform(ToBullet(pose));
        // The callback flag has Bullet report new contacts of this object to the contact-added
        // callback. The filter below pairs it with everything but other static objects.
        scenery->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                   btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        scenery->setActivationState(ISLAND_SLEEPING);
        World::Get().dynamics.addCollisionObject(scenery.get(), btBroadphaseProxy::StaticFilter,
                                                 ~btBroadphaseProxy::StaticFilter);
    }
}

void ColliderState::Sync() {
    constexpr float kScaleTolerance = 1e-3f;
    constexpr float kLeafMargin = 0.25f;
    // Cleared before any return, so that the next change can queue the collider again.
    stale = false;
    if (!collider.Live()) return;
    const Node& node = collider.node;
    pose = {node.TransformPoint(collider.Center()), node.Rotation()};
    // A broken pose must not reach the tree or Bullet. The collider comes back with the first Sync
    // that finds a finite one.
    if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) return Withdraw();

    const Rigidbody* rigidbody = collider.Body();
    BodyState* owner = rigidbody ? &rigidbody->State() : nullptr;
    // The tolerance is relative: at scale (1, 1, 1) a change of up to about 0.0017 keeps the
    // shape. It is measured from the scale last built, so slow drift adds up until it counts.
    if (reshaped || owner != body || Distance(node.WorldScale(), scale) > kScaleTolerance * Length(scale)) {
        Withdraw();
        scale = node.WorldScale();
        Enter(owner);
        if (!shape) return;
    }
    World& world = World::Get();
    const Bounds bounds = WorldBounds();
    auto volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    // A new entry needs no more than its leaf, as Enter has already put any scenery at this pose.
    if (!leaf) {
        leaf = world.tree.insert(volume, this);
        return;
    }
    // Bullet leaves the leaf alone while the new box fits in the old one; otherwise it stores the
    // box grown by the margin, so small moves cost little.
    world.tree.update(leaf, volume, kLeafMargin);
    if (scenery) {
        scenery->setWorldTransform(ToBullet(pose));
        world.dynamics.updateSingleAabb(scenery.get());
    }
}

}  // namespace physics

Collider::Collider() : state_(std::make_unique<physics::ColliderState>(*this)) {
    state_->serial = ++physics::World::Get().serials;
    WatchTransform();
}

Collider::~Collider() = default;

void Collider::OnEnable() {
    state_->MarkStale();
}

void Collider::OnDisable() {
    state_->Withdraw();
}

void Collider::OnTransformChanged() {
    state_->MarkStale();
}

void Collider::Reshape() {
    // Without this, Sync would see the same scale and owner and only move the old shape.
    state_->reshaped = true;
    state_->MarkStale();
}

Collider& Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) Reshape();
    return *this;
}

Rigidbody* Collider::Body() const {
    // The search starts at the collider's own node. A body that is not live is passed over, so one
    // further up can take the collider.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (auto* body = above->Get<Rigidbody>(); body && body->Live()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    physics::World::Get().Sync();
    return state_->shape ? state_->WorldBounds() : Bounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    physics::World::Get().Sync();
    return state_->shape ? state_->ClosestPoint(point, kInfinity) : point;
}

BoxCollider& BoxCollider::Set(Vec3 size, Vec3 center) {
    // Only a new size needs a new shape. The centre is part of the pose, which Sync works out
    // afresh.
    if (std::exchange(size_, size) != size) Reshape();
    center_ = center;
    OnTransformChanged();
    return *this;
}

std::unique_ptr<physics::Shape> BoxCollider::MakeShape(Vec3 scale, bool) const {
    return physics::MakeRoundedBox(glm::abs(size_ * scale) / 2.0f, 0);
}

SphereCollider& SphereCollider::Set(float radius, Vec3 center) {
    if (std::exchange(radius_, radius) != radius) Reshape();
    center_ = center;
    OnTransformChanged();
    return *this;
}

std::unique_ptr<physics::Shape> SphereCollider::MakeShape(Vec3 scale, bool) const {
    scale = glm::abs(scale);
    // A box without extent, rounded by the radius, is a sphere. It stays round under uneven scale:
    // radius 0.5 at scale (1, 2, 3) gives 1.5.
    return physics::MakeRoundedBox({}, std::abs(radius_) * std::max({scale.x, scale.y, scale.z}));
}

CapsuleCollider& CapsuleCollider::Set(float radius, float height, int axis, Vec3 center) {
    // The axis is clamped because MakeShape indexes vectors with it.
    std::tie(radius_, height_, axis_, center_) = std::tuple(radius, height, std::clamp(axis, 0, 2), center);
    Reshape();
    return *this;
}

std::unique_ptr<physics::Shape> CapsuleCollider::MakeShape(Vec3 scale, bool) const {
    scale = glm::abs(scale);
    const float radius = std::abs(radius_) * std::max(scale[(axis_ + 1) % 3], scale[(axis_ + 2) % 3]);
    Vec3 extents;
    // Half the straight part: height 2 and radius 0.5 leave 0.5. When the caps alone are taller
    // than the height this is 0, and the capsule becomes a sphere.
    extents[axis_] = std::max(height_ * scale[axis_] / 2 - radius, 0.0f);
    return physics::MakeRoundedBox(extents, radius);
}

MeshCollider& MeshCollider::Set(std::shared_ptr<const Mesh> mesh, bool convex) {
    mesh_ = std::move(mesh);
    convex_ = convex;
    Reshape();
    return *this;
}

std::unique_ptr<physics::Shape> MeshCollider::MakeShape(Vec3 scale, bool mustBeConvex) const {
    if (!mesh_ || mesh_->TriangleCount() == 0) return nullptr;
    return convex_ || mustBeConvex ? physics::MakeHull(*mesh_, scale) : physics::MakeTriangles(mesh_, scale);
}

TerrainCollider& TerrainCollider::Set(std::shared_ptr<Heightfield> data) {
    data_ = std::move(data);
    size_ = data_ ? data_->Size() : Vec3();
    treeRevision_ = -1;
    Reshape();
    return *this;
}

std::unique_ptr<physics::Shape> TerrainCollider::MakeShape(Vec3, bool) const {
    // The node's scale is ignored; the ground's size comes from the heightfield alone.
    return data_ ? physics::MakeGround(data_) : nullptr;
}

void TerrainCollider::OnPhysicsStep() {
    if (!data_) return;
    // The shape copies its bounds when it is made, so a resized heightfield needs a new one.
    if (size_ != data_->Size()) Set(data_);
    if (std::exchange(treeRevision_, data_->TreeRevision()) != treeRevision_) PlantTrunks();
}

namespace {

/// The trunk of a brittle tree, which gives way to a heavy body.
class BrittleTrunk : public Component {
public:
    Ref<TerrainCollider> ground;
    size_t tree = 0;  ///< Its index among the ground's trees.

    void OnTriggerEnter(Collider& other) override {
        const Rigidbody* body = other.Body();
        if (!ground || !body || body->mass < Toppling::kHeavy) return;
        ground->Fell(tree, PushedWay(other, node.Position()));
    }
};

}  // namespace

void TerrainCollider::PlantTrunks() {
    if (trunks_) trunks_->DestroyNow();
    const std::vector<TreeInstance>& trees = data_->Trees();
    for (size_t i = 0; i < trees.size(); ++i) {
        const TreeInstance& tree = trees[i];
        const TreePrototype& kind = data_->TreePrototypes()[tree.prototypeIndex];
        // Skipped trees still count in the index, which must match the heightfield's list for
        // Fell.
        if (kind.trunkRadius <= 0) continue;
        if (!trunks_) trunks_ = node.AddChild("Trunks");
        const float radius = kind.trunkRadius * tree.widthScale;
        const float height = kind.trunkHeight * tree.heightScale;
        Node& trunk = trunks_->AddChild("Trunk", tree.position * size_);
        // The capsule's top is at the trunk's height and its lower cap is buried, so it has full
        // width at the foot. Radius 0.5 and height 4 give a length of 5 centred at 1.5, from -1 to
        // 4.
        auto& capsule = trunk.Add<CapsuleCollider>().Set(radius, height + 2 * radius, 1, kUp * (height / 2 - radius));
        if (!kind.brittle) continue;
        // As a trigger the trunk does not stop the body; it only reports it to BrittleTrunk.
        capsule.SetTrigger();
        auto& brittle = trunk.Add<BrittleTrunk>();
        brittle.ground = this;
        brittle.tree = i;
    }
}

void TerrainCollider::Fell(size_t index, Vec3 away) {
    std::vector<TreeInstance> trees = data_->Trees();
    // Trunk indices hold only for the list they were planted from, so a call after some other
    // change to the trees does nothing.
    if (!trunks_ || index >= trees.size() || treeRevision_ != data_->TreeRevision()) return;
    const TreeInstance tree = trees[index];
    trees.erase(trees.begin() + static_cast<std::ptrdiff_t>(index));
    data_->SetTrees(std::move(trees));
    // The other trunks stand where they stood, so only the indices after this one move.
    treeRevision_ = data_->TreeRevision();
    for (const Ref<BrittleTrunk>& trunk : trunks_->GetAllInChildren<BrittleTrunk>()) {
        if (trunk->tree == index) {
            // Cuts the trunk off from the ground, so a further touch cannot fell whichever tree
            // has moved into this index.
            trunk->ground = nullptr;
            trunk->node.Destroy();
        } else if (trunk->tree > index) {
            --trunk->tree;
        }
    }
    const TreePrototype& kind = data_->TreePrototypes()[tree.prototypeIndex];
    if (!kind.model) return;
    const Pose foot = node.WorldPose() * Pose{tree.position * size_, Euler(0, tree.rotation, 0)};
    Node& fallen = Instantiate(kind.model, foot, &node);
    fallen.SetLocalScale({tree.widthScale, tree.heightScale, tree.widthScale});
    // A model without this component is placed but not set falling.
    if (auto* toppling = fallen.Get<Toppling>()) toppling->Fall(away);
}
