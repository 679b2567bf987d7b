// The current scene: loading another, and finding things in it.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

/// A scene load that takes some frames. Its progress stops at 0.9 for as long as activation is not allowed.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

namespace Scene {

/// `build` runs live, so ground built first can be cast against. Wire what belongs together inside an `Assembly`.
void Register(const std::string& name, std::function<void()> build);
bool Exists(const std::string& name);
std::vector<std::string> Names();
const std::string& Name();

/// Replaces the scene at the start of the next frame. An unknown name is logged and changes nothing.
void Load(const std::string& name);
/// Null for an unknown name. A later load replaces this one.
std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
/// Raised with the new scene's name, after its nodes are created and before they start.
Event<const std::string&>& Loaded();

/// For the loop: moves a pending load on, and carries it out when it is due.
void AdvanceLoad();
/// For the loop: destroys every node, those kept across scenes too.
void Shutdown();

/// Sees shown nodes only.
Node* Find(std::string_view name);

template <class T>
std::vector<Ref<T>> FindAll(Hidden hidden = Hidden::Skip) {
    std::vector<Ref<T>> all;
    for (Node* root : Node::Roots()) {
        if (hidden == Hidden::Skip && !root->ActiveSelf()) continue;
        for (const Ref<T>& found : root->GetAllInChildren<T>(hidden)) all.push_back(found);
    }
    return all;
}

template <class T>
T* FindFirst(Hidden hidden = Hidden::Skip) {
    for (Node* root : Node::Roots()) {
        if (hidden == Hidden::Skip && !root->ActiveSelf()) continue;
        if (T* found = root->GetInChildren<T>(hidden)) return found;
    }
    return nullptr;
}

}  // namespace Scene
