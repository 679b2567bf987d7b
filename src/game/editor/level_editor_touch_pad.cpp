/*
 * Feeds three virtual axes each frame from fingers or mouse, and passes finished touches to the
 * editor as taps. The pointer area's events keep the list of fingers, and `tracking_` decides
 * which of the two readers `OnFrame` asks. `ReadFingers` also moves the stored positions on, so
 * each call yields the movement since the last one. The axes are claimed while the component is
 * enabled, and `levelEditor` must be set before the first frame.
 */
#include "game/editor/level_editor_touch_pad.h"

#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/editor/level_editor.h"

namespace {

constexpr float kTapSlop = 20;  // Pixels.
constexpr float kDoubleTapSeconds = 0.5f;
constexpr float kZoomForPixel = 3;
constexpr float kDistanceLeftByNotch = 0.8f;
constexpr std::array kAxes{LevelEditorTouchPad::horizontalAxisName, LevelEditorTouchPad::verticalAxisName,
                           LevelEditorTouchPad::zoomAxisName};

}  // namespace

void LevelEditorTouchPad::OnCreate() {
    auto& area = node.Require<ui::PointerArea>();
    area.down.Add(*this, [this](const Touch& touch) { OnPointerDown(touch); });
    area.up.Add(*this, [this](const Touch& touch) { OnPointerUp(touch); });
}

void LevelEditorTouchPad::OnEnable() {
    for (const char* axis : kAxes) Input::UseVirtualAxis(axis);
}

void LevelEditorTouchPad::OnDisable() {
    for (const char* axis : kAxes) Input::ReleaseVirtualAxis(axis);
}

void LevelEditorTouchPad::OnPointerDown(const Touch& touch) {
    // A third finger is never listed, so its lift finds no entry in `OnPointerUp` and is ignored.
    if (fingers_.size() == 2) return;
    fingers_.push_back({touch.fingerId, touch.position, touch.position});
    // The result is dropped on purpose: the call brings the stored positions up to date, so the
    // next frame does not jump.
    if (!tracking_) ReadFingers();  // A finger that has stayed down may have wandered.
    tracking_ = levelEditor->draggingScreen = true;
}

void LevelEditorTouchPad::OnPointerUp(const Touch& touch) {
    const auto finger = std::ranges::find(fingers_, touch.fingerId, &Finger::id);
    if (finger == fingers_.end()) return;
    // Measured from start to lift, so a finger that wanders off and returns counts as unmoved. It
    // is worked out before the erase, which ends the iterator's life.
    const bool fingerMoved = Distance(touch.position, finger->start) > kTapSlop;
    fingers_.erase(finger);
    if (!levelEditor) return;
    tracking_ = levelEditor->draggingScreen = false;
    if (touch.phase != TouchPhase::Ended) return;  // A window has taken the finger.

    const bool doubleTap =
        Distance(touch.position, lastTapPos) < kTapSlop && Time::Real() - lastTapTime < kDoubleTapSeconds;
    // A double tap uses up both taps. With taps in one place at 0, 0.3 and 0.6 seconds, the second
    // is double and the third is a first one again.
    lastTapTime = doubleTap ? -kInfinity : Time::Real();
    lastTapPos = touch.position;
    levelEditor->OnTouchTap(touch.position, fingerMoved, doubleTap);
}

void LevelEditorTouchPad::OnFrame() {
    const Gesture gesture = tracking_ ? ReadFingers() : ReadMouse();
    levelEditor->twoFingers = gesture.twoFingers;
    Input::SetVirtualAxis(horizontalAxisName, gesture.drag.x);
    Input::SetVirtualAxis(verticalAxisName, gesture.drag.y);
    Input::SetVirtualAxis(zoomAxisName, gesture.zoom);
}

// Needs at least one finger in the list, as `front` and `back` of an empty one are undefined. With
// a single finger both are the same, so the spread and the zoom are 0.
LevelEditorTouchPad::Gesture LevelEditorTouchPad::ReadFingers() {
    const auto spread = [this] { return Distance(fingers_.front().position, fingers_.back().position); };
    const float spreadBefore = spread();
    Gesture gesture{.twoFingers = fingers_.size() == 2};
    for (const Touch& touch : Input::Touches()) {
        const auto finger = std::ranges::find(fingers_, touch.fingerId, &Finger::id);
        if (finger == fingers_.end()) continue;
        // Each finger adds its share, so the drag is the mean movement. Fingers at x 100 and 200
        // that move to 90 and 210 cancel out to no drag, while the spread grows from 100 to 120
        // and gives a zoom of 60.
        gesture.drag += (touch.position - std::exchange(finger->position, touch.position)) / float(fingers_.size());
    }
    gesture.zoom = (spread() - spreadBefore) * kZoomForPixel;
    return gesture;
}

LevelEditorTouchPad::Gesture LevelEditorTouchPad::ReadMouse() {
    const auto overPad = [this] { return ui::HitTest(Input::MousePosition()) == node.Get<ui::Element>(); };
    Gesture gesture;
    // Read before `orbiting_` is renewed, so the frame of the press does not drag yet.
    if (orbiting_) gesture.drag = Input::MouseDelta();
    // The place of the press decides. After that the drag lasts while the button is held, even off
    // the pad.
    orbiting_ = Input::Pressed(KeyCode::MouseRight) ? overPad() : orbiting_ && Input::Held(KeyCode::MouseRight);
    if (Input::MouseWheel() != 0 && overPad()) {
        // A notch is a share of the distance, so that it is as useful near a prop as over the whole map.
        const float share = 1 - std::pow(kDistanceLeftByNotch, Input::MouseWheel());
        gesture.zoom = share * levelEditor->distanceTarget / levelEditor->zoomSensevitity;
    }
    gesture.twoFingers = true;
    return gesture;
}
