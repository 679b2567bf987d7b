// The controls that hold a value.
#include "content/screens/kit/effects.h"
#include "engine/scene/time.h"

namespace kit {
namespace {

constexpr float kControlWidth = 232;  ///< Beside a label, so that the rows of a form line up.
constexpr float kKnobSize = 24;
constexpr float kTrackWidth = 8;
// The knob of 24 leaves 32 - 24 = 8 units of the height, 4 above it and 4 below.
constexpr Vec2 kSwitchSize{56, 32};
constexpr float kSwitchSeconds = 0.1f;
constexpr float kTallestList = 336;

/// Slides a toggle's knob and lights its track.
class Switch : public Component {
public:
    Ref<ui::Toggle> toggle;
    Ref<ui::Image> track;
    Ref<ui::Image> knob;

    // Jumps straight to the toggle's state, so a switch that is already on does not slide when its
    // screen opens.
    void OnEnable() override { Show(toggle->IsOn() ? 1 : 0); }
    // Follows the toggle frame by frame instead of listening for changes, so a value set from code
    // slides the knob too. Each step is the frame's share of kSwitchSeconds, which makes a full
    // slide last a tenth of a second.
    void OnLateFrame() override { Show(MoveTowards(amount_, toggle->IsOn() ? 1 : 0, Time::kFrame / kSwitchSeconds)); }

private:
    void Show(float amount) {
        amount_ = amount;
        track->color = Lerp(TheTheme().control, TheTheme().accent, amount);
        // The travel is 56 - 32 = 24 units, so the offset runs from -12 when off, through 0
        // halfway, to 12 when on. A centred knob of 24 then stops 4 units short of either end.
        knob->element.offset.x = (kSwitchSize.x - kSwitchSize.y) * (amount - 0.5f);
    }

