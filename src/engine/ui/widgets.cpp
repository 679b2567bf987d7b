/*
 * Carries out what the controls do when they are pressed, dragged, moved by arrows or hidden.
 * Toggles, dropdowns and sliders store a value through `Set`, which raises `changed` only if the
 * value differs and the caller wants it told. Drags are first converted from screen pixels into
 * the element's own rectangle. Sliders and joysticks feed their axes from those drags, while a
 * scroll view turns them into an offset and a speed that outlasts the finger.
 */
#include "engine/ui/widgets.h"

#include "engine/ui/ui.h"

namespace ui {
namespace {

constexpr float kArrowStepsAcrossSlider = 20;
// A speed fades to nothing over about 11.5 times itself in distance: let go at 10 units a frame,
// the view glides some 113 more.
constexpr float kGlideKeptPerFrame = 0.92f;
constexpr float kSlowestGlide = 0.2f;  ///< Units a frame.
constexpr float kRevealMargin = 8;

/// Where a pixel lies in an element, 0..1 inside it.
Vec2 Within(const Element& element, Vec2 pixel) {
    // The floor of 1 avoids a division by zero for an element without a size. Pixels outside give
    // values below 0 or above 1.
    return element.placed.FromScreen(pixel) / glm::max(element.placed.size, 1.0f);
}

}  // namespace

// ---- Button

Event<Button&>& Button::AnyClicked() {
    static Event<Button&> event;
    return event;
}

void Button::OnPress() {
    if (!virtualButton.empty()) Input::SetVirtualButton(virtualButton, true);
    pressed();
}

void Button::OnRelease() {
    if (!virtualButton.empty()) Input::SetVirtualButton(virtualButton, false);
    axis.LetGo();
    released();
}

void Button::OnClick() {
    // A handler may destroy the button, so the reference is tested again before each later step.
    const Ref<Button> alive = this;
    AnyClicked()(*this);
    if (alive) Act();
    if (alive) clicked();
}

void Toggle::Set(bool on, Notify notify) {
    if (std::exchange(on_, on) != on && notify == Notify::Yes) changed(on);
}

// ---- Dropdown

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    // The old index is clamped to the new list: 4 becomes 2 among three options, without a
    // `changed`.
    Set(value_, Notify::No);
}

void Dropdown::Set(int index, Notify notify) {
    // An empty list makes the upper bound -1, and the outer `max` lifts that to 0.
    index = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    if (caption) caption->text = options_.empty() ? "" : options_[index];
    if (std::exchange(value_, index) != index && notify == Notify::Yes) changed(index);
}

void Dropdown::Choose(int index) {
    Close();
    Set(index);
}

void Dropdown::Close() {
    if (!list_) return;
    // Must come before the list goes, while the focused control can still be found under it.
    if (const Control* focus = Focus(); focus && focus->node.IsUnder(*list_)) SetFocus(this);
    list_->SetActive(false);
    std::exchange(list_, nullptr)->Destroy();
}

void Dropdown::Act() {
    if (!list_ && !options_.empty()) list_ = buildList(*this);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    if (list_) std::exchange(list_, nullptr)->Destroy();
}

// ---- Slider

void Slider::Set(float value, Notify notify) {
    value = Clamp(wholeNumbers ? Round(value) : value, min, max);
    const bool differs = std::exchange(value_, value) != value;
    ShowValue();
    if (differs && notify == Notify::Yes) changed(value);
}

void Slider::ShowValue() {
    if (fill) fill->fillAmount = Fraction();
    if (handle) handle->anchorMin = handle->anchorMax = vertical ? Vec2(0.5f, Fraction()) : Vec2(Fraction(), 0.5f);
}

void Slider::OnDrag(const Touch& touch) {
    // The handle is anchored within its parent, so the pointer is measured against that same
    // rectangle.
    const Element& track = handle ? handle->node.Parent()->Require<Element>() : element;
    const float value = Lerp(min, max, Within(track, touch.position)[vertical ? 1 : 0]);
    axis.Set(value);
    Set(value);
}

void Slider::OnRelease() {
    if (restValue) {
        axis.LetGo();
        Set(*restValue);
    }
    released();
}

bool Slider::OnArrow(Vec2 direction) {
    const float sign = direction[vertical ? 1 : 0];
    if (sign == 0) return false;
    const float step = (max - min) / kArrowStepsAcrossSlider;
    // A range of 0..10 has steps of 0.5, which whole numbers round up to 1, since a smaller step
    // could round back to where it was.
    Set(value_ + sign * (wholeNumbers ? std::ceil(step) : step));
    released();
    return true;
}

void Slider::OnDisable() {
    Control::OnDisable();
    axis.LetGo();
}

// ---- Joystick

void Joystick::Move(Vec2 value) {
    value_ = value;
    if (knob) knob->offset = value * (element.placed.size - knob->placed.size) / 2.0f;
}

void Joystick::OnDrag(const Touch& touch) {
    // Half the room that the knob leaves: a base of 200 and a knob of 80 give 60, so a touch 30
    // from the centre reads 0.5.
    const Vec2 travel = glm::max(element.placed.size - (knob ? knob->placed.size : Vec2()), 1.0f) / 2.0f;
    Move(ClampLength((Within(element, touch.position) - 0.5f) * element.placed.size / travel, 1));
    horizontal.Set(value_.x);
    vertical.Set(value_.y);
}

void Joystick::OnRelease() {
    Move({});
    horizontal.LetGo();
    vertical.LetGo();
}

// ---- ScrollView

ScrollView::ScrollView() {
    focusable = false;
    element.scrolls = element.clips = true;
}

void ScrollView::ScrollBy(float units) {
    if (units == 0) return;
    const float end = element.placed.overflow;
    // The offset may be infinite after `ScrollToEnd`, or too large after content went away. Taking
    // the smaller first lets a step count from the real end: with an end of 300, -20 gives 280.
    element.scroll = Clamp(std::min(element.scroll, end) + units, 0, end);
    atEnd_ = element.scroll >= end;
}

void ScrollView::Reveal(const Element& inner) {
    const int axis = element.MainAxis();
    const Rect bounds = inner.ScreenRect();
    const float before = element.placed.FromScreen(bounds.min)[axis] - kRevealMargin;
    const float beyond = element.placed.FromScreen(bounds.max)[axis] + kRevealMargin - element.placed.size[axis];
    const float outside = before < 0 ? before : std::max(beyond, 0.0f);
    speed_ = 0;
    // Scrolling grows downwards while y grows upwards, hence the sign for a column.
    ScrollBy(axis == 0 ? outside : -outside);
}

void ScrollView::OnDrag(const Touch& touch) {
    const Vec2 moved =
        element.placed.FromScreen(touch.position) - element.placed.FromScreen(touch.position - touch.delta);
    const float units = element.MainAxis() == 0 ? -moved.x : moved.y;
    ScrollBy(units);
    speed_ = Lerp(speed_, units, 0.5f);
}

void ScrollView::OnLateFrame() {
    // Fades faster under a finger, so that one that rests before it lifts leaves little glide.
    speed_ = std::abs(speed_) < kSlowestGlide ? 0 : speed_ * (Held() ? 0.75f : kGlideKeptPerFrame);
    if (!Held()) ScrollBy(speed_);
    if (followsEnd && atEnd_) ScrollToEnd();
}

}  // namespace ui
