#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace ui {
class Image;
}

/// The parts of a career level's screen that show its fuel. The bar's fill is the fuel that is left.
struct FuelGauge {
    Ref<ui::Image> FuelFillerBar;
    Ref<ui::Image> FuelIcon;  ///< An `Animator` on its node runs while fuel is low.
    Ref<Node> FuelWarning;
    std::function<void()> levelFail;
};