    float amount_ = 0;
};

Handle<ui::Image> Knob(const Parent& parent, float size) {
    const auto knob = parent.Plate(TheTheme().text, kRound).Named("Knob").Size(size, size);
    knob->bottomTint = kSheen;
    knob->shadow = 6;
    return knob;
}

Handle<ui::Image> Framed(const Handle<ui::Image>& plate) {
    plate->border = 1;
    plate->borderColor = TheTheme().line;
    return plate;
}

/// A control's place: alone, or at the end of a labelled row.
struct Slot {
    // What the caller's handle stands for: with a label it is the row, so that the label goes
    // along with the control.
    Parent whole;
    Box control;
};

// Without a label the control is its own whole and may grow from 160 units. With one it keeps a
// fixed width at the end of the row. The kind only names the control's node.
Slot MakeSlot(const Parent& parent, const std::string& label, const char* kind) {
    const float height = TheTheme().target;
    if (label.empty()) {
        const Box alone = parent.Group(kind).MinSize(160, height);
        return {alone, alone};
    }
    const Box row = parent.Labelled(label);
    return {row, row.Group(kind).Size(kControlWidth, height)};
}

// Builds the open list as a child of the dropdown, so the references that its buttons hold to the
// dropdown do not outlive it. A modal canvas carries two things: an unseen button over the whole
// screen, then the panel of options on top of it.
Node& BuildOptionList(ui::Dropdown& dropdown) {
    const Box layer = Canvas(dropdown.node.AddChild("Options"), kPopupOrder);
    layer->canvas->modal = true;
    // Takes a tap anywhere outside the panel, and the back keys, as a wish to close the list
    // without choosing.
    auto& outside = layer.Layer("Close list").node.Add<ui::Button>();
    outside.focusable = false;
    outside.keys = kBackKeys.codes;
    outside.clicked.Add([&dropdown] { dropdown.Close(); });

    const Rect anchor = dropdown.element.ScreenRect();
    const Box panel = layer.Panel().Pad(TheTheme().gap).Animated().MaxSize(kInfinity, kTallestList);
    // The anchor is measured in pixels and the panel in canvas units, hence the division: a
    // control 464 pixels wide at 2 pixels per unit gives a list at least 232 wide. Longer options
    // may widen it.
    panel.MinSize(anchor.Size().x / layer->PixelsPerUnit(), 0).node.Require<ui::Image>().color.a = 1;
    // With its pivot at the top, the panel hangs down from a point 4 pixels under the control.
    panel->pivot = kTop;
    panel->keepOnScreen = true;
    panel->PlaceAt({anchor.Center().x, anchor.min.y - 4});

    const auto list = panel.List().Gap(0);
    // The option at the dropdown's value. The lines after the loop use it without a check, so the
    // value must be the index of an option.
    Ref<ui::Button> current;
    for (int i = 0; i < std::ssize(dropdown.Options()); ++i) {
        const auto option = list.Button(dropdown.Options()[i], [&dropdown, i] { dropdown.Choose(i); });
        option.Justified(Align::Start).Pad(12, 0).Selected(i == dropdown.Value()).Ghost();
        option.node.GetInChildren<ui::Text>()->style = TheTheme().body;
        if (i == dropdown.Value()) current = option;
    }
    current->takesFirstFocus = true;
    // Waits until all options are in the list, then scrolls to the chosen one, which may lie
    // beyond the tallest height.
    list->Reveal(current->element);
    return layer;
}

}  // namespace

Handle<ui::Slider> Parent::Slider(std::string label, float min, float max, float value,
                                  std::function<void(float)> changed) const {
    const Slot slot = MakeSlot(*this, label, "Slider");
    const auto track = slot.control.Plate(TheTheme().control, kRound).Named("Track");
    // Ends half a knob, 12 units, short of the control on both sides, so the knob stays inside it
    // at the least and the greatest value.
    track.Height(kTrackWidth).Along(kCenter, {kKnobSize / 2, 0});
    auto& slider = slot.control.node.Add<ui::Slider>();
    slider.fill = track.Plate(TheTheme().accent, kRound).Fill();
    const auto knob = Knob(track, kKnobSize);
    slider.handle = knob;
    slider.min = min;
    slider.max = max;
    slider.Set(value);
    // Added after Set, so the starting value cannot call the caller's function. Toggle and
    // Dropdown keep the same order.
    if (changed) slider.changed.Add(std::move(changed));
    AddFeedback(slider, *knob);
    return {slider, slot.whole};
}

// An upright slider with a wide grip, which starts at 0. It takes no function to call; the caller
// works with the slider that it returns.
Handle<ui::Slider> Parent::Lever(std::string name, float min, float max) const {
    constexpr Vec2 kGrip{64, 40};
    const Theme& theme = TheTheme();
    const auto base =
        Framed(Plate(theme.panel.WithAlpha(0.74f), theme.panelRadius)).Named(std::move(name)).Size(80, 224);
    // Leaves half the grip's height, 20 units, and the theme's gap at both ends, so the grip never
    // passes the edge of the base.
    const auto track =
        base.Plate(theme.control, kRound).Width(kTrackWidth).Along(kMidLeft, {0, kGrip.y / 2 + theme.gap});
    // Along the left edge the track stretches from top to bottom. Moving only the horizontal
    // anchors and the pivot to the middle centres it and keeps that stretch.
    track->element.anchorMin.x = track->element.anchorMax.x = track->element.pivot.x = kCenter.x;
    auto& slider = base.node.Add<ui::Slider>();
    slider.fill = track.Plate(theme.accent, kRound).Fill();
    slider.fill->fill = ui::Image::Fill::Upwards;
    // Knob makes squares, so the size it is given here does not matter and is replaced at once.
    const auto grip = Knob(track, 0).Size(kGrip.x, kGrip.y);
    grip->radius = theme.controlRadius;
    grip.Icon("drag-horizontal").Tint(theme.control);
    slider.handle = grip;
    slider.vertical = true;
    slider.min = min;
    slider.max = max;
    slider.Set(0);
    AddFeedback(slider, *grip);
    return slider;
}

Handle<ui::Toggle> Parent::Toggle(std::string label, bool on, std::function<void(bool)> changed) const {
    const Box row = (label.empty() ? Row().Named("Toggle") : Labelled(std::move(label))).MinSize(0, TheTheme().target);
    // Sits on the row and not on the track, so a tap on the label switches it as well.
    auto& toggle = row.node.Add<ui::Toggle>();
    toggle.Set(on);
    if (changed) toggle.changed.Add(std::move(changed));
    const auto track = row.Plate(TheTheme().control, kRound).Named("Track").Size(kSwitchSize.x, kSwitchSize.y);
    // The parts are handed over inside Add because Switch reads its toggle as soon as it is
    // enabled.
    row.node.Add<Switch>([&](Switch& part) {
        part.toggle = toggle;
        part.track = track;
        part.knob = Knob(track, kKnobSize);
    });
    AddFeedback(toggle, *track);
    return toggle;
}

// The dropdown sits on the visible box and writes its choice into the caption. The list is left to
// BuildOptionList, which measures the box on the screen and so has to run when the list opens.
Handle<ui::Dropdown> Parent::Dropdown(std::string label, std::vector<std::string> options, int value,
                                      std::function<void(int)> changed) const {
    const Slot slot = MakeSlot(*this, label, "Dropdown");
    const Box box = slot.control.Horizontal().Pad(14, 0);
    auto& plate = box.node.Add<ui::Image>();
    plate.radius = TheTheme().controlRadius;
    auto& dropdown = box.node.Add<ui::Dropdown>();
    dropdown.caption = box.Text("").OneLine().Grow();
    box.Icon("chevron-down").Accent();
    dropdown.buildList = BuildOptionList;
    // The options go in before the value, which is an index into them.
    dropdown.SetOptions(std::move(options));
    dropdown.Set(value);
    if (changed) dropdown.changed.Add(std::move(changed));
    AddFeedback(dropdown, plate).Dress(Look::Secondary);
    return {dropdown, slot.whole};
}

Handle<ui::TextField> Parent::Field(std::string placeholder, std::function<void(const std::string&)> changed) const {
    const Theme& theme = TheTheme();
    // The placeholder also names the node. This use has to come first, because the text is moved
    // into the field below.
    const auto well =
        Framed(Plate(theme.well, theme.controlRadius)).Named(placeholder).Horizontal().MinSize(200, theme.target);
    auto& field = well.node.Add<ui::TextField>([&](ui::TextField& made) {
        made.label = well.Text("").OneLine().Fill({14, 0});
        made.placeholder = std::move(placeholder);
        made.textColor = theme.text;
        made.placeholderColor = theme.muted.WithAlpha(0.75f);
    });
    if (changed) field.changed.Add(std::move(changed));
    AddFeedback(field, *well);
    return field;
}

Handle<ui::Joystick> Parent::Joystick(std::string horizontalAxis, std::string verticalAxis) const {
    const auto base = Framed(Plate(TheTheme().panel.WithAlpha(0.6f), kRound)).Named("Joystick").Size(168, 168);
    base.Icon("chevron-up").Muted().At(kTop, {0, 6});
    base.Icon("chevron-down").Muted().At(kBottom, {0, 6});
    base.Icon("chevron-left").Muted().At(kMidLeft, {6, 0});
    base.Icon("chevron-right").Muted().At(kMidRight, {6, 0});
    auto& joystick = base.node.Add<ui::Joystick>();
    // Added after the chevrons, so that it passes over them when it is dragged.
    const auto knob = Knob(base, 64);
    joystick.knob = knob;
    joystick.horizontal.name = std::move(horizontalAxis);
    joystick.vertical.name = std::move(verticalAxis);
    AddFeedback(joystick, *knob);
    return joystick;
}

}  // namespace kit
