// Sizes and places a canvas's elements. Widths are settled first, since a text's height depends on its width: for
// each axis, needs are summed up the tree and room is then shared out down it.
#include <span>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"

namespace ui {
namespace {

using Need = Graphic::Need;

constexpr float kLeastScrollLength = 96;
constexpr float kDisabledAlpha = 0.4f;
constexpr float kScreenEdgePixels = 8;

// A scratch tree, built anew for each layout. `need` is overwritten by the second axis, so
// measuring and arranging must be finished for one axis before the other begins.
struct Item {
    Element* element = nullptr;
    std::vector<Item> children;
    bool flows = false;  ///< Its parent's row, column or grid places it.
    Need need;           ///< On the axis in hand.
    Vec2 corner;         ///< The bottom left one, in the parent's space.
    Vec2 size;
    int columns = 1;
};

Item Gather(Element& element) {
    Item item{&element};
    for (Node* node : element.node.Children()) {
        Element* child = node->ActiveSelf() ? node->Get<Element>() : nullptr;
        // A nested canvas lays itself out. A node without an element ends the walk, so elements
        // below it are not placed.
        if (!child || child->canvas) continue;
        item.children.push_back(Gather(*child));
        item.children.back().flows = element.layout != Layout::Anchors && !child->floating && !child->screenPlace;
    }
    return item;
}

// The pointers lead into `item.children`, which must not be resized while they are in use; nothing
// adds to it after Gather.
std::vector<Item*> Flowing(Item& item) {
    std::vector<Item*> flowing;
    for (Item& child : item.children) {
        if (child.flows) flowing.push_back(&child);
    }
    return flowing;
}

float Gaps(const Element& element, size_t count) {
    // The test also keeps `count - 1` from wrapping round for an empty container. Three children
    // with a gap of 8 take 16.
    return count > 1 ? element.gap * static_cast<float>(count - 1) : 0;
}

Need Larger(Need a, Need b) {
    return {std::max(a.wanted, b.wanted), std::max(a.least, b.least)};
}

Need Largest(std::span<Item* const> items) {
    Need need;
    for (const Item* item : items) need = Larger(need, item->need);
    return need;
}

/// The cells of the grid's row that starts at `first`.
std::span<Item* const> GridRow(std::span<Item* const> cells, size_t first, int columns) {
    // The last row may be short: seven cells in three columns leave one for it.
    return cells.subspan(first, std::min<size_t>(columns, cells.size() - first));
}

Need GridNeed(Item& item, int axis) {
    const Element& grid = *item.element;
    const std::vector<Item*> cells = Flowing(item);
    if (axis == 0) {
        // The number of columns will follow from the room, so the grid asks for a single cell's
        // width here and ArrangeGrid decides how many fit.
        if (grid.columns <= 0) return {grid.cellWidth, grid.cellWidth};
        const Need cell = Largest(cells);
        const auto count = static_cast<float>(grid.columns);
        return {cell.wanted * count + Gaps(grid, grid.columns), cell.least * count + Gaps(grid, grid.columns)};
    }
    float height = 0;
    // `item.columns` was set when the widths were arranged, so the height cannot be asked for
    // before that.
    for (size_t first = 0; first < cells.size(); first += item.columns) {
        height += Largest(GridRow(cells, first, item.columns)).wanted + (first > 0 ? grid.gap : 0);
    }
    return {height, height};
}

Need ChildrenNeed(Item& item, int axis) {
    const Element& element = *item.element;
    if (element.layout == Layout::Grid) return GridNeed(item, axis);
    Need need;
    if (element.layout == Layout::Anchors) {
        for (const Item& child : item.children) {
            // Anchored children may overlap, so the largest counts and not the sum. An offset
            // either way adds to the need, as does the margin on both sides.
            const float around = std::abs(child.element->offset[axis]) + 2 * child.element->margin[axis];
            if (!child.element->screenPlace)
                need = Larger(need, {child.need.wanted + around, child.need.least + around});
        }
        return need;
    }
    const std::vector<Item*> flowing = Flowing(item);
    // Across the main axis the children lie side by side and the largest decides; along it their
    // needs and the gaps add up.
    if (axis != element.MainAxis()) return Largest(flowing);
    need.wanted = need.least = Gaps(element, flowing.size());
    for (const Item* child : flowing) need = {need.wanted + child->need.wanted, need.least + child->need.least};
    return need;
}

void Measure(Item& item, int axis) {
    for (Item& child : item.children) Measure(child, axis);
    const Element& element = *item.element;
    // A fixed length overrides contents, padding and limits. The children are still measured
    // first, as they need sizes of their own.
    if (element.size[axis] > 0) {
        item.need = {element.size[axis], element.size[axis]};
        return;
    }
    Need need = ChildrenNeed(item, axis);
    for (Graphic* graphic : element.graphics) {
        // On the height's turn `item.size.x` is the settled width. On the width's turn it is still
        // 0, so a graphic must not rely on it then.
        if (graphic) need = Larger(need, graphic->Measure(axis, item.size.x - 2 * element.padding.x));
    }
    // What scrolls can be squeezed to this length by its parent, however long its content is.
    if (element.scrolls && axis == element.MainAxis()) need.least = std::min(need.least, kLeastScrollLength);
    const auto finish = [&](float length) {
        return Clamp(length + 2 * element.padding[axis], element.minSize[axis], element.maxSize[axis]);
    };
    item.need = {finish(need.wanted), finish(need.least)};
}

/// How much of the spare room lies before what is aligned.
float Lead(Align align) {
    // Stretch counts as a half too, which centres an item that its maxSize keeps from filling the
    // room.
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

/// `distance` counts from the parent's left or top edge.
void PutAt(Item& child, const Item& parent, int axis, float distance) {
    // Heights are measured upwards, so a vertical distance from the top is turned round: in a
    // parent 100 high, a child of 20 at distance 10 has its corner at 70. The child's size must be
    // set before this.
    child.corner[axis] = axis == 0 ? distance : parent.size.y - distance - child.size.y;
}

void PutAcross(Item& child, const Item& parent, int axis, float start, float room) {
    const Align align = parent.element->align;
    const bool stretches = align == Align::Stretch && child.element->size[axis] <= 0;
    // Stretching ends at maxSize, and the least need wins over the room, even if the item then
    // sticks out. With a room of 200 and a maxSize of 120, a stretched item is 120 long and starts
    // 40 in.
    child.size[axis] =
        std::max(std::min(room, stretches ? child.element->maxSize[axis] : child.need.wanted), child.need.least);
    PutAt(child, parent, axis, start + (room - child.size[axis]) * Lead(align));
}

/// Takes up to `excess` from the items, each by how much it can give. Returns what is still too much.
float Shrink(std::span<Item* const> items, int axis, float excess, bool growersOnly) {
    const auto slack = [&](const Item& item) {
        return growersOnly && item.element->grow <= 0 ? 0 : item.size[axis] - item.need.least;
    };
    float total = 0;
    for (const Item* item : items) total += slack(*item);
    if (total <= 0 || excess <= 0) return excess;
    // For an excess of 20 and slacks of 30 and 10 the share is a half, so the items give 15 and 5.
    // Capped at 1, it does not push an item below its least need.
    const float share = std::min(excess / total, 1.0f);
    for (Item* item : items) item->size[axis] -= slack(*item) * share;
    return excess - total * share;
}

/// Returns the room that is left.
float Grow(std::span<Item* const> items, int axis, float spare) {
    float shares = 0;
    for (const Item* item : items) shares += item->element->grow;
    for (Item* item : items) {
        if (item->element->grow <= 0) continue;
        // Spare room and shares are both reduced as the loop goes, so what a capped item cannot
        // take passes to those after it. With 90 to spare and weights 1 and 2, a first item capped
        // at a gain of 10 leaves 80 for the second. Items already passed get no second turn.
        const float gain =
            std::min(spare * item->element->grow / shares, item->element->maxSize[axis] - item->size[axis]);
        item->size[axis] += gain;
        spare -= gain;
        shares -= item->element->grow;
    }
    return spare;
}

/// Fills the room with the items, and so returns none.
float Spread(std::span<Item* const> items, int axis, float room, float spare) {
    const auto count = static_cast<float>(items.size());
    // Three items that want 80, 90 and 100 in a room of 300 all get 100. If they want 40, 60 and
    // 150, equal parts would be too small for the last, so each keeps its own length and gains a
    // third of the spare 50.
    const bool fitEqually = Largest(items).wanted * count <= room;
    for (Item* item : items) item->size[axis] = fitEqually ? room / count : item->size[axis] + spare / count;
    return 0;
}

/// Notes how far the content overflows, and returns how far it is scrolled.
float Scrolled(Element& element, float overflow) {
    if (!element.scrolls) return 0;
    // Half a unit or less is taken for rounding and does not make the element scroll.
    element.placed.overflow = overflow > 0.5f ? overflow : 0;
    // The clamped value is written back, so an element whose content has become shorter does not
    // stay scrolled past its end.
    return element.scroll = Clamp(element.scroll, 0, element.placed.overflow);
}

void ArrangeAlong(Item& item, int axis, float room) {
    Element& element = *item.element;
    const std::vector<Item*> flowing = Flowing(item);
    float spare = room - Gaps(element, flowing.size());
    // Everyone starts at the wanted length, and `spare` ends up as what is left, negative if they
    // do not fit.
    for (Item* child : flowing) spare -= child->size[axis] = child->need.wanted;
    if (spare >= 0 && element.justify == Align::Stretch) {
        spare = Spread(flowing, axis, room - Gaps(element, flowing.size()), spare);
    } else if (spare >= 0) {
        spare = Grow(flowing, axis, spare);
    } else if (!element.scrolls || axis == 1) {
        // Growing items give way first, then all of them. What neither pass could save comes back
        // as negative spare. A sideways scroller skips this and keeps its items at full width.
        spare = -Shrink(flowing, axis, Shrink(flowing, axis, -spare, true), false);
    }
    // Positive spare room shifts the items by `justify`, while negative spare becomes the overflow
    // to scroll through.
    float distance = element.padding[axis] + std::max(spare, 0.0f) * Lead(element.justify) - Scrolled(element, -spare);
    for (Item* child : flowing) {
        PutAt(*child, item, axis, distance);
        distance += child->size[axis] + element.gap;
    }
}

void ArrangeGrid(Item& item, int axis, float room) {
    Element& grid = *item.element;
    const std::vector<Item*> cells = Flowing(item);
    if (axis == 0) {
        // The added gap makes up for the last column having none after it: a room of 320 with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3. At 400 there are still three, and the
        // pitch widens to share out the rest.
        item.columns =
            grid.columns > 0 ? grid.columns : std::max(FloorToInt((room + grid.gap) / (grid.cellWidth + grid.gap)), 1);
        const float pitch = (room + grid.gap) / static_cast<float>(item.columns);
        for (size_t i = 0; i < cells.size(); ++i) {
            PutAcross(*cells[i], item, 0, grid.padding.x + pitch * static_cast<float>(i % item.columns),
                      pitch - grid.gap);
        }
        return;
    }
    float distance = grid.padding.y - Scrolled(grid, GridNeed(item, 1).wanted - room);
    for (size_t first = 0; first < cells.size(); first += item.columns) {
        const std::span<Item* const> row = GridRow(cells, first, item.columns);
        // A row is as high as its tallest cell wants; the others are aligned within that.
        const float height = Largest(row).wanted;
        for (Item* cell : row) PutAcross(*cell, item, 1, distance, height);
        distance += height + grid.gap;
    }
}

void Anchor(Item& child, int axis, float start, float room) {
    const Element& element = *child.element;
    const float span = (element.anchorMax[axis] - element.anchorMin[axis]) * room;
    const float margin = element.margin[axis];
    start += element.anchorMin[axis] * room + element.offset[axis];
    // Anchors that lie apart stretch the element between them, and its pivot and need play no
    // part. Anchors at 0.25 and 0.75 in a room of 400 with a margin of 10 give a length of 180.
    if (span > 0) {
        child.size[axis] = std::max(span - 2 * margin, 0.0f);
        child.corner[axis] = start + margin;
        return;
    }
    // Pinned by the same point of itself as of its parent, it grows inwards and so can be kept
    // within the room. The least need still wins over that limit.
    const bool inside = !element.screenPlace && element.pivot[axis] == element.anchorMin[axis];
    const float limit = inside ? room - 2 * margin : kInfinity;
    child.size[axis] = std::max(std::min(child.need.wanted, limit), child.need.least);
    child.corner[axis] = start - element.pivot[axis] * child.size[axis];
}

// The item's own size on this axis must be settled already. Children get theirs before the
// recursion, which passes the same condition down.
void Arrange(Item& item, int axis) {
    const Element& element = *item.element;
    const float padding = element.padding[axis];
    const float room = item.size[axis] - 2 * padding;
    const bool along = element.layout != Layout::Anchors && axis == element.MainAxis();
    if (element.layout == Layout::Grid) {
        ArrangeGrid(item, axis, room);
    } else if (along) {
        ArrangeAlong(item, axis, room);
    }
    for (Item& child : item.children) {
        if (!child.flows) {
            // In a row, column or grid, a floating child is anchored to the whole box, padding
            // included.
            const float inset = element.layout == Layout::Anchors ? padding : 0;
            Anchor(child, axis, inset, item.size[axis] - 2 * inset);
        } else if (element.layout != Layout::Grid && !along) {
            PutAcross(child, item, axis, padding, room);
        }
        Arrange(child, axis);
    }
}

glm::mat3 ToParent(const Item& item) {
    const Element& element = *item.element;
    const Vec3 scale = element.node.LocalScale() * element.zoom;
    const Vec2 x = Vec2(element.node.LocalRotation() * kRight) * scale.x;
    const Vec2 y = Vec2(element.node.LocalRotation() * kUp) * scale.y;
    const Vec2 pivot = element.pivot * item.size;
    // Chosen so that scale and rotation leave the pivot in place. A 100 by 40 item at corner (0,
    // 0), with a central pivot and a zoom of 2, gets its origin at (-50, -20). Its neighbours are
    // not moved, since arranging knows nothing of scale.
    const Vec2 origin = item.corner + Vec2(element.node.LocalPosition()) + pivot - x * pivot.x - y * pivot.y;
    return {Vec3(x, 0), Vec3(y, 0), Vec3(origin, 1)};
}

void MoveToScreenPlace(Element& element) {
    Element::Placement& placed = element.placed;
    // Column 2 holds the translation, so adding to it moves the element until its pivot is at the
    // wanted screen place.
    placed.toScreen[2] += Vec3(*element.screenPlace - placed.ToScreen(element.pivot * placed.size), 0);
    if (!element.keepOnScreen) return;
    const Rect bounds = placed.Bounds();
    // At most one term per axis acts on an element that fits: a left edge at -12 is pushed by 20,
    // to 8 pixels from the screen's edge.
    const Vec2 push = glm::max(kScreenEdgePixels - bounds.min, 0.0f) +
                      glm::min(Vec2(Screen::Size()) - kScreenEdgePixels - bounds.max, 0.0f);
    placed.toScreen[2] += Vec3(push, 0);
}

void Place(const Item& item, const glm::mat3& toScreen, Rect clip, float alpha, std::vector<Element*>& order) {
    Element& element = *item.element;
    // A choice that can no longer be changed, such as a vote that has been cast, stays clear: it is the answer.
    const auto* button = dynamic_cast<const Button*>(element.control.Get());
    const bool chosen = button && button->selected;
    const bool faint = !chosen && (!element.interactable || (element.control && !element.control->interactable));
    Element::Placement& placed = element.placed;
    // The overflow is carried over because arranging has just written it there. Alpha multiplies
    // down the tree, so children of a faint element are faint as well.
    placed = {item.size, placed.overflow, toScreen, clip, alpha * element.alpha * (faint ? kDisabledAlpha : 1)};
    if (element.screenPlace) MoveToScreenPlace(element);
    // Parents come before their children, and this order is both that of drawing and the one in
    // which the keys look for controls.
    order.push_back(&element);
    // Narrowed after the element's own placement was stored, so it limits the children and not the
    // element itself.
    if (element.clips) clip = {glm::max(clip.min, placed.Bounds().min), glm::min(clip.max, placed.Bounds().max)};
    for (const Item& child : item.children) Place(child, placed.toScreen * ToParent(child), clip, placed.alpha, order);
}

}  // namespace

std::vector<Element*> Canvas::LayOut() {
    const Vec2 screen = Screen::Size();
    const float scale = Scale();
    Item root = Gather(element);
    // Layout works in canvas units and the root matrix turns them into pixels: a screen of 1920 by
    // 1080 at scale 1.5 is laid out as 1280 by 720.
    root.size = screen / scale;
    for (const int axis : {0, 1}) {
        Measure(root, axis);
        Arrange(root, axis);
    }
    std::vector<Element*> drawingOrder;
    Place(root, {scale, 0, 0, 0, scale, 0, 0, 0, 1}, {{}, screen}, 1, drawingOrder);
    return drawingOrder;
}

}  // namespace ui
