// Keys and the gamepad: the buttons that they are bound to, and the focus.
#include <ranges>

#include "engine/ui/dispatcher.h"

namespace ui {
namespace {

constexpr int kFramesBeforeRepeat = 24;
constexpr int kFramesBetweenRepeats = 4;
// Counting up from here takes more than a year at 60 frames a second to get back to 1, so the key
// stays silent until its release resets the count.
constexpr int kNeverRepeats = std::numeric_limits<int>::min();
constexpr float kStickThreshold = 0.6f;
/// How much worse a step to the side is than one ahead, when the focus looks for a neighbour.
constexpr float kSidewaysCost = 4;
constexpr size_t kTrailLength = 16;

// True on frame 1, then on 24, 28, 32 and so on. Zero and negative counts give false, which is
// what kNeverRepeats relies on.
bool Repeats(int framesHeld) {
    return framesHeld == 1 || (framesHeld >= kFramesBeforeRepeat && framesHeld % kFramesBetweenRepeats == 0);
}

/// In drawing order.
std::vector<Control*> UsableControls() {
    std::vector<Control*> controls;
    // LayOut places the elements anew, so the bounds that Neighbour reads afterwards are current.
    // It also makes this call costly.
    for (Canvas* canvas : Canvas::Stack()) {
        if (canvas->BehindModal()) continue;
        for (const Element* element : canvas->LayOut()) {
            if (element->control && element->control->Usable()) controls.push_back(element->control);
        }
    }
    return controls;
}

/// Whether a HUD can be worked, so that the keys drive.
bool Driving(const std::vector<Control*>& controls) {
    // Controls come from UsableControls, which finds them through canvases, so there is a canvas
    // above each to ask.
    const auto onHud = [](const Control* control) { return !control->node.GetInParents<Canvas>()->navigable; };
    return std::ranges::any_of(controls, onHud);
}

/// None while a HUD can be worked, since the same keys then drive.
std::vector<Control*> Focusable(std::vector<Control*> controls) {
    if (Driving(controls)) return {};
    std::erase_if(controls, [](const Control* control) { return !control->focusable; });
    return controls;
}

// The first in drawing order that asks for the first focus, or else simply the first; null for an
// empty list.
Control* First(const std::vector<Control*>& controls) {
    const auto preferred = std::ranges::find_if(controls, &Control::takesFirstFocus);
    return preferred != controls.end() ? *preferred : controls.empty() ? nullptr : controls.front();
}

/// The topmost of those that show as chosen.
Control* Chosen(const std::vector<Control*>& controls) {
    const auto chosen = std::ranges::find_if(controls | std::views::reverse, [](const Control* control) {
        return control->choiceMark && control->choiceMark->ActiveSelf();
    });
    return chosen != controls.rend() ? *chosen : nullptr;
}

Control* Next(const std::vector<Control*>& controls, const Control* from) {
    const auto found = std::ranges::find(controls, from);
    // Covers a null `from` and an empty list too, so the remainder below is not taken by zero.
    if (found == controls.end()) return First(controls);
    const bool back = Input::Held(KeyCode::LeftShift) || Input::Held(KeyCode::RightShift);
    // A step back is written as size - 1 forward, which keeps the index from dropping below zero:
    // from 0 among four controls, (0 + 3) % 4 gives 3.
    return controls[(found - controls.begin() + (back ? controls.size() - 1 : 1)) % controls.size()];
}

Control* Neighbour(const std::vector<Control*>& controls, Control& from, Vec2 arrow) {
    const Rect here = from.element.placed.Bounds();
    const int along = arrow.x != 0 ? 0 : 1;
    // Starting with `from` leaves the focus where it is when nothing lies that way.
    Control* best = &from;
    float lowestCost = kInfinity;
    for (Control* control : controls) {
        const Rect there = control->element.placed.Bounds();
        const Vec2 step = there.Center() - here.Center();
        // A neighbour's centre must be further ahead than half the longer of the two, so one that
        // lies mostly beside does not count. This also rules out `from` itself, whose step is
        // zero.
        if (step[along] * arrow[along] <= std::max(here.Size()[along], there.Size()[along]) / 2) continue;
        const Vec2 gap = glm::max(glm::abs(step) - (here.Size() + there.Size()) / 2.0f, 0.0f);
        // Left and right keep to the row; up and down may reach across to the nearest control of the next one.
        if (along == 0 && gap.y > 0) continue;
        // With an arrow down, a control 30 straight below costs 30, while one 10 below and 10 to
        // the side costs 10 + 4 * 10 = 50. The small term for the distance between centres decides
        // near ties.
        const float cost = gap[along] + kSidewaysCost * gap[1 - along] + Length(step) / 100;
        if (cost < lowestCost) std::tie(best, lowestCost) = std::pair(control, cost);
    }
    return best;
}

}  // namespace

bool Dispatcher::KeyRepeats(KeyCode key) const {
    return Repeats(framesHeld_.at(size_t(key)));
}

Vec2 Dispatcher::ReadArrow() {
    struct Arrow {
        KeyCode key;
        KeyCode pad;
        Vec2 direction;
    };
    const Vec2 stick(Input::Axis(PadAxis::LeftX), Input::Axis(PadAxis::LeftY));
    // Counts calls rather than time, so this must run no more than once a frame.
    framesStickHeld_ = Length(stick) > kStickThreshold ? framesStickHeld_ + 1 : 0;
    using enum KeyCode;
    for (const Arrow& arrow : {Arrow{Up, PadUp, {0, 1}}, Arrow{Down, PadDown, {0, -1}}, Arrow{Left, PadLeft, {-1, 0}},
                               Arrow{Right, PadRight, {1, 0}}}) {
        // A dot product of 0.7 is just wider than 45 degrees, so the four directions leave no dead
        // angle between them. On an exact diagonal two match, and up or down wins by coming first
        // in the list.
        const bool byStick = Repeats(framesStickHeld_) && glm::dot(Normalized(stick), arrow.direction) > 0.7f;
        // A key that is holding a control down does not move the focus as well.
        const auto byKey = [&](KeyCode key) { return KeyRepeats(key) && !keyHolds_.contains(key); };
        if (byStick || byKey(arrow.key) || byKey(arrow.pad)) return arrow.direction;
    }
    return {};
}

void Dispatcher::HandleKeys() {
    std::vector<KeyCode> pressed;
    for (size_t i = 0; i < framesHeld_.size(); ++i) {
        const auto key = static_cast<KeyCode>(i);
        // Counting comes before everything else, since KeyRepeats and ReadArrow look at this
        // frame's values. A key marked kNeverRepeats keeps counting from there until it is let go.
        framesHeld_[i] = Input::Held(key) ? framesHeld_[i] + 1 : 0;
        if (Input::Pressed(key)) pressed.push_back(key);
        if (Input::Held(key)) continue;
        // The entry leaves the map before Release runs, and its control may be gone by then. Being
        // ahead of the check for an edited field, this also lets go of controls while text is
        // typed.
        if (const auto hold = keyHolds_.extract(key); hold && hold.mapped()) Release(*hold.mapped());
    }
    if (edited) return Type();
    if (focused && !focused->Usable()) {
        // While a page is still coming in there is nothing to take the focus yet, and it waits.
        const std::vector<Control*> controls = Focusable(UsableControls());
        if (!controls.empty()) {
            // The control that has dropped out is not among `controls`, so Recall passes over it
            // now but can return to it once it is usable again.
            Remember(*focused);
            Control* recalled = Recall(controls);
            SetFocus(recalled ? recalled : First(controls));
        }
    }

    for (const KeyCode key : pressed) {
        // Gathered afresh for each key, since the click of an earlier one may have changed what
        // can be worked.
        const std::vector<Control*> controls = UsableControls();
        const bool usableFocus = focused && focused->Usable();
        // Where Space does not hold the handbrake, it confirms as Enter does, unless a button of its own takes it.
        const bool spaceConfirms = key == KeyCode::Space && !Driving(controls);
        // Enter goes to the focus ahead of a button bound to it. Space takes the other order
        // below: a button bound to Space first, then the focus, then a button bound to Enter.
        if (usableFocus && (key == KeyCode::Enter || key == KeyCode::PadA)) {
            Press(key, *focused);
            continue;
        }
        if (PressBoundKey(key, controls)) continue;
        if (spaceConfirms && usableFocus) {
            Press(key, *focused);
        } else if (spaceConfirms) {
            // The button is looked up by Enter but held under Space, so that letting go of Space
            // releases it.
            PressBoundKey(KeyCode::Enter, controls, key);
        } else if (key == KeyCode::Tab || key == KeyCode::PadA) {
            SetFocus(Next(Focusable(controls), focused));
        }
    }
    // Comes after the presses, so the arrows move among the controls that those have left.
    if (const Vec2 arrow = ReadArrow(); arrow != Vec2()) Navigate(arrow, Focusable(UsableControls()));
}

void Dispatcher::UpdateHoldBack() {
    const bool holdBack = edited || std::ranges::any_of(Canvas::All(), &Canvas::modal);
    // Goes on only in the frame in which the state changes; otherwise the counts below would be
    // silenced over and over.
    if (std::exchange(holdingBack_, holdBack) == holdBack) return;
    Input::HoldBackDrivingKeys(holdBack);
    // A key that is still down from driving must not wander through the window that has just opened.
    for (int& frames : framesHeld_) frames = frames > 0 ? kNeverRepeats : frames;
    if (framesStickHeld_ > 0) framesStickHeld_ = kNeverRepeats;
}

void Dispatcher::Type() {
    // A reference of its own, so that Next can still start from this field whatever EndEditing
    // does to `edited`.
    const Ref<TextField> field = edited;
    if (!Input::Pressed(KeyCode::Tab)) return field->ReadKeyboard();
    field->EndEditing();
    SetFocus(Next(Focusable(UsableControls()), field));
    if (auto* next = dynamic_cast<TextField*>(focused.Get())) next->BeginEditing();
}

bool Dispatcher::PressBoundKey(KeyCode key, const std::vector<Control*>& controls, std::optional<KeyCode> heldKey) {
    // Backwards through the drawing order, so of two buttons bound to the same key the topmost
    // takes it.
    for (Control* control : controls | std::views::reverse) {
        auto* button = dynamic_cast<Button*>(control);
        if (!button || std::ranges::count(button->keys, key) == 0) continue;
        Press(heldKey.value_or(key), *button);
        return true;
    }
    return false;
}

void Dispatcher::Press(KeyCode key, Control& control) {
    // Entered before Hold, so the entry can be checked after it: if it is empty by then, the click
    // is dropped and `control` is not touched again. Remembering also comes ahead of OnClick,
    // which may change the page.
    keyHolds_[key] = control;
    Hold(control);
    if (!keyHolds_[key]) return;
    Remember(control, true);
    control.OnClick();
}

void Dispatcher::Remember(Control& control, bool worked) {
    if (worked) worked_ = control;
    // Taking out the older entry first keeps a control in the trail once, at its latest place.
    // Emptied references go too, and past 16 entries the oldest is dropped.
    std::erase_if(trail_, [&](const Ref<Control>& passed) { return !passed || passed.Get() == &control; });
    trail_.emplace_back(control);
    if (trail_.size() > kTrailLength) trail_.erase(trail_.begin());
}

Control* Dispatcher::Recall(const std::vector<Control*>& controls) const {
    // Newest first, so the focus returns to the latest control that can be worked now.
    for (const Ref<Control>& passed : trail_ | std::views::reverse) {
        if (passed && std::ranges::count(controls, passed.Get()) > 0) return passed.Get();
    }
    return nullptr;
}

void Dispatcher::Navigate(Vec2 arrow, const std::vector<Control*>& controls) {
    if (!focused || std::ranges::count(controls, focused.Get()) == 0) {
        // Without a focus, the arrows start from what was worked last, such as the card that was tapped, or else from
        // the card that shows as chosen.
        Control* start = std::ranges::count(controls, worked_.Get()) > 0 ? worked_.Get() : Chosen(controls);
        return SetFocus(start ? Neighbour(controls, *start, arrow) : First(controls));
    }
    // The control has the first say and may use the arrow itself; the focus moves only if it
    // declines.
    if (!focused->OnArrow(arrow)) SetFocus(Neighbour(controls, *focused, arrow));
}

Control* Focus() {
    return Dispatcher::Get().focused;
}

// Null clears the focus. A control inside a scroll view is brought into sight, since the arrows
// can reach ones that are scrolled away.
void SetFocus(Control* control) {
    Dispatcher::Get().focused = control;
    if (!control) return;
    if (auto* view = control->node.GetInParents<ScrollView>()) view->Reveal(control->element);
}

std::string KeyName(KeyCode key) {
    using enum KeyCode;
    // Relies on the letters, and likewise the digits below, having consecutive codes. A key that
    // is in neither range nor the table gets an empty name.
    if (key >= A && key <= Z) return {char('A' + int(key) - int(A))};
    if (key >= Digit0 && key <= Digit9) return {char('0' + int(key) - int(Digit0))};
    // clang-format off
    static const std::map<KeyCode, const char*> names{
        {Space, "Space"}, {Enter, "Enter"}, {Escape, "Esc"}, {Tab, "Tab"}, {Backspace, "Backspace"}, {Delete, "Del"},
        {Home, "Home"}, {End, "End"}, {Up, "↑"}, {Down, "↓"}, {Left, "←"}, {Right, "→"}, {F11, "F11"},
        {LeftShift, "Shift"}, {RightShift, "Right Shift"}, {LeftControl, "Ctrl"}, {RightControl, "Right Ctrl"},
        {LeftAlt, "Alt"}, {MouseLeft, "Click"}, {MouseRight, "Right click"}, {MouseMiddle, "Middle click"},
        {PadA, "Pad A"}, {PadB, "Pad B"}, {PadX, "Pad X"}, {PadY, "Pad Y"}, {PadStart, "Start"}, {PadBack, "Back"},
        {PadLeftShoulder, "LB"}, {PadRightShoulder, "RB"},
        {PadUp, "Pad ↑"}, {PadDown, "Pad ↓"}, {PadLeft, "Pad ←"}, {PadRight, "Pad →"}};
    // clang-format on
    const auto found = names.find(key);
    return found != names.end() ? found->second : "";
}

}  // namespace ui
