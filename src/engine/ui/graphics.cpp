/*
 * Each graphic registers itself with its node's element, which then asks it for its needs through
 * Measure during layout and has it drawn through Paint. Text sits between the two: measuring,
 * finding its extent and painting all go through Block, which caches one unbounded setting and one
 * fitted to the last width asked for. Images turn their fit, fill and slice settings into a box
 * and a range of texture coordinates before they hand shapes to the painter. DrawOverScreen gives
 * a painting function a canvas of its own.
 */
#include "engine/ui/graphics.h"

#include <array>

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace ui {
namespace {

constexpr float kSmallestTextShare = 0.75f;
constexpr float kNarrowestText = 5;  ///< In font sizes.
constexpr Color kShadowColor{0, 0, 0, 0.34f};

/// The part of a rectangle between two places in it.
Rect Part(const Rect& whole, Vec2 from, Vec2 to) {
    return {whole.min + whole.Size() * from, whole.min + whole.Size() * to};
}

Rect Middle(const Rect& whole, Vec2 share) {
    return Rect::Around(whole.Center(), whole.Size() * share);
}

// Contain shrinks the box, Cover narrows the texture range. A 100 by 100 picture in a 200 by 100
// box has a stretch of (2, 1): Contain halves the box's width, while Cover shows the middle half
// of the picture's height.
void FitPicture(Image::Fit fit, Rect& box, Brush& brush) {
    const Vec2 stretch = box.Size() / Vec2(brush.texture->Size());
    if (fit == Image::Fit::Contain) box = Middle(box, std::min(stretch.x, stretch.y) / stretch);
    if (fit == Image::Fit::Cover) brush.uv = Middle(brush.uv, stretch / std::max(stretch.x, stretch.y));
}

void PaintSliced(Painter& painter, const Rect& box, Brush brush, float slice) {
    // Limited to half the box, so that in a small one the opposite borders meet instead of
    // crossing.
    const Vec2 border = glm::min(Vec2(slice), box.Size() / 2.0f);
    const Vec2 uvBorder = slice / Vec2(brush.texture->Size());
    const std::array cuts{box.min, box.min + border, box.max - border, box.max};
    const std::array uvCuts{Vec2(0), uvBorder, 1.0f - uvBorder, Vec2(1)};
    ForEachCell({{0, 0}, {3, 3}}, [&](int x, int y) {
        brush.uv = {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}};
        painter.Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, brush);
    });
}

}  // namespace

Graphic::Graphic() : element(node.GetOrAdd<Element>()) {
    element.graphics.emplace_back(this);
}

void Text::Refresh() {
    if (!natural_.lines.empty() && setText_ == text && natural_.style == style) return;
    setText_ = text;
    natural_ = Typeset(text, style);
    // Block clamps widths to 0 or more, so -1 matches none and the fitted setting is made anew.
    fittedWidth_ = -1;
}

const TextBlock& Text::Block(float width) {
    Refresh();
    width = std::max(width, 0.0f);
    if (natural_.Size().x <= width) return natural_;
    // The exchange stores the new width and compares the old one, so asking again for the same
    // width costs no typesetting.
    if (std::exchange(fittedWidth_, width) == width) return fitted_;
    if (wraps) return fitted_ = Typeset(text, style, width);
    TextStyle smaller = style;
    smaller.size *= std::max(width / natural_.Size().x, kSmallestTextShare);
    fitted_ = Typeset(text, smaller);
    fitted_.Shorten(width);
    return fitted_;
}

Graphic::Need Text::Measure(int axis, float width) {
    if (axis == 1) {
        // An unwrapped line reports its natural height, even if it will later be set smaller to
        // fit its width.
        const float height = Block(wraps ? width : kInfinity).Size().y;
        return {height, height};
    }
    // Rounded up with a little to spare, so that a box of the wanted width still takes the natural
    // setting and does not wrap it.
    const float natural = std::ceil(Block(kInfinity).Size().x + 0.1f);
    return {natural, std::min(natural, kNarrowestText * style.size)};
}

Rect Text::Extent() {
    const Vec2 room = element.placed.size - 2.0f * element.padding;
    const Vec2 size = Block(room.x).Size();
    return Rect::At(element.padding + (room - size) * align, size);
}

void Text::Paint(Painter& painter, const Rect& box) {
    if (color.a <= 0) return;
    const Rect inner{box.min + element.padding, box.max - element.padding};
    const TextBlock& block = Block(inner.Size().x);
    // Goes under the letters, and takes on the text's alpha so that both fade together.
    if (outline > 0) painter.Write(block, inner, align, outlineColor * kWhite.WithAlpha(color.a), outline);
    painter.Write(block, inner, align, color);
}

void Icon::Paint(Painter& painter, const Rect& box) {
    if (!name.empty()) painter.Icon(name, box.Center(), size, color);
}

void Image::Paint(Painter& painter, const Rect& whole) {
    if (whole.Size().x <= 0 || whole.Size().y <= 0) return;
    const Color base = texture ? color : blankColor.value_or(color);
    const Color towards = highlight > 0 ? kWhite : kBlack;
    // The target has an alpha of at least 0.8, so a highlight shows even on a transparent colour.
    const Color top = Lerp(base, towards.WithAlpha(std::max(base.a, 0.8f)), std::abs(highlight));
    Brush brush(top, top * bottomTint);
    brush.texture = texture.get();
    Rect box = whole;
    // May shrink the box, so the shadow, fill and frame below follow the picture and not the
    // element.
    if (texture) FitPicture(fit, box, brush);
    if (shadow > 0) painter.Shadow(box, kShadowColor * kWhite.WithAlpha(color.a), shadow, radius);

    const float amount = Clamp01(fillAmount);
    const Vec2 reach = fill == Fill::Upwards ? Vec2(1, amount) : Vec2(amount, 1);
    if (fill == Fill::Radial) {
        const float outer = std::min(box.Size().x, box.Size().y) / 2;
        painter.Arc(box.Center(), outer, arcWidth, arcStart, arcStart + arcSweep * amount, brush);
    } else if (texture && slice > 0) {
        if (amount > 0) PaintSliced(painter, Part(box, {}, reach), brush, slice);
    } else {
        // Texture range and box are cut by the same share, so a partial fill uncovers the picture
        // without squeezing it.
        brush.uv = Part(brush.uv, {}, reach);
        painter.Box(Part(box, {}, reach), brush, radius);
    }
    painter.Frame(box, borderColor, border, radius);
}

Drawing& DrawOverScreen(Node& owner, int canvasOrder, std::function<void(Painter&, const Rect&)> paint) {
    Canvas& canvas = owner.AddChild("Drawing").Add<Canvas>();
    canvas.referenceSize = {};
    canvas.order = canvasOrder;
    return canvas.node.Add<Drawing>([&](Drawing& drawing) { drawing.paint = std::move(paint); });
}

}  // namespace ui
