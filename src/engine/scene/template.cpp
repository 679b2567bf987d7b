/*
 * Turns a build function into a node tree: the root is created, filled by the build, and only then
 * given its parent and, if asked, a world pose.
 */
#include "engine/scene/template.h"

TemplatePtr MakeTemplate(std::string name, std::function<void(Node&)> build) {
    return std::make_shared<Template>(Template{std::move(name), std::move(build)});
}

void RegisterTemplate(const std::string& path, std::function<void(Node&)> build) {
    // "props/crate" gives "crate"; without a slash, rfind's npos plus 1 wraps to 0 and the whole
    // path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    Assets::Register<Template>(path, [name, build = std::move(build)] { return Template{name, build}; });
}

Node& Instantiate(const TemplatePtr& source, Node* parent) {
    if (!source) throw std::logic_error("instantiated an empty template");
    const Assembly assembly;
    Node& root = Node::Create(source->name);
    root.origin = source;
    try {
        source->build(root);
    } catch (...) {
        // Removes the half-built tree before the error goes on.
        root.DestroyNow();
        throw;
    }
    root.SetParent(parent, Keep::LocalPose);
    return root;
}

Node& Instantiate(const TemplatePtr& source, const Pose& pose, Node* parent) {
    // Held around the inner call as well, so the assembly is still open when the pose is set.
    const Assembly assembly;
    Node& root = Instantiate(source, parent);
    root.SetWorldPose(pose);
    return root;
}
