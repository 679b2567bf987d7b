// Hands fingers and the mouse to controls.
#include "engine/ui/dispatcher.h"

#include <ranges>

#include "engine/core/faults.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace ui {
namespace {

constexpr float kDragThreshold = 10;  ///< Units.
constexpr float kUnitsPerNotch = 64;
/// What lies under a resting mouse can change too, but need not be looked at in every frame.
constexpr int kFramesBetweenHoverChecks = 6;

/// The nearest element, from this one up to its canvas, that passes the test.
template <class Test>
Element* Enclosing(Element* element, Test passes) {
    while (element && !passes(*element)) {
        // An element with a canvas is the root, so the climb ends there even if that canvas lies
        // under another one.
        element = element->canvas ? nullptr : element->node.Parent()->Get<Element>();
    }
    return element;
}

Control* UsableControlAt(Element* hit) {
    // The nearest live control decides alone. If it is not usable the answer is null, so a press
    // on a disabled button does not fall through to a control around it.
    const Element* owner =
        Enclosing(hit, [](const Element& element) { return element.control && element.control->Live(); });
    return owner && owner->control->Usable() ? owner->control.Get() : nullptr;
}

ScrollView* ScrollViewAround(Element* hit) {
    const Element* view =
        Enclosing(hit, [](const Element& element) { return element.scrolls && element.placed.overflow > 0; });
    return view ? view->node.Get<ScrollView>() : nullptr;
}

void TapWorld(Vec2 pixel) {
    // With no Tappable enabled, neither the camera nor the raycast is needed.
    const Camera* camera = Tappable::Any() ? Camera::Main() : nullptr;
    if (!camera) return;
    const auto hit = Physics::Raycast(camera->ScreenToRay(pixel), camera->farClip,
                                      camera->cullingMask & kDefaultCastLayers, Triggers::Include);
    const Tappable* target = hit ? hit->collider->node.GetInParents<Tappable>() : nullptr;
    if (target && target->Live()) target->tapped();
}

}  // namespace

Dispatcher& Dispatcher::Get() {
    static Dispatcher dispatcher;
    return dispatcher;
}

void Dispatcher::HandleFrame() {
    // A finger that has lifted stays listed for the rest of that frame, so FingerOverUi can still
    // answer for it, and goes at the start of the next.
    std::erase_if(fingers_, [](const auto& entry) { return entry.second.touch.phase == TouchPhase::Ended; });
    // HeldControls returns a copy, since the handlers called from here may change the maps it was
    // gathered from.
    for (const Ref<Control>& control : HeldControls()) {
        if (control && !control->Usable()) Interrupt(*control);
    }
    if (edited && !edited->Usable()) edited->EndEditing();
    UpdateHoldBack();

    // A handler that throws must not cost another finger its release.
    for (const Touch& touch : Input::Touches()) Faults::Guard(typeid(Control), [&] { HandleTouch(touch); });
    HandleMouse();
    HandleKeys();
    for (const Ref<Control>& control : HeldControls()) {
        // An earlier handler in this loop may have destroyed or released the control, so both are
        // checked again.
        if (control && control->Held()) control->WhileHeld();
    }
    UpdateHoldBack();
}

std::vector<Ref<Control>> Dispatcher::HeldControls() const {
    std::vector<Ref<Control>> held;
    for (const auto& [id, finger] : fingers_) held.push_back(finger.control);
    for (const auto& [key, control] : keyHolds_) held.push_back(control);
    return held;
}

void Dispatcher::Hold(Control& control) {
    // Counts holders: a second finger on a held button raises no new OnPress, and OnRelease waits
    // until both are gone.
    if (++control.holders_ == 1) control.OnPress();
}

void Dispatcher::Release(Control& control) {
    if (--control.holders_ == 0) control.OnRelease();
}

void Dispatcher::Interrupt(Control& control) {
    for (auto& [id, finger] : fingers_) {
        if (finger.control == &control) LetGo(finger);
    }
    for (auto& [key, holder] : keyHolds_) {
        // The entry is cleared before OnRelease runs, so a handler that interrupts the control
        // again cannot release it twice.
        if (holder == &control) Release(*std::exchange(holder, nullptr));
    }
}

bool Dispatcher::FingerOverUi(int fingerId) const {
    const auto found = fingers_.find(fingerId);
    return found != fingers_.end() && found->second.overUi;
}

