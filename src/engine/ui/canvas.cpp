/*
 * Paints the live canvases, lowest first, into the frame's one picture. PaintScreen moves the last
 * frame's picture into a Painter, which goes through the elements that a canvas's LayOut returns.
 * Stack gives the order that both painting and BehindModal rely on.
 */
#include "engine/ui/canvas.h"

#include "engine/core/faults.h"
#include "engine/render/screen.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace ui {
namespace {

void PaintElement(Painter& painter, const Element& element, const Canvas& canvas) {
    const Element::Placement& placed = element.placed;
    if (element.graphics.empty() || placed.alpha <= 0) return;
    if (!placed.clip.Overlaps(placed.Bounds())) return;
    painter.Enter(placed, canvas.Scale(), &element);
    for (Graphic* graphic : element.graphics) {
        if (!graphic || !graphic->Enabled()) continue;
        Faults::Guard(typeid(*graphic), [&] { graphic->Paint(painter, {{}, placed.size}); });
    }
}

ScreenPicture PaintCanvases(ScreenPicture spare) {
    Painter painter(std::move(spare));
    for (Canvas* canvas : Canvas::Stack()) {
        for (const Element* element : canvas->LayOut()) PaintElement(painter, *element, *canvas);
    }
    return painter.TakePicture();
}

}  // namespace

Canvas::Canvas() : element(node.GetOrAdd<Element>()) {
    element.canvas = this;
}

float Canvas::Scale() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const Vec2 ratio = Vec2(Screen::Size()) / referenceSize;
    // The smaller ratio keeps the whole reference in view: on 1920x1200, 1280x720 gives 1.5 and
    // 1.67, so 1.5.
    return std::min(ratio.x, ratio.y);
}

bool Canvas::BehindModal() const {
    const std::vector<Canvas*> stack = Stack();
    const auto self = std::ranges::find(stack, this);
    return self != stack.end() && std::any_of(self + 1, stack.end(), [](const Canvas* above) { return above->modal; });
}

std::vector<Canvas*> Canvas::Stack() {
    std::vector<Canvas*> stack = All();
    // The sort must be stable, so that equal orders keep the sequence All gives them.
    std::ranges::stable_sort(stack, {}, &Canvas::order);
    return stack;
}

const ScreenPicture& PaintScreen() {
    // Kept for the next frame to paint into, and never destroyed, since it may hold what the renderer uploaded.
    static auto* picture = new ScreenPicture;
    *picture = PaintCanvases(std::move(*picture));
    // Glyphs that found no room came out blank, and emptying the atlas outdates the places of the
    // rest, so the frame is painted again.
    if (RecycleGlyphAtlas()) *picture = PaintCanvases(std::move(*picture));
    return *picture;
}

}  // namespace ui
