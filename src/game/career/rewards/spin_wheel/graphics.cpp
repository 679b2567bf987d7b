// Draws a wheel from its slices. They follow each other against the way it turns, so the pointer meets them in order.
#include "engine/ui/graphics.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "game/career/rewards/spin_wheel.h"

namespace {

constexpr float kDiameter = 470;
// One short of the spokes' radius of 235, so a space ends just inside the edge of the slices.
constexpr float kSpaceLength = 234;
constexpr float kPinSize = 30;
// The pins stand outside the slices: a pin of 30 centred at 255 covers 240 to 270, while the
// radius is 235.
constexpr float kPinDistance = 255;

/// A node at the hub, turned so that what stands above it lies at that angle on the wheel.
Node& AddSpoke(Node& group, const char* kind, int index, float angle) {
    ui::Element& spoke = ui::AddElement(group, fmt::format("{} {}", kind, index));
    // The spoke spans the whole wheel, so turning it about its middle carries its parts round the
    // hub.
    spoke.size = Vec2(kDiameter);
    spoke.SetAngle(angle);
    return spoke.node;
}

ui::Element& AddPart(Node& spoke, std::string name, Vec2 size, float distance) {
    ui::Element& part = ui::AddElement(spoke, std::move(name));
    part.size = size;
    // The offset is in the spoke's own frame, so a part needs only its distance from the hub; the
    // spoke's angle does the rest.
    part.offset = {0, distance};
    return part;
}

Color RandomColor() {
    // Components of a point in the unit sphere lie between -1 and 1, so each channel falls between
    // 0.15 and 0.95, and the colour is opaque.
    return Color::From(Vec4(Random::Shared().InsideUnitSphere() * 0.4f + 0.55f, 1));
}

}  // namespace

void SpinWheelManager::AddSlice(SpinItem item) {
    items.push_back(std::move(item));
    AutoGenerateSpin();
}

void SpinWheelManager::RemoveSlice(int index) {
    if (index < 0 || index >= std::ssize(items)) return;
    items.erase(items.begin() + index);
    AutoGenerateSpin();
}

void SpinWheelManager::TestAddRandomSlice() {
    SpinItem item{.text = fmt::format("test{}", Random::Shared().Int(0, 1000)), .color = RandomColor()};
    // An icon is borrowed from an item already there. The draw serves directly as an index, so it
    // relies on an exclusive upper bound, and an empty list has to be passed over.
    if (!items.empty()) item.icon = items[Random::Shared().Int(0, int(items.size()))].icon;
    AddSlice(std::move(item));
}

void SpinWheelManager::AutoGenerateSpin() {
    rotationSpin = 0;
    wheel->SetLocalEuler({});
    // The wheel is already back at angle zero here, even if the items are refused; the earlier
    // drawing then stays.
    if (!PrepareItems()) return;
    // The three generators only append to this parent, so the old drawing has to go first or
    // wheels would pile up.
    autoGenerateParent->DestroyChildren();
    GenerateSlices();
    GenerateSpacesAndPins();
    GenerateItems();
}

bool SpinWheelManager::PrepareItems() {
    const bool negative = std::ranges::any_of(items, [](const SpinItem& item) { return item.chance < 0; });
    // A negative chance would make the running sum in SliceForDraw fall, and slices would lose
    // their share of the draws.
    if (items.size() < 3 || negative) {
        Log::Error("{}", items.size() < 3 ? "Minimum Items Count Is 3." : "Items chance can't be negative.");
        return false;
    }
    // Decided before the loop starts changing chances. Left at zero, they would total zero and
    // SliceForDraw would return slice 0 for every draw; set to 1, they make all slices equally
    // likely.
    const bool unweighted = std::ranges::all_of(items, [](const SpinItem& item) { return item.chance == 0; });
    for (SpinItem& item : items) {
        if (unweighted) item.chance = 1;
        // A colour with zero alpha would draw an invisible slice. With randomColor the item's
        // colour is not used, so it is left alone.
        if (!randomColor && item.color.a == 0) item.color.a = 1;
    }
    return true;
}

void SpinWheelManager::GenerateSlices() const {
    Node& slices = ui::AddElement(*autoGenerateParent, "slices").node;
    for (int i = 0; i < std::ssize(items); ++i) {
        auto& slice = AddSpoke(slices, "slice", i, Direction() * float(i) * ItemDegree()).Add<ui::Image>();
        slice.color = randomColor ? RandomColor() : items[i].color;
        slice.fill = ui::Image::Fill::Radial;
        slice.fillAmount = 1 / float(items.size());
        // The arc shifts by one whole slice between the two directions, so that it covers the
        // stretch whose middle GenerateItems uses for text and icon.
        slice.arcStart = reverseWheelRotation ? 0 : -ItemDegree();
    }
}

void SpinWheelManager::GenerateSpacesAndPins() const {
    Node& spaces = ui::AddElement(*autoGenerateParent, "spaces").node;
    Node& pins = ui::AddElement(*autoGenerateParent, "pins").node;
    for (int i = 0; i < std::ssize(items); ++i) {
        // No Direction() is needed: the boundaries fall on the same angles either way round. With
        // eight slices these are the multiples of 45 degrees.
        const float angle = float(i) * ItemDegree();
        if (hasItemSpace) {
            Node& spoke = AddSpoke(spaces, "space", i, angle);
            // Centred at half its length, the strip runs from the hub outwards.
            AddPart(spoke, "image", {spaceSize, kSpaceLength}, kSpaceLength / 2).node.Add<ui::Image>().color =
                spaceColor;
        }
        auto& pin =
            AddPart(AddSpoke(pins, "pin", i, angle), "image", Vec2(kPinSize), kPinDistance).node.Add<ui::Image>();
        pin.color = pinColor;
        pin.radius = kPinSize;
        pin.border = kPinSize / 5;
        pin.borderColor = pinColor.Shade(0.55f);
    }
}

void SpinWheelManager::GenerateItems() const {
    Node& group = ui::AddElement(*autoGenerateParent, "items").node;
    for (int i = 0; i < std::ssize(items); ++i) {
        // The half puts the item in the middle of its slice: item 2 of eight lies 2.5 * 45 = 112.5
        // degrees round. Spin() aims at the same middle, so the two must change together.
        Node& item = AddSpoke(group, "item", i, Direction() * (float(i) + 0.5f) * ItemDegree());
        if (generateItemsText) {
            ui::Element& place = AddPart(item, fmt::format("item text {}", i), {}, itemsTextPosition);
            // A quarter turn makes the text run along the radius instead of across it.
            place.SetAngle(90);
            auto& label = place.node.Add<ui::Text>();
            label.text = items[i].text;
            label.style = {ui::Font::Heading, float(itemsTextSize)};
            label.color = itemsTextColor;
            label.align = ui::anchor::kCenter;
            label.outline = itemsHasOutline ? 1.5f : 0;
            label.outlineColor = itemsOutlineColor;
        }
        if (generateItemsIcon && items[i].icon) {
            ui::Element& place = AddPart(item, fmt::format("item icon {}", i), Vec2(itemsIconSize), itemsIconPosition);
            auto& icon = place.node.Add<ui::Image>();
            icon.texture = items[i].icon;
            icon.fit = ui::Image::Fit::Contain;
        }
    }
}
