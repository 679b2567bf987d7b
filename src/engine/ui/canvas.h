#pragma once

#include "engine/scene/listed.h"
#include "engine/ui/element.h"

namespace ui {

/// The root of a tree of elements, as large as the screen. One under another canvas is a root all the same, and is
/// only shown and hidden with it: that is how windows and pop-ups get on top.
class Canvas : public Listed<Canvas> {
public:
    Canvas();

    Element& element;
    /// The canvas is scaled so that this just fits the screen. Zero makes a unit one pixel.
    Vec2 referenceSize{1280, 720};
    /// Higher ones lie on top; among equals, the one shown last.
    int order = 0;
    /// Nothing on the canvases below answers to fingers or keys, and driving keys are held back.
    bool modal = false;
    /// Arrows, Tab and the gamepad move a focus over its controls. Off for a HUD, where they drive.
    bool navigable = true;

    /// Pixels to a unit.
    float Scale() const;
    /// Sizes and places the shown elements, and returns them in drawing order.
    std::vector<Element*> LayOut();
    bool BehindModal() const;

    /// The live ones, lowest first.
    static std::vector<Canvas*> Stack();
};

}  // namespace ui
