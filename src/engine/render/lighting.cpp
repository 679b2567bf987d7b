#include "engine/render/lighting.h"

#include "engine/scene/node.h"

namespace {

/// The lighting lives on a node, and so goes with its scene.
struct SceneLighting : Component {
    Lighting lighting;
};

}  // namespace

Lighting& Lighting::Current() {
    static Ref<SceneLighting> current;
    if (!current) current = Node::Create("Lighting").Add<SceneLighting>();
    return current->lighting;
}
