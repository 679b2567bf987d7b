#pragma once

#include "engine/scene/node.h"

/// The one `T` of the current scene. It is made on first use, and goes with the scene.
template <class T>
T& SceneState() {
    struct Holder : Component {
        T state;
    };
    static Ref<Holder> holder;
    if (!holder) holder = Node::Create("SceneState").Add<Holder>();
    return holder->state;
}
