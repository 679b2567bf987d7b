/*
 * Sets the anchors of elements and measures them on the screen. The measuring methods first lay
 * out the canvas found above the element, then read the placement this leaves in it; without a
 * canvas they read the placement as it stands.
 */
#include "engine/ui/element.h"

#include "engine/ui/canvas.h"

namespace ui {
namespace {

const Element::Placement& FreshPlacement(const Element& element) {
    if (auto* canvas = element.node.GetInParents<Canvas>()) canvas->LayOut();
    return element.placed;
}

}  // namespace

void Element::Pin(Vec2 place, Vec2 inset) {
    anchorMin = anchorMax = pivot = place;
    // Turns inwards into a sign: place {1, 0} with inset {10, 10} gives offset {-10, 10}.
    offset = {place.x == 1 ? -inset.x : inset.x, place.y == 1 ? -inset.y : inset.y};
    floating = true;
}

void Element::Fill(Vec2 inset) {
    // Pin resets pivot and offset and makes it floating; the anchors must be spread after it.
    Pin(anchor::kCenter);
    anchorMin = anchor::kBottomLeft;
    anchorMax = anchor::kTopRight;
    margin = inset;
}

Rect Element::ScreenRect() const {
    return FreshPlacement(*this).Bounds();
}

Vec2 Element::ScreenPosition() const {
    const Placement& placement = FreshPlacement(*this);
    return placement.ToScreen(pivot * placement.size);
}

float Element::PixelsPerUnit() const {
    // The length of the first column is the scale along x, whatever the rotation.
    return Length(FreshPlacement(*this).toScreen[0]);
}

Rect Element::Placement::Bounds() const {
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    // A rotated rectangle may reach furthest at a different corner on each side, so all four are
    // tried.
    for (const Vec2& corner : {Vec2(), Vec2(size.x, 0), Vec2(0, size.y), size}) {
        bounds = {glm::min(bounds.min, ToScreen(corner)), glm::max(bounds.max, ToScreen(corner))};
    }
    return bounds;
}

Element& AddElement(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Element>();
}

}  // namespace ui
