#pragma once

#include <functional>

#include "engine/scene/assets.h"
#include "engine/scene/node.h"

/// A recipe for a node tree. `build` fills a dormant root that stands at the origin without a parent.
struct Template {
    std::string name;  ///< What the root is called.
    std::function<void(Node& root)> build;
};
using TemplatePtr = std::shared_ptr<const Template>;

TemplatePtr MakeTemplate(std::string name, std::function<void(Node&)> build);
/// Makes it loadable as `Assets::Load<Template>(path)`. The root is named by what follows the last "/".
void RegisterTemplate(const std::string& path, std::function<void(Node&)> build);

/// Builds a copy and wakes it. The pose that the template gave its root becomes local to `parent`. Throws on null.
Node& Instantiate(const TemplatePtr& source, Node* parent = nullptr);
/// The same, at a pose in the world.
Node& Instantiate(const TemplatePtr& source, const Pose& pose, Node* parent = nullptr);

inline Node& Instantiate(const std::string& path, Node* parent = nullptr) {
    return Instantiate(Assets::Require<Template>(path), parent);
}
inline Node& Instantiate(const std::string& path, const Pose& pose, Node* parent = nullptr) {
    return Instantiate(Assets::Require<Template>(path), pose, parent);
}
