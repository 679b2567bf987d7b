// What an element shows. One node may have several, drawn in the order they were added.
#pragma once

#include "engine/ui/element.h"
#include "engine/ui/typesetting.h"

namespace ui {

class Painter;

class Graphic : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Graphic();

    Element& element;
    Color color;

    /// The length it would like on an axis, and the least it can do with.
    struct Need {
        float wanted = 0;
        float least = 0;
    };
    /// `width` is known by the time the height is asked for.
    virtual Need Measure(int /*axis*/, float /*width*/) { return {}; }
    virtual void Paint(Painter& painter, const Rect& box) = 0;
};

class Text : public Graphic {
public:
    std::string text;  ///< UTF-8.
    TextStyle style;
    Vec2 align = anchor::kMidLeft;
    /// Without wrapping, a line that is too long is set smaller, and in the end shortened.
    bool wraps = true;
    float outline = 0;
    Color outlineColor = kBlack;

    /// As it reads on the screen.
    std::string Plain() const { return style.rich ? PlainText(text) : text; }
    /// As it is set in a box of that width.
    const TextBlock& Block(float width);

    /// Where its letters lay in the last layout, in the element's space.
    Rect Extent();

    Need Measure(int axis, float width) override;
    void Paint(Painter& painter, const Rect& box) override;

private:
    void Refresh();

    std::string setText_;
    TextBlock natural_;
    TextBlock fitted_;
    float fittedWidth_ = -1;
};

/// A symbol of the icon font, such as "car" or "chevron-left".
class Icon : public Graphic {
public:
    std::string name;
    float size = 24;

    Need Measure(int, float) override { return {size, size}; }
    void Paint(Painter& painter, const Rect& box) override;
};

/// A rounded box of colour, or a picture tinted by it.
class Image : public Graphic {
public:
    enum class Fill { Rightwards, Upwards, Radial };
    /// What a picture does in a box of another shape.
    enum class Fit { Stretch, Contain, Cover };

    TexturePtr texture;               ///< Any, a camera's target too.
    std::optional<Color> blankColor;  ///< In place of `color` while there is no picture.
    Fit fit = Fit::Stretch;
    float slice = 0;  ///< A border of this many texels keeps its size when the picture stretches.

    Fill fill = Fill::Rightwards;
    float fillAmount = 1;
    // A radial fill runs clockwise, in degrees from straight up.
    float arcStart = 0;
    float arcSweep = 360;
    float arcWidth = kInfinity;

    float radius = 0;  ///< Of the corners; a large one makes a pill or a disc.
    float border = 0;
    Color borderColor = kClear;
    float shadow = 0;     ///< How far it reaches.
    Color bottomTint;     ///< Multiplies the colour towards the bottom edge.
    float highlight = 0;  ///< Towards white, or below 0 towards black.

    void Paint(Painter& painter, const Rect& box) override;
};

/// Whatever a function paints, anew for each picture: dials, maps, diagrams.
class Drawing : public Graphic {
public:
    std::function<void(Painter&, const Rect& box)> paint;

    void Paint(Painter& painter, const Rect& box) override {
        if (paint) paint(painter, box);
    }
};

/// A drawing in screen pixels, on a canvas of its own under `owner`, for labels and rectangles without nodes.
Drawing& DrawOverScreen(Node& owner, int canvasOrder, std::function<void(Painter&, const Rect& screen)> paint);

/// Curves over a grid. `color` is that of the grid's labels.
class Chart : public Graphic {
public:
    struct Series {
        std::string name;
        Color color;
        std::vector<Vec2> points;  ///< By rising x.
    };

    std::vector<Series> series;
    Rect range{{0, 0}, {1, 1}};  ///< The values at the corners.

    void Paint(Painter& painter, const Rect& box) override;
};

/// Coins or confetti thrown from the middle of the element. Runs in real time.
class ParticleBurst : public Graphic {
public:
    int count = 32;
    float size = 20;
    float speed = 520;
    float lifetime = 1.4f;
    float gravity = 900;
    std::vector<Color> colors;  ///< Taken in turn; `color` if there are none.
    bool round = true;          ///< Discs, or else slips of paper.
    Ref<Element> attractor;     ///< If set, they end up there instead of falling.
    bool playWhenShown = false;

    void Play();
    bool Playing() const;

    void OnEnable() override;
    void Paint(Painter& painter, const Rect& box) override;

private:
    /// How far one has dropped at that age.
    float Fall(float age) const;
    void PaintSlip(Painter& painter, Vec2 center, int index, float age, float flown, Color tint) const;

    float startTime_ = -kInfinity;
};

}  // namespace ui
