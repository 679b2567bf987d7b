/*
 * Builds the labelled controls that the garage tabs are made of and ties them to buying and
 * saving. A change in a dropdown or a priced switch goes first to the workshop for payment, then
 * to the caller's setter, and then the vehicle is saved; a refused payment puts the control back.
 * Sliders and the palette skip the payment. What is already fitted is marked as owned before its
 * price label is made. The callbacks keep copies of the rows or references to the workshop, which
 * therefore has to outlive the controls.
 */
#include <fmt/format.h>

#include "content/garage/garage.h"
#include "engine/scene/assets.h"
#include "game/foundation/game_state.h"
#include "game/foundation/sound_manager.h"
#include "game/garage/rooms/tuning_widgets.h"

namespace garage {
namespace {

// The size on screen, to which the 160 by 80 texture is stretched. The handle's starting place is
// derived from it too.
constexpr Vec2 kPaletteSize{384, 136};

/// Hues from left to right, black below and white above, with a strip of greys at the end.
Texture Palette() {
    constexpr float kHueShare = 0.9f;
    Texture palette = Texture::Painted({160, 80}, [](Vec2 uv) {
        // Each channel is a triangle wave over six hue steps, shifted by 0, 4 or 2. At uv.x 0 the
        // wheel is (2, 0, 0), clamped to pure red; at 0.3 the position is 2 and the result is
        // green. The mix below then keeps channels between 0.06 and 0.94.
        const Vec3 wheel = glm::abs(glm::mod(uv.x / kHueShare * 6 + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f;
        const Vec3 hue =
            uv.x < kHueShare ? glm::mix(Vec3(0.06f), Vec3(0.94f), glm::clamp(wheel, 0.0f, 1.0f)) : Vec3(0.5f);
        // Both halves give the plain hue at 0.5, so there is no seam. At 0.25 the shade is halfway
        // between near black and the hue.
        const Vec3 shade = uv.y < 0.5f ? Lerp(Vec3(0.03f), hue, 2 * uv.y) : Lerp(hue, Vec3(0.97f), 2 * uv.y - 1);
        return Color::From({shade, 1});
    });
    // Repeating would let filtering blend opposite edges, such as white into the black row.
    palette.wrap = Texture::Wrap::Clamp;
    return palette;
}

// The slider itself runs from 0 to 1 and only tells the adjustment that it has moved. The real
// range comes from the Setup call that the caller makes on the result. Each adjusted value is
// passed to the setter before the save, so the save includes it.
AdjustmentSlider& AddAdjustment(const Rows& rows, const std::string& label, std::function<void(float)> set) {
    const kit::Box row = rows.list.Row().Named(label);
    auto& adjustment = row.node.Add<AdjustmentSlider>();
    adjustment.ValueNameText = row.Text("").Width(168);
    const auto slider = row.Slider("", 0, 1, 0, [&adjustment](float) { adjustment.SliderValueChanged(); }).Grow();
    adjustment.slider = slider;
    const kit::Parent track(*slider->handle->node.Parent());
    adjustment.MinClampImage = track.Plate(kit::TheTheme().well).Fill();
    adjustment.MaxClampImage = track.Plate(kit::TheTheme().well).Fill();
    adjustment.MaxClampImage->element.SetAngle(180);
    adjustment.adjusted.Add([&workshop = rows.workshop, set = std::move(set)](float value) {
        set(value);
        workshop.Save();
    });
    return adjustment;
}

}  // namespace

std::string Spoken(std::string_view name) {
    std::string words;
    // Starting from a space keeps a leading capital from getting a gap before it.
    char before = ' ';
    for (const char c : name) {
        // A gap goes before a capital that follows a letter or digit, and before a digit that
        // follows a letter. "SolidAxle" becomes "Solid axle" and "Rim12" becomes "Rim 12", but
        // abbreviations are split as well: "ATV" gives "A t v".
        const bool begins = (std::isupper(c) && std::isalnum(before)) || (std::isdigit(c) && std::isalpha(before));
        if (begins || c == '_') words += ' ';
        if (c != '_') words += words.empty() ? c : char(std::tolower(c));
        before = c;
    }
    return words;
}

bool Rows::Pay(const Offer& offer) const {
    // Read before the purchase, since both the message and the coin sound depend on what this
    // purchase costs.
    const int price = workshop.PriceOf(offer);
    if (!workshop.Buy(offer)) {
        kit::Toast(
            fmt::format("Not enough money: this costs ${} and you have ${}", price, GameState::LoadStatsData().Money),
            "cash");
        return false;
    }
    if (price > 0) SoundManager::Play(&SoundManager::coinPickClip);
    return true;
}

std::string Rows::Priced(const std::string& label, const Offer& offer) const {
    const int price = workshop.PriceOf(offer);
    return price > 0 ? fmt::format("{} · ${}", label, price) : label;
}

void Rows::Choice(const std::string& label, std::vector<Option> options, int current,
                  std::function<void(int)> fit) const {
    // A single option is no choice, so no row is made. This also keeps the clamp below from
    // getting an upper bound of -1 for an empty list.
    if (options.size() < 2) return;
    // An index past the end falls back to the last option: 7 among four options becomes 3.
    current = std::clamp(current, 0, int(options.size()) - 1);
    workshop.Own(options[current].offer);
    const auto labels = [rows = *this, options] {
        std::vector<std::string> texts;
        for (const Option& option : options) texts.push_back(rows.Priced(option.label, option.offer));
        return texts;
    };
    ui::Dropdown& dropdown = *list.Dropdown(label, labels(), current);
    dropdown.changed.Add(
        [rows = *this, &dropdown, options, labels, fit, fitted = std::make_shared<int>(current)](int chosen) {
            // fitted remembers the last option that was paid for. Going back to it without a
            // notification keeps this handler from running again.
            if (!rows.Pay(options.at(chosen).offer)) return dropdown.Set(*fitted, ui::Notify::No);
            fit(*fitted = chosen);
            rows.workshop.Save();
            // Labels are made again because a purchase can change the prices in them.
            dropdown.SetOptions(labels());
        });
}

void Rows::Switch(const std::string& label, bool on, std::function<void(bool)> set, const Offer& offer) const {
    if (on) workshop.Own(offer);
    ui::Toggle& toggle = *list.Toggle(Priced(label, offer), on).Named(label);
    toggle.changed.Add([rows = *this, &toggle, set, offer](bool wanted) {
        // Only switching on can cost anything; switching off goes straight to the setter.
        const bool paying = wanted && rows.workshop.PriceOf(offer) > 0;
        if (paying && !rows.Pay(offer)) return toggle.Set(false, ui::Notify::No);
        set(wanted);
        rows.workshop.Save();
        // The label, price included, is fixed when the row is built, so a purchase needs a refill
        // to update it.
        if (paying) rows.refill();
    });
}

void Rows::Action(const std::string& label, kit::Action act) const {
    list.Button(label, [&workshop = workshop, act = std::move(act)] {
        act();
        workshop.Save();
    });
}

AdjustmentSlider& Rows::Slider(const std::string& label, float min, float max, float value,
                               std::function<void(float)> set) const {
    AdjustmentSlider& adjustment = AddAdjustment(*this, label, std::move(set));
    adjustment.SetupFloatValue(label, min, max, min, max, value);
    return adjustment;
}

void Rows::WholeSlider(const std::string& label, int min, int max, int value, std::function<void(float)> set) const {
    // The setter still receives a float, so a caller that stores an integer has to round it.
    AddAdjustment(*this, label, std::move(set)).SetupIntValue(label, min, max, min, max, value);
}

void Rows::Colors(std::function<void(Color)> picked) const {
    constexpr float kHandle = 20;
    const auto picture = list.Row()
                             .Justified(kit::Align::Center)
                             .Picture(Assets::Cached<Texture>("Garage/Palette", Palette), kPaletteSize)
                             .Named("Palette");
    const auto handle =
        picture.Plate(kClear, kHandle).Size(kHandle, kHandle).At(kit::kBottomLeft, kPaletteSize / 2.0f).Hidden();
    // With the pivot in its middle, the handle is centred on the touch point given as its offset.
    handle->element.pivot = kit::kCenter;
    handle->border = 3;
    handle->borderColor = kWhite;

    auto& picker = picture.node.Add<ColorPicker>();
    picker.ColorImage = picture;
    picker.Handler = handle->element;
    auto& area = picture.node.Add<ui::PointerArea>();
    // The handle has to be moved before HandlerMoved, and ResultColor read after it, or the colour
    // would belong to the previous touch.
    const auto pick = [&picker, &area, picked = std::move(picked)](const Touch& touch) {
        picker.Handler->node.SetActive(true);
        picker.Handler->offset = area.element.placed.FromScreen(touch.position);
        picker.HandlerMoved();
        picked(picker.ResultColor);
    };
    area.down.Add(pick);
    area.dragged.Add(pick);
    // A drag reports a colour at each movement, but the vehicle is saved only on release.
    area.up.Add(workshop, [&workshop = workshop](const Touch&) { workshop.Save(); });
}

}  // namespace garage
