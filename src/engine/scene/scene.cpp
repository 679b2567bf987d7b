/*
 * Holds the name of the current scene and at most one pending load, and swaps scenes when the loop
 * calls AdvanceLoad. Load and LoadInBackground only set the pending load; the old roots are
 * destroyed and the new scene is built in a later AdvanceLoad, in that order. Scene builders are
 * kept as Recipe assets, so a name has to be registered before it can be loaded.
 */
#include "engine/scene/scene.h"

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/time.h"

namespace Scene {
namespace {

constexpr float kHeldProgress = 0.9f;
constexpr float kProgressPerFrame = 0.15f;

struct Recipe {
    std::function<void()> build;
};

std::string current;
std::shared_ptr<SceneLoad> pending;

/// Until none is left, since a handler may make new roots as the old ones go.
void DestroyRoots(bool keptToo) {
    for (bool any = true; std::exchange(any, false);) {
        // A copy of the list, since destroying a root changes it. A root that went along with an
        // earlier one reads as null here.
        for (Node* root : std::vector<Ref<Node>>(Node::Roots().begin(), Node::Roots().end())) {
            if (!root || (root->KeptAcrossScenes() && !keptToo)) continue;
            root->DestroyNow();
            any = true;
        }
    }
}

template <class Test>
std::vector<Ref<Node>> Shown(Test test) {
    std::vector<Ref<Node>> found;
    for (Node* root : Node::Roots()) {
        root->Visit(
            [&](Node& node) {
                if (node.ActiveInHierarchy() && test(node)) found.emplace_back(node);
            },
            Hidden::Skip);
    }
    return found;
}

Node* First(const std::vector<Ref<Node>>& nodes) {
    return nodes.empty() ? nullptr : nodes.front().Get();
}

}  // namespace

void Register(const std::string& name, std::function<void()> build) {
    Assets::Register<Recipe>(name, [build = std::move(build)] { return Recipe{build}; });
}

bool Exists(const std::string& name) {
    return Assets::Load<Recipe>(name) != nullptr;
}

std::vector<std::string> Names() {
    return Assets::Names<Recipe>();
}

const std::string& Name() {
    return current;
}

void Load(const std::string& name) {
    // Starting at the held value skips the gradual progress, so the next AdvanceLoad carries the
    // load out.
    if (const auto load = LoadInBackground(name)) load->progress = kHeldProgress;
}

std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("There is no scene named \"{}\"", name);
        return nullptr;
    }
    // A load that is replaced here keeps its last progress and never becomes done.
    return pending = std::make_shared<SceneLoad>(SceneLoad{name});
}

Event<const std::string&>& Loaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

void AdvanceLoad() {
    if (!pending) return;
    if (pending->progress < kHeldProgress || !pending->allowActivation) {
        // From 0 this takes six calls to reach 0.9, and the seventh activates the scene if that is
        // allowed.
        pending->progress = std::min(pending->progress + kProgressPerFrame, kHeldProgress);
        return;
    }
    // Emptied first, so that a load requested while nodes are destroyed or built stays pending for
    // a later call.
    const auto load = std::exchange(pending, nullptr);
    DestroyRoots(false);
    current = load->name;
    // Set before the build, so SinceSceneLoad() already counts from the new scene inside it.
    Time::TheClock().sceneLoaded = Time::TheClock().game;
    Faults::Guard(typeid(Recipe), Assets::Require<Recipe>(current)->build);
    load->progress = 1;
    load->done = true;
    Faults::Guard(typeid(SceneLoad), [] { Loaded()(current); });
}

void Shutdown() {
    // Nodes of the scene go first, while those kept across scenes still exist.
    DestroyRoots(false);
    DestroyRoots(true);
    current.clear();
    pending.reset();
    Loaded().Clear();
}

Node* Find(std::string_view name) {
    return First(Shown([&](const Node& node) { return node.name == name; }));
}

}  // namespace Scene
