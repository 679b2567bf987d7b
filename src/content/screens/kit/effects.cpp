/*
 * Gives the kit's widgets their motion and state colours. Once a frame Feedback reads its control,
 * eases the plate's highlight and the zoom toward their targets, swaps the plate's border for a
 * focus ring and, after the mouse has rested, brings up a tooltip or key hint. Dress sets a
 * button's resting colours and also fills in button_, so a Feedback that was not dressed has no
 * keys to show and does not follow the selection. Opening works apart from this and derives both
 * alpha and zoom from one progress value.
 */
#include "content/screens/kit/effects.h"

#include "engine/scene/time.h"

namespace kit {
namespace {

constexpr float kEasePerFrame = 0.35f;
constexpr float kHoverHighlight = 0.12f;
constexpr float kHeldHighlight = -0.16f;
constexpr float kHeldZoom = 0.96f;
constexpr float kFocusRing = 3;
constexpr float kTipDelaySeconds = 0.45f;
constexpr float kKeyHintInset = 6;
constexpr float kOpeningSeconds = 0.16f;
constexpr float kOpeningZoom = 0.93f;

// Covers 35% of the remaining distance at each call: from 0 toward 0.12 it gives 0.042, then
// 0.0693. The snap within 0.002 ends the approach, which would otherwise only creep closer.
void Ease(float& value, float target) {
    value = std::abs(target - value) < 0.002f ? target : Lerp(value, target, kEasePerFrame);
}

Color PlateColor(Look look) {
    const Theme& theme = TheTheme();
    switch (look) {
        case Look::Primary: return theme.accent;
        case Look::Danger: return theme.bad.Shade(0.85f);
        case Look::Ghost: return kWhite.WithAlpha(0);
        case Look::Glass: return theme.panel.WithAlpha(0.74f);
        case Look::Card: return theme.control.Shade(0.8f);
        case Look::Secondary: break;
    }
    return theme.control;
}

/// Whether a bubble there would hide a control other than the one that it tells of, or than those around it.
bool HidesAnother(const Rect& place, const ui::Control& told) {
    const Rect own = told.element.ScreenRect();
    // Shared edges count as holding, so two equal rectangles hold each other.
    const auto holds = [](const Rect& outer, const Rect& inner) {
        return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
    };
    for (ui::Canvas* canvas : ui::Canvas::Stack()) {
        for (const ui::Element* element : canvas->LayOut()) {
            const ui::Control* other = element->control;
            if (!other || other == &told || !other->Usable()) continue;
            const Rect there = element->ScreenRect();
            // For a button inside a tappable card, the bubble may cover the card, which holds the
            // button, but not a second button on that card.
            if (!holds(there, own) && !holds(own, there) && there.Overlaps(place)) return true;
        }
    }
    return false;
}

Node& BuildTooltip(ui::Control& control, const std::string& tip, const std::vector<KeyCode>& keys) {
    const Box layer = Canvas(control.node.AddChild("Tooltip"), kToastOrder);
    const Box bubble = layer.Row().Backed().Pad(12, 8).Animated();
    if (!tip.empty()) bubble.Caption(tip).Tint(TheTheme().text).MaxSize(320, kInfinity);
    for (const KeyCode key : keys) bubble.KeyCap(key);

    // Toward the middle of the screen, above or below, or else beside it, wherever it hides no other control.
    const Rect beside = control.element.ScreenRect();
    const Vec2 middle = layer->ScreenRect().Center();
    // ScreenRect is in pixels while the theme's gap is in units, so the gap is converted before
    // the two are added.
    const float gap = TheTheme().gap * layer->PixelsPerUnit();
    // Y grows upward, so a centre above the middle means that the bubble goes below the control.
    // With its lower edge at 900 and a gap of 10, the bubble's top is pinned at 890.
    const bool below = beside.Center().y > middle.y;
    const bool left = beside.Center().x > middle.x;
    // The order is the preference: toward the middle vertically, toward it sideways, then the two
    // opposite sides.
    const std::pair<Vec2, Vec2> sides[] = {
        {below ? kTop : kBottom, {beside.Center().x, below ? beside.min.y - gap : beside.max.y + gap}},
        {left ? kMidRight : kMidLeft, {left ? beside.min.x - gap : beside.max.x + gap, beside.Center().y}},
        {below ? kBottom : kTop, {beside.Center().x, below ? beside.max.y + gap : beside.min.y - gap}},
        {left ? kMidLeft : kMidRight, {left ? beside.max.x + gap : beside.min.x - gap, beside.Center().y}},
    };
    bubble->keepOnScreen = true;
    layer->takesPointer = false;
    for (const auto& [pivot, place] : sides) {
        bubble->pivot = pivot;
        bubble->PlaceAt(place);
        // The bubble's ScreenRect comes from the layout, so it has to be laid out again after each
        // move and before the test.
        layer->canvas->LayOut();
        if (!HidesAnother(bubble->ScreenRect(), control)) return layer;
    }
    // Every side hides something, so the preferred one is taken after all.
    bubble->pivot = sides[0].first;
    bubble->PlaceAt(sides[0].second);
    return layer;
}

/// Where its letters are on the screen.
Rect Letters(ui::Text& text) {
    // Measures the text itself rather than its element, whose box can be wider than the words.
    const Rect extent = text.Extent();
    const ui::Element::Placement& placed = text.element.placed;
    return Rect{placed.ToScreen(extent.min), placed.ToScreen(extent.max)};
}

/// Whether the button's label, caption, badge or symbols lie under `place`.
bool CoversWords(ui::Button& button, const Rect& place, const ui::Text& besides) {
    // The hint is already a child of the button when this runs, so its own text is among those
    // found and has to be left out through `besides`.
    const auto texts = button.node.GetAllInChildren<ui::Text>();
    const auto icons = button.node.GetAllInChildren<ui::Icon>();
    return std::ranges::any_of(texts,
                               [&](ui::Text* text) { return text != &besides && Letters(*text).Overlaps(place); }) ||
           std::ranges::any_of(icons, [&](ui::Icon* icon) { return icon->element.ScreenRect().Overlaps(place); });
}

/// The key of a button that names it no other way stands in the button's own corner: a bubble beside the button
/// would cover whatever text is next to it. A button whose words leave no room there goes without.
Node* BuildKeyHint(ui::Button& button, KeyCode key) {
    const auto hint =
        Parent(button.node).SmallKeyCap(key).Named("Key hint").At(kTopRight, {kKeyHintInset, kKeyHintInset});
    if (!CoversWords(button, hint->element.ScreenRect(), *hint)) return &hint.node;
    hint.node.SetActive(false);
    hint.node.Destroy();
    return nullptr;
}

/// It carries a cap of its own, which names the key already.
bool ShowsItsKey(const ui::Button& button) {
    // Relies on KeyCap naming its node "Key". The hint made above is renamed "Key hint" and so
    // does not count as a cap of the button's own.
    return button.node.Find("Key") != nullptr;
}

}  // namespace

// Control and plate must both be set before the first late frame, because OnLateFrame and
// OnDisable use them unchecked.
Feedback& AddFeedback(ui::Control& control, ui::Image& plate) {
    auto& feedback = control.node.Add<Feedback>();
    feedback.control = control;
    feedback.plate = plate;
    return feedback;
}

void Feedback::Dress(Look look) {
    const Theme& theme = TheTheme();
    button_ = node.Require<ui::Button>();
    look_ = look;
    selected_ = button_->selected;
    button_->takesFirstFocus = look == Look::Primary;
    // The border is about to be overwritten, so the one set aside is out of date. Dropping it also
    // makes ShowFocus draw the ring again over the new border if the button still has focus.
    ownBorder_.reset();

    // A card holds more than ink, so its selection is a frame rather than a fill.
    const bool framed = selected_ && look == Look::Card;
    // A selected button borrows the Primary colours, but look_ keeps the real look, so Redress can
    // return to it after deselection.
    const Look shown = selected_ && !framed ? Look::Primary : look;
    plate->color = framed ? Lerp(PlateColor(shown), theme.accent, 0.12f) : PlateColor(shown);
    plate->bottomTint = shown == Look::Primary ? Color{1, 0.87f, 0.6f, 1} : kSheen;
    plate->border = framed ? 2 : 1;
    plate->borderColor = framed ? theme.accent : shown == Look::Ghost ? kClear : theme.line;
    DropEmpty(ink);
    for (ui::Graphic* graphic : ink) graphic->color = shown == Look::Primary ? theme.onAccent : theme.text;
}

void Feedback::OnLateFrame() {
    // Comes before ShowFocus, since Dress overwrites the border and with it any focus ring.
    if (button_ && button_->selected != selected_) Redress();
    const bool held = control->Held();
    const float rest = control->Hovered() ? kHoverHighlight : 0;
    // A held plate must differ from a hovered one: a dark plate, judged by its red alone,
    // brightens to 0.24, a lighter one darkens to -0.16.
    Ease(plate->highlight, !held ? rest : plate->color.r < 0.5f ? 2 * kHoverHighlight : kHeldHighlight);
    if (shrinksWhenHeld) Ease(control->element.zoom, held ? kHeldZoom : 1);
    ShowFocus(control->Focused() || control.Get() == ui::TextField::Edited());
    UpdateTip();
}

void Feedback::ShowFocus(bool focused) {
    // A filled ownBorder_ doubles as the sign that the ring is showing, so the plate is touched
    // only when focus changes.
    if (focused == ownBorder_.has_value()) return;
    if (focused) {
        ownBorder_ = {plate->border, plate->borderColor};
        // An accent ring would be lost on an accent plate, so such a plate gets a white one.
        const bool onAmber = selected_ || look_ == Look::Primary || plate->color == TheTheme().accent;
        plate->border = kFocusRing;
        plate->borderColor = onAmber ? kWhite : TheTheme().accent;
    } else {
        std::tie(plate->border, plate->borderColor) = *std::exchange(ownBorder_, std::nullopt);
    }
}

void Feedback::UpdateTip() {
    // A press restarts the wait as leaving does, so a tip that was up goes away and needs another
    // 0.45 seconds of rest.
    hoverSeconds_ = control->Hovered() && !control->Held() ? hoverSeconds_ + Time::kFrame : 0;
    if (hoverSeconds_ < kTipDelaySeconds) {
        tipShown_ = false;
        if (tooltip_) tooltip_->Destroy();
        return;
    }
    // Marked as shown even if nothing gets built below, which limits the work to one attempt per
    // hover.
    if (std::exchange(tipShown_, true)) return;
    const std::vector<KeyCode> keys = button_ ? button_->keys : std::vector<KeyCode>();
    if (!tip.empty()) {
        tooltip_ = BuildTooltip(*control, tip, keys);
    } else if (!keys.empty() && !ShowsItsKey(*button_)) {
        tooltip_ = BuildKeyHint(*button_, keys.front());
    }
}

void Feedback::OnDisable() {
    // Set at once rather than eased, so the control does not reappear half lit. With the hover
    // time at zero, the next UpdateTip clears tipShown_ too.
    hoverSeconds_ = plate->highlight = 0;
    control->element.zoom = 1;
    if (tooltip_) tooltip_->Destroy();
}

bool Opening::AnyPlaying() {
    return std::ranges::any_of(All(), [](const Opening* opening) { return opening->progress_ < 1; });
}

void Opening::OnEnable() {
    Listed::OnEnable();
    Show(0);
}

void Opening::OnLateFrame() {
    if (progress_ < 1) Show(MoveTowards(progress_, 1, Time::kFrame / kOpeningSeconds));
}

void Opening::Show(float progress) {
    progress_ = progress;
    // Starts fast and slows down: at half progress alpha is 0.75 and the zoom 0.9825.
    const float eased = 1 - (1 - progress) * (1 - progress);
    fading->alpha = eased;
    if (swelling) swelling->zoom = progress < 1 ? Lerp(kOpeningZoom, 1, eased) : 1;
}

void detail::AnimateOpening(ui::Element& element) {
    // The references are set in the callback rather than after Add, because OnEnable calls Show,
    // which already needs `fading`.
    element.node.Add<Opening>([&](Opening& opening) { opening.fading = opening.swelling = element; });
}

void detail::SetLook(ui::Button& button, Look look) {
    button.node.Require<Feedback>().Dress(look);
}

void detail::SetTip(Node& node, std::string tip) {
    node.Require<Feedback>().tip = std::move(tip);
}

}  // namespace kit
