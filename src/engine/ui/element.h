#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/node.h"

namespace ui {

class Canvas;
class Control;
class Graphic;

/// Places in a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// How an element places its children: by their anchors, left to right, top to bottom, or in equal columns.
enum class Layout { Anchors, Row, Column, Grid };
/// `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// The rectangle of a node under a `Canvas`, in the canvas's units with y up. Later nodes are drawn over earlier ones.
/// Layout never writes to the node: its local position, z rotation and scale act on top, about the pivot.
class Element : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    // ---- Its size
    Vec2 size;  ///< 0 on an axis fits the content.
    Vec2 minSize;
    Vec2 maxSize{kInfinity};
    float grow = 0;  ///< Its share of the room left in a row or column.

    // ---- Its place, unless a row, column or grid gives it one
    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;  ///< On an axis where the two differ, it stretches between them.
    Vec2 pivot = anchor::kCenter;
    Vec2 offset;                      ///< From the anchor to the pivot.
    Vec2 margin;                      ///< Kept free on both sides.
    bool floating = false;            ///< Takes no room in a row, column or grid, and is anchored to it instead.
    std::optional<Vec2> screenPlace;  ///< A pixel to put the pivot at, in place of all the above.
    bool keepOnScreen = false;        ///< Pushes a `screenPlace` in from the edges.

    // ---- Its children
    Layout layout = Layout::Anchors;
    Vec2 padding;
    float gap = 0;
    Align align = Align::Stretch;  ///< Across a row or column.
    Align justify = Align::Start;  ///< Along it. `Stretch` makes the children equally long, if they fit so.
    int columns = 0;               ///< Of a grid; 0 for as many as are `cellWidth` wide.
    float cellWidth = 160;
    bool scrolls = false;  ///< May be shorter than its content; see `ScrollView`.
    float scroll = 0;      ///< From the start of the content.

    // ---- Itself and everything under it
    float alpha = 1;
    float zoom = 1;  ///< A scale for effects, which leaves the node's own to the game.
    bool clips = false;
    bool interactable = true;
    bool takesPointer = true;  ///< If not, fingers pass through.

    /// Its own rectangle stops fingers, as a control's does.
    bool solid = false;

    /// Pins it to a place in its parent, `inset` inwards from there (right and up from a middle).
    void Pin(Vec2 place, Vec2 inset = {});
    /// Stretches it over its parent.
    void Fill(Vec2 inset = {});
    /// For a label over something in the world.
    void PlaceAt(Vec2 pixel) { screenPlace = pixel; }
    /// Counter-clockwise.
    void SetAngle(float degrees) { node.SetLocalEuler({0, 0, degrees}); }

    // These three lay the canvas out first, so they are always up to date. They are in pixels.
    Rect ScreenRect() const;
    Vec2 ScreenPosition() const;  ///< Of the pivot.
    float PixelsPerUnit() const;

    /// What the last layout made of it.
    struct Placement {
        Vec2 size;
        float overflow = 0;     ///< How far it can scroll.
        glm::mat3 toScreen{1};  ///< From its own space, where it spans 0..size.
        Rect clip;
        float alpha = 1;

        Vec2 ToScreen(Vec2 point) const { return Vec2(toScreen * Vec3(point, 1)); }
        Vec2 FromScreen(Vec2 pixel) const { return Vec2(glm::inverse(toScreen) * Vec3(pixel, 1)); }
        Rect Bounds() const;
        bool Contains(Vec2 pixel) const { return clip.Contains(pixel) && Rect{{}, size}.Contains(FromScreen(pixel)); }
    };
    Placement placed;

    /// The axis that a row or column runs and scrolls along.
    int MainAxis() const { return layout == Layout::Row ? 0 : 1; }

    // Those on the same node, which list themselves here.
    std::vector<Ref<Graphic>> graphics;
    Ref<Control> control;
    Ref<Canvas> canvas;
};

/// A new child with an `Element`.
Element& AddElement(Node& parent, std::string name);

}  // namespace ui