void Dispatcher::HandleTouch(const Touch& touch) {
    Finger& finger = fingers_[touch.fingerId];
    finger.touch = touch;
    if (touch.phase == TouchPhase::Began) return Begin(finger);
    // Comes before OnDrag, so that a scroll view that takes the finger over gets this very
    // movement.
    if (touch.phase == TouchPhase::Moved) OfferToScrollView(finger);
    if (finger.control && touch.delta != Vec2()) finger.control->OnDrag(touch);
    if (touch.phase != TouchPhase::Ended || !finger.control) return;

    // A copy, since LetGo clears the finger's own reference.
    const Ref<Control> control = finger.control;
    // A held button may have shrunk away from a finger that rests on its edge.
    constexpr float kRestingPixels = 4;
    // A finger that lifts 3 pixels from its start still clicks, wherever the control's edge is
    // now; at 5 pixels the hit test decides. Both are settled before LetGo, whose handlers may
    // move or hide things.
    const bool rested = Distance(touch.position, finger.start) <= kRestingPixels && control->Usable();
    const bool inside = rested || UsableControlAt(HitTest(touch.position)) == control;
    LetGo(finger);
    // Checked again, since OnPointerUp or OnRelease may have destroyed the control.
    if (!inside || !control) return;
    Remember(*control, true);
    control->OnClick();
}

void Dispatcher::Begin(Finger& finger) {
    finger.start = finger.touch.position;
    finger.origin = HitTest(finger.start);
    // Fixed when the finger goes down: one that starts on the UI counts as over it even after
    // sliding off.
    finger.overUi = finger.origin != nullptr;
    focused = nullptr;
    const Ref<Control> control = UsableControlAt(finger.origin);
    if (edited && edited.Get() != control.Get()) edited->EndEditing();
    // EndEditing may have hidden or destroyed the control, hence the second look.
    if (control && control->Live()) Capture(finger, *control);
    if (!finger.overUi) TapWorld(finger.start);
}

void Dispatcher::Capture(Finger& finger, Control& control) {
    finger.control = control;
    Hold(control);
    // If OnPress hid the control, Interrupt has already taken the finger, and a pointer-down now
    // would have no pointer-up to follow it.
    if (finger.control) control.OnPointerDown(finger.touch);
}

void Dispatcher::LetGo(Finger& finger) {
    // Emptied first, so that an Interrupt from within these handlers finds nothing left to let go.
    // The reference is tested before both calls because the first may destroy the control.
    const Ref<Control> control = std::exchange(finger.control, nullptr);
    if (control) control->OnPointerUp(finger.touch);
    if (control) Release(*control);
}

void Dispatcher::OfferToScrollView(Finger& finger) {
    if (!finger.origin || !finger.origin->node.ActiveInHierarchy() || (finger.control && finger.control->KeepsDrags()))
        return;
    const Ref<ScrollView> view = ScrollViewAround(finger.origin);
    if (!view || view.Get() == finger.control.Get() || !view->Usable()) return;
    const Element::Placement& placed = view->element.placed;
    // Measured in the view's own units, so the threshold grows with the scale: at 1.5 pixels to a
    // unit, 10 units are 15 pixels. Movement across the view's main axis does not count.
    const Vec2 moved = placed.FromScreen(finger.touch.position) - placed.FromScreen(finger.start);
    if (std::abs(moved[view->element.MainAxis()]) < kDragThreshold) return;
    // The control under the finger gets its release but no click, as a click needs the finger to
    // lift while still held by that control. The view then holds the finger until it lifts.
    LetGo(finger);
    if (view) Capture(finger, *view);
}

void Dispatcher::HandleMouse() {
    // A position of exactly zero is taken to mean that there is no mouse, and hovered stays as it
    // was.
    if (Input::MousePosition() == Vec2()) return;
    const bool stirred = Input::MouseDelta() != Vec2() || Input::MouseWheel() != 0;
    if (!stirred && Time::FrameCount() % kFramesBetweenHoverChecks != 0) return;
    Element* hit = HitTest(Input::MousePosition());
    hovered = UsableControlAt(hit);
    if (ScrollView* view = ScrollViewAround(hit)) view->ScrollBy(-Input::MouseWheel() * kUnitsPerNotch);
}

Element* HitTest(Vec2 pixel) {
    const std::vector<Canvas*> stack = Canvas::Stack();
    // The reverse of the painting order, so the first match is the one seen on top.
    for (Canvas* canvas : stack | std::views::reverse) {
        const std::vector<Element*> elements = canvas->LayOut();
        for (Element* element : elements | std::views::reverse) {
            const bool stops = element->solid || (element->control && element->control->Live());
            if (!stops || !element->placed.Contains(pixel)) continue;
            // A takesPointer of false on the element or a group above it lets the finger through,
            // and the search goes on beneath.
            if (!Enclosing(element, [](const Element& group) { return !group.takesPointer; })) return element;
        }
        // Returning the root stops the search, so canvases below a modal one get nothing and the
        // finger still counts as over the UI.
        if (canvas->modal) return &canvas->element;
    }
    return nullptr;
}

bool IsFingerOverUi(int fingerId) {
    return Dispatcher::Get().FingerOverUi(fingerId);
}

bool IsMouseOverUi() {
    return IsOverUi(Input::MousePosition());
}

void HandleInput() {
    Dispatcher::Get().HandleFrame();
}

void Reset() {
    // Assigns to the one instance, so references from Get stay valid.
    Dispatcher::Get() = {};
    Button::AnyClicked().Clear();
}

}  // namespace ui
