// A node's place in the hierarchy, its components, and its life from creation to destruction.
#include "engine/scene/node.h"

#include <fmt/format.h>

#include "engine/core/faults.h"
#include "engine/scene/scheduler.h"

namespace {

std::vector<Node*> roots;
// How many `Assembly` objects are alive; above 0, new nodes are held.
int assemblyDepth = 0;
std::vector<Ref<Node>> heldNodes;

}  // namespace

Assembly::Assembly() {
    ++assemblyDepth;
}

Assembly::~Assembly() {
    if (--assemblyDepth > 0) return;
    auto nodes = std::exchange(heldNodes, {});
    DropEmpty(nodes);
    // Every node is let go before the first refresh, because a node can only become active under
    // an active parent. Waking waits until all are refreshed, so components are sorted by order
    // across the whole assembly, not node by node.
    for (Node* node : nodes) node->held_ = false;
    std::vector<Ref<Component>> changed;
    for (Node* node : nodes) node->RefreshActive(changed);
    Node::WakeOrSleep(std::move(changed));
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = *new Node();
    node.name = std::move(name);
    node.parent_ = parent;
    node.layer_ = parent ? parent->layer_ : 0;
    // `Siblings` looks at `parent_`, which must therefore be set by now.
    node.Siblings().push_back(&node);
    node.held_ = assemblyDepth > 0;
    if (node.held_) heldNodes.emplace_back(node);
    node.ApplyActive();
    return node;
}

Node& Node::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Node& child = Create(std::move(childName), this);
    child.local_ = {localPosition, localRotation};
    return child;
}

void Node::Destroy() {
    Scheduler::Get().AtFrameEnd([self = Ref(this)] {
        if (self) self->DestroyNow();
    });
}

void Node::DestroyAfter(float gameSeconds) {
    Add<Component>().After(gameSeconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    // `Destroy` puts the work off to the end of the frame, so the list does not change under this
    // loop.
    for (Node* child : children_) child->Destroy();
}

void Node::DestroyNow() {
    if (std::exchange(dying_, true)) return;
    const Ref self(this);
    // With `dying_` set, this turns the whole tree inactive, so its routines stop and its
    // `OnDisable` handlers run before the first `OnDestroy`.
    ApplyActive();
    for (Component* component : GetAllInChildren<Component>(Hidden::Include)) {
        if (component) component->DestroyNow();
    }
    if (!self) return;  // A handler destroyed an ancestor.
    // The node must leave its parent's list before `parent_` is cleared, or `Siblings` would give
    // the roots instead.
    std::erase(Siblings(), this);
    parent_ = nullptr;
    Bury();
}

void Node::Bury() {
    dying_ = true;
    // Components still here, such as those a handler added during the destruction, go without
    // further handlers.
    while (!components_.empty()) {
        components_.back()->Expire();
        Release(*components_.back());
    }
    // The list is emptied first, and the children do not look for themselves in it. Each one
    // passes itself to the scheduler, which takes ownership.
    for (Node* child : std::exchange(children_, {})) child->Bury();
    Expire();
    Scheduler::Get().Bury(std::unique_ptr<Object>(this));
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr);
    kept_ = true;
}

void Node::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) ApplyActive();
}

void Node::ApplyActive() {
    std::vector<Ref<Component>> changed;
    RefreshActive(changed);
    WakeOrSleep(std::move(changed));
}

void Node::RefreshActive(std::vector<Ref<Component>>& changed) {
    const bool active = activeSelf_ && !held_ && !dying_ && (!parent_ || parent_->active_);
    // What lies below depends on this node only through `active_`, so if that is unchanged the
    // whole tree can be skipped.
    if (std::exchange(active_, active) == active) return;
    Collect(changed);
    for (Node* child : children_) child->RefreshActive(changed);
}

// Handlers run only after the tree walk, since they may add, move or destroy nodes. The sort reads
// every entry, so none may be empty on entry. Being stable, it keeps tree order among equals:
// orders 0, -1000, 0 run as -1000, then the two zeros as they stood.
void Node::WakeOrSleep(std::vector<Ref<Component>> changed) {
    std::ranges::stable_sort(changed, {}, [](const Ref<Component>& component) { return component->order_; });
    for (Component* component : changed) {
        if (!component) continue;
        // The state is read now, not when the list was collected, because an earlier handler may
        // have switched the node again.
        if (component->node.active_) {
            component->Wake();
        } else {
            component->StopRoutines();
            component->Sleep();
        }
    }
}

void Node::SetLayerOfTree(int layer) {
    Visit([layer](Node& node) { node.SetLayer(layer); });
}

Node& Node::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == parent_ || dying_) return;
    if (parent && parent->IsUnder(*this)) throw std::logic_error(fmt::format("\"{}\" cannot go under itself", name));
    // Both are read while the old parent still applies; after the move they would come out in the
    // new parent's space.
    const Pose pose = WorldPose();
    const Mat4 world = Matrix();

    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    MarkStale();
    if (keep == Keep::WorldPose) {
        SetWorldPose(pose);
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 worldAxis(world[axis]);
            const Vec3 inParent = parent ? parent->InverseTransformVector(worldAxis) : worldAxis;
            // Each world axis is brought into the parent's space, the node's new local rotation is
            // undone, and the part along the same axis becomes the scale. Without rotation, a node
            // of world scale 3 under a parent of scale 2 gets 1.5. The pose must be set first, as
            // its rotation is used here.
            localScale_[axis] = (Inverse(local_.rotation) * inParent)[axis];
        }
        MarkStale();
    }
    // The new parent may be hidden where the old one was shown, or the other way round.
    ApplyActive();
}

std::vector<Node*>& Node::Siblings() const {
    return parent_ ? parent_->children_ : roots;
}

const std::vector<Node*>& Node::Roots() {
    return roots;
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    if (dying_) return;
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The limit is the size without this node: among 3 siblings, index 9 becomes 2, which is the
    // end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : children_) {
        // The whole path is tried as a name first, so a child whose own name contains a slash is
        // found too.
        if (child->name == path) return child;
        if (slash == std::string_view::npos || child->name != path.substr(0, slash)) continue;
        // A failed search goes on to the next child: with two children "a", "a/b" finds the "b"
        // under the second if the first has none.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::FindDeep(std::string_view wanted) const {
    for (Node* child : children_) {
        if (Node* found = child->name == wanted ? child : child->FindDeep(wanted)) return found;
    }
    return nullptr;
}

Node& Node::TakeReceiver() {
    if (!receiver_) throw std::logic_error("a component is made by Node::Add");
    // Taking the receiver clears it, so each `Add` serves one construction and a component made in
    // another way throws.
    return *std::exchange(receiver_, nullptr);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, TypeName(type)));
}

void Node::Adopt(std::unique_ptr<Component> component, int order, uint8_t steps) {
    component->order_ = order;
    component->steps_ = steps;
    components_.push_back(std::move(component));
}

void Node::Release(Component& component) {
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // A component that has already been released is not in the list, so a second call does
    // nothing.
    if (place == components_.end()) return;
    // Ownership moves to the scheduler rather than ending here, since the component's own
    // `DestroyNow` may still be running.
    Scheduler::Get().Bury(std::move(*place));
    components_.erase(place);
}

void Node::Notify(const std::function<void(Component&)>& call) {
    // The loop walks a copy made of `Ref`s: components destroyed by a call turn empty and are
    // skipped, and those added by one are not called this time.
    for (Component* component : GetAll<Component>()) {
        if (component && component->created_) Faults::Guard(typeid(*component), [&] { call(*component); });
    }
}
