#include "engine/ui/canvas.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/faults.h"
#include "engine/render/screen.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace ui {
namespace {

/// What each element was painted from: in the last painting, and in those that the renderer keeps.
std::unordered_map<const void*, std::string> painted;
std::unordered_map<const void*, std::string> kept;

template <class Value>
void Add(std::string& bytes, const Value& value) {
    static_assert(std::is_standard_layout_v<Value>);  // Numbers, enumerations and flags, or plain groups of them.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Add(std::string& bytes, const std::string& text) {
    Add(bytes, text.size());
    bytes += text;
}

// A field added to one of these kinds must be added to what it is painted from below, or a change to it would not
// show. Their sizes stand guard.
static_assert(sizeof(Image) == 176 && sizeof(Text) == 264 && sizeof(Icon) == 104,
              "An element's kind changed: add what it is painted from to its inputs below, then its size here.");

void AddImage(std::string& bytes, const Image& image) {
    Add(bytes, image.blankColor.has_value());
    Add(bytes, image.blankColor.value_or(kClear));
    Add(bytes, image.fit);
    Add(bytes, image.slice);
    Add(bytes, image.fill);
    for (const float number : {image.fillAmount, image.arcStart, image.arcSweep, image.arcWidth, image.radius,
                               image.border, image.shadow, image.highlight}) {
        Add(bytes, number);
    }
    Add(bytes, image.borderColor);
    Add(bytes, image.bottomTint);
}

void AddText(std::string& bytes, const Text& text) {
    Add(bytes, text.text);
    Add(bytes, text.style.font);
    Add(bytes, text.style.size);
    Add(bytes, text.style.rich);
    Add(bytes, text.align);
    Add(bytes, text.wraps);
    Add(bytes, text.outline);
    Add(bytes, text.outlineColor);
}

/// Everything that an element's shapes are painted from, as bytes; nothing if one of its graphics could paint other
/// shapes from the same fields, as a drawing or a picture can.
std::optional<std::string> Inputs(const Element& element, const Canvas& canvas) {
    const Element::Placement& placed = element.placed;
    std::string bytes;
    Add(bytes, placed.size);
    Add(bytes, placed.toScreen);
    Add(bytes, placed.clip);
    Add(bytes, placed.alpha);
    Add(bytes, canvas.Scale());
    Add(bytes, element.padding);
    for (const Graphic* graphic : element.graphics) {
        Add(bytes, reinterpret_cast<uintptr_t>(graphic));
        if (!graphic) continue;
        Add(bytes, graphic->Enabled());
        Add(bytes, graphic->color);
        const std::type_info& type = typeid(*graphic);
        if (type == typeid(Image) && !static_cast<const Image*>(graphic)->texture) {
            AddImage(bytes, *static_cast<const Image*>(graphic));
        } else if (type == typeid(Text)) {
            AddText(bytes, *static_cast<const Text*>(graphic));
        } else if (type == typeid(Icon)) {
            Add(bytes, static_cast<const Icon*>(graphic)->name);
            Add(bytes, static_cast<const Icon*>(graphic)->size);
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

/// Whether the element is painted from the same as when the renderer kept its painting.
bool AsBefore(const Element& element, const Canvas& canvas) {
    std::optional<std::string> inputs = Inputs(element, canvas);
    if (!inputs) return false;
    const auto found = kept.find(&element);
    const bool same = found != kept.end() && found->second == *inputs;
    painted[&element] = std::move(*inputs);
    return same;
}

void PaintElement(Painter& painter, const Element& element, const Canvas& canvas) {
    const Element::Placement& placed = element.placed;
    if (element.graphics.empty() || placed.alpha <= 0) return;
    if (!placed.clip.Overlaps(placed.Bounds())) return;
    if (AsBefore(element, canvas)) return painter.AsBefore(&element);
    painter.Enter(placed, canvas.Scale(), &element);
    for (Graphic* graphic : element.graphics) {
        if (!graphic || !graphic->Enabled()) continue;
        Faults::Guard(typeid(*graphic), [&] { graphic->Paint(painter, {{}, placed.size}); });
    }
}

ScreenPicture PaintCanvases() {
    painted.clear();
    Painter painter;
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
    return std::min(ratio.x, ratio.y);
}

bool Canvas::BehindModal() const {
    const std::vector<Canvas*> stack = Stack();
    const auto self = std::ranges::find(stack, this);
    return self != stack.end() && std::any_of(self + 1, stack.end(), [](const Canvas* above) { return above->modal; });
}

std::vector<Canvas*> Canvas::Stack() {
    std::vector<Canvas*> stack = All();
    std::ranges::stable_sort(stack, {}, &Canvas::order);
    return stack;
}

void KeepPaintings(const std::vector<const void*>& owners) {
    std::unordered_map<const void*, std::string> now;
    for (const void* owner : owners) {
        if (const auto found = painted.find(owner); found != painted.end()) now[owner] = std::move(found->second);
    }
    kept = std::move(now);
}

ScreenPicture PaintScreen() {
    ScreenPicture picture = PaintCanvases();
    if (RecycleGlyphAtlas()) return PaintCanvases();
    return picture;
}

}  // namespace ui
