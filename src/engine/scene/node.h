#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

struct Template;

/// Whether a search looks at hidden nodes.
enum class Hidden { Skip, Include };
/// What stays as it is when a node changes parents.
enum class Keep { WorldPose, LocalPose };

/// A thing in the scene: a transform with ordered children and components. The scene owns it; hold it by `Ref`.
class Node final : public Object {
public:
    static Node& Create(std::string name, Node* parent = nullptr);
    Node& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    std::string name;
    std::string tag;
    /// The template this node is the root of, if any.
    std::shared_ptr<const Template> origin;

    /// At the end of the frame, with everything under it.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyNow();
    void DestroyChildren();
    /// Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();
    bool KeptAcrossScenes() const { return kept_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return active_; }
    void SetActive(bool active);

    /// 0..31. A new child starts on its parent's layer.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerOfTree(int layer);

    // ---- Hierarchy

    Node* Parent() const { return parent_; }
    Node& Root();
    /// True also for the node itself.
    bool IsUnder(const Node& ancestor) const;
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    /// Copy the list before a loop that moves nodes or destroys them at once.
    const std::vector<Node*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    /// Clamped, so a large index means last.
    void SetSiblingIndex(int index);
    /// A child by name, or a deeper node by a path with "/".
    Node* Find(std::string_view path) const;
    /// The first node of that name at any depth below.
    Node* FindDeep(std::string_view name) const;
    static const std::vector<Node*>& Roots();

    /// Calls `visit(Node&)` for this node and then, depth first, for those under it.
    template <class Visitor>
    void Visit(Visitor&& visit, Hidden hidden = Hidden::Include) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) {
            if (hidden == Hidden::Include || children_[i]->activeSelf_) children_[i]->Visit(visit, hidden);
        }
    }

    // ---- Components

    /// On a node that is shown, the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    /// `configure(T&)` sets fields before `OnCreate` sees them.
    template <class T, class Configure>
    T& Add(Configure&& configure) {
        receiver_ = this;
        T& component = *new T();
        Adopt(std::unique_ptr<Component>(&component), T::kOrder, OverriddenSteps<T>());
        configure(component);
        static_cast<Component&>(component).Wake();
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Throws where `Get` would give null.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Destroys the first component of each of these kinds at once, where there is one.
    template <class... Kinds>
    void Remove() {
        ((Get<Kinds>() ? Get<Kinds>()->DestroyNow() : void()), ...);
    }
    /// On this node or the nearest one above.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// On this node or, depth first, below it.
    template <class T>
    T* GetInChildren(Hidden hidden = Hidden::Skip) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) {
            if (hidden == Hidden::Include || children_[i]->activeSelf_) found = children_[i]->GetInChildren<T>(hidden);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) {
        std::vector<Ref<T>> all;
        Visit([&](Node& node) { node.Collect(all); }, hidden);
        return all;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }
    /// Calls each component, catching what it throws. The call may add and destroy components.
    void Notify(const std::function<void(Component&)>& call);

    // ---- Transform

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalEuler() const { return EulerAngles(local_.rotation); }
    Vec3 LocalScale() const { return localScale_; }
    Mat4 LocalMatrix() const { return Compose(local_.position, local_.rotation, localScale_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    /// From this node's space to the world's.
    const Mat4& Matrix() const {
        if (stale_) UpdateWorld();
        return world_;
    }
    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const {
        if (stale_) UpdateWorld();
        return worldRotation_;
    }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    /// Exact unless a turned node lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldEuler(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetWorldPose(const Pose& pose);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    // Points and vectors are scaled; directions are only turned.
    Vec3 TransformPoint(Vec3 point) const { return ::TransformPoint(Matrix(), point); }
    Vec3 TransformVector(Vec3 vector) const { return Vec3(Matrix() * Vec4(vector, 0)); }
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformPoint(Vec3 point) const { return InverseTransformVector(point - Position()); }
    Vec3 InverseTransformVector(Vec3 vector) const;
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// About the node's own axes.
    void RotateLocal(Quat turn) { SetLocalRotation(local_.rotation * turn); }
    /// About the world's axes.
    void RotateWorld(Quat turn) { SetRotation(turn * Rotation()); }
    void RotateAround(Vec3 pivot, Vec3 axis, float degrees);
    /// Does nothing when the target is where the node is.
    void LookAt(Vec3 target, Vec3 up = kUp);

private:
    friend class Assembly;
    friend class Component;

    Node() = default;
    static Node& TakeReceiver();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        }
    }
    void Adopt(std::unique_ptr<Component> component, int order, uint8_t steps);
    void Release(Component& component);
    std::vector<Node*>& Siblings() const;
    void RefreshActive(std::vector<Ref<Component>>& changed);
    static void WakeOrSleep(std::vector<Ref<Component>> changed);
    void ApplyActive();
    void Bury();
    void MarkStale();
    void UpdateWorld() const;

    static inline Node* receiver_ = nullptr;  ///< The node whose component is being constructed.

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    Vec3 localScale_{1};
    mutable Mat4 world_;
    mutable Quat worldRotation_;
    mutable bool stale_ = true;  ///< If so, everything under this node is stale too.
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool held_ = false;
    bool watched_ = false;
    bool kept_ = false;
    bool dying_ = false;
};

/// Nodes made while one of these lives stay dormant until the outermost ends, so that they can be wired to each other
/// before any `OnCreate` runs. Every template is built inside one.
class Assembly {
public:
    Assembly();
    Assembly(const Assembly&) = delete;
    ~Assembly();
};
