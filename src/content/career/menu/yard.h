// The menu's set: a garage in the hills, with a turntable in front of its door.
#pragma once

#include "engine/scene/node.h"

namespace career_menu {

struct Yard {
    /// Metres from the turntable back to where a vehicle stands inside the garage.
    static constexpr float kBayDepth = 11.5f;
    static constexpr float kDoorHeight = 3.5f;

    Ref<Node> root;  ///< On the floor, in the middle of the turntable; +z leads away from the garage.
    Ref<Node> door;  ///< Hangs from its top edge, and rolls up by being scaled in y.
};

/// Also builds the land around it, and sets the light.
Yard BuildYard();

}  // namespace career_menu
