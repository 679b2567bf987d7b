/*
 * Turns reports from the window into a state that the game reads frame by frame. `Feed` queues key
 * and finger changes and gathers mouse, wheel and text input; `BeginFrame` then takes at most one
 * change of each key, builds the touch list and eases the key axes. Virtual buttons queue in the
 * same way but advance in `LatchVirtualButtons`, so that a control can react to this frame's
 * touches and be read in the same frame. All of it lives in the one `State` behind `Now`.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <map>

#include "engine/scene/time.h"

namespace Input {
namespace {

constexpr float kStickDeadZone = 0.15f;

/// A button whose every change lasts a frame, so that a quick tap is never lost.
struct Switch {
    std::deque<bool> coming;
    bool held = false;
    bool changed = false;

    void Set(bool down) {
        // Compares with the newest queued state, not just with `held`, so repeats are dropped and
        // a press followed by a release queues both.
        if (down != (coming.empty() ? held : coming.back())) coming.push_back(down);
    }
    void Advance() {
        changed = !coming.empty();
        if (!changed) return;
        // One change a frame: a press and release fed together read as held in this frame and
        // released in the next.
        held = coming.front();
        coming.pop_front();
    }
};

struct Finger {
    struct Report {
        Vec2 position;
        bool down;
    };
    std::deque<Report> coming;
    Report last{};
};

struct SharedAxis {
    float value = 0;
    int users = 0;
};

struct Pointer {
    Vec2 mouse;
    float wheel = 0;
    std::string typed;
};

struct State {
    std::array<Switch, size_t(KeyCode::Count)> keys;
    std::array<float, size_t(PadAxis::Count)> pad{};
    std::map<int, Finger> fingers;
    std::vector<Touch> touches;
    Pointer fed;
    Pointer now;
    Vec2 mouseDelta;
    Vec2 keyAxes;
    KeySteering keySteering;
    bool drivingHeldBack = false;
    bool stickBorrowed = false;
    std::map<std::string, SharedAxis> axes;
    std::map<std::string, Switch> buttons;
};

State& Now() {
    static State state;
    return state;
}

const Switch& KeyState(KeyCode key) {
    return Now().keys.at(size_t(key));
}

/// Takes the finger's reports up to its next press or lift.
void AdvanceFinger(int id, Finger& finger) {
    const Finger::Report before = finger.last;
    // Moves are merged, but a change of `down` ends the loop. Press, move and lift fed together
    // give Began now, and Ended with the move's delta in the next frame.
    while (!finger.coming.empty() && finger.last.down == before.down) {
        finger.last = finger.coming.front();
        finger.coming.pop_front();
    }
    // A finger that was up and stays up is not a touch.
    if (!before.down && !finger.last.down) return;
    const Vec2 delta = before.down ? finger.last.position - before.position : Vec2();
    const TouchPhase phase = !before.down        ? TouchPhase::Began
                             : !finger.last.down ? TouchPhase::Ended
                             : delta == Vec2()   ? TouchPhase::Stationary
                                                 : TouchPhase::Moved;
    Now().touches.push_back({id, finger.last.position, delta, phase});
}

void EaseKeyAxis(float& value, bool negative, bool positive, const KeySteering& ease = {}) {
    const float target = static_cast<float>(positive - negative) * std::max(ease.reach, ease.windOnReach);
    // Steering the other way starts from the middle at once, without easing back first.
    if (value * target < 0) value = 0;
    const bool outwards = std::abs(target) > std::abs(value);
    // With a `reach` of 0.5 and a `windOnReach` of 0.8, `easeOut` applies up to 0.5 and `windOn`
    // from there to 0.8.
    const float outRate = std::abs(value) < ease.reach ? ease.easeOut : ease.windOn;
    value = MoveTowards(value, target, (outwards ? outRate : ease.easeBack) * Time::kFrame);
}

}  // namespace

bool Held(KeyCode key) {
    return KeyState(key).held;
}

bool Pressed(KeyCode key) {
    return KeyState(key).held && KeyState(key).changed;
}

float Axis(PadAxis axis) {
    const float value = Now().pad.at(size_t(axis));
    // Rescaled so that the value grows from 0 at the dead zone's edge: 0.575 gives (0.575 - 0.15)
    // / 0.85 = 0.5.
    return Sign(value) * InverseLerp(kStickDeadZone, 1, std::abs(value));
}

const std::vector<Touch>& Touches() {
    return Now().touches;
}

Vec2 MousePosition() {
    return Now().now.mouse;
}

Vec2 MouseDelta() {
    return Now().mouseDelta;
}

float MouseWheel() {
    return Now().now.wheel;
}

const std::string& TypedText() {
    return Now().now.typed;
}

float DeviceAxis(std::string_view name) {
    if (Now().drivingHeldBack) return 0;
    // Keys and stick add up, so the sum is clamped.
    if (name == "Horizontal") return Clamp(Now().keyAxes.x + (Now().stickBorrowed ? 0 : Axis(PadAxis::LeftX)), -1, 1);
    if (name != "Vertical") return 0;
    return Clamp(Now().keyAxes.y + Axis(PadAxis::RightTrigger) - Axis(PadAxis::LeftTrigger), -1, 1);
}

void HoldBackDrivingKeys(bool held) {
    Now().drivingHeldBack = held;
}

bool DrivingKey(KeyCode key) {
    return !Now().drivingHeldBack && Held(key);
}

float DrivingAxis(PadAxis axis) {
    return Now().drivingHeldBack ? 0 : Axis(axis);
}

void BorrowSteeringStick(bool borrowed) {
    Now().stickBorrowed = borrowed;
}

float VirtualAxis(const std::string& name) {
    return Now().axes[name].value;
}

void SetVirtualAxis(const std::string& name, float value) {
    Now().axes[name].value = value;
}

void UseVirtualAxis(const std::string& name) {
    ++Now().axes[name].users;
}

void ReleaseVirtualAxis(const std::string& name) {
    SharedAxis& axis = Now().axes[name];
    // The last user's release also clears the value, and a surplus release leaves the count at 0.
    if (--axis.users <= 0) axis = {};
}

bool VirtualButton(const std::string& name) {
    return Now().buttons[name].held;
}

bool VirtualButtonPressed(const std::string& name) {
    return VirtualButton(name) && Now().buttons[name].changed;
}

bool VirtualButtonReleased(const std::string& name) {
    return !VirtualButton(name) && Now().buttons[name].changed;
}

void SetVirtualButton(const std::string& name, bool held) {
    Now().buttons[name].Set(held);
}

void Feed::Key(KeyCode key, bool down) {
    Now().keys.at(size_t(key)).Set(down);
    // The left button doubles as finger 0, at the last mouse position fed.
    if (key == KeyCode::MouseLeft) Finger(0, Now().fed.mouse, down);
}

void Feed::Pad(PadAxis axis, float value) {
    Now().pad.at(size_t(axis)) = value;
}

void Feed::Finger(int fingerId, Vec2 position, bool down) {
    Now().fingers[fingerId].coming.push_back({position, down});
}

void Feed::MouseMove(Vec2 position) {
    Now().fed.mouse = position;
    const Switch& button = KeyState(KeyCode::MouseLeft);
    // Asks for the newest fed state, so a drag right after a press counts before the frame begins.
    if (button.coming.empty() ? button.held : button.coming.back()) Finger(0, position, true);
}

void Feed::Wheel(float notches) {
    Now().fed.wheel += notches;
}

void Feed::Text(std::string_view typed) {
    Now().fed.typed += typed;
}

void Feed::ReleaseAll() {
    for (Switch& key : Now().keys) key.Set(false);
    for (auto& [id, finger] : Now().fingers) finger.coming.push_back({finger.last.position, false});
    Now().pad = {};
}

void BeginFrame() {
    State& state = Now();
    for (Switch& key : state.keys) key.Advance();
    state.touches.clear();
    for (auto& [id, finger] : state.fingers) AdvanceFinger(id, finger);
    state.mouseDelta = state.fed.mouse - state.now.mouse;
    // The mouse position carries over, while wheel and text start empty for the next frame. The
    // delta above needs the old position, which is overwritten here.
    state.now = std::exchange(state.fed, {state.fed.mouse});
    EaseKeyAxis(state.keyAxes.x, Held(KeyCode::A) || Held(KeyCode::Left), Held(KeyCode::D) || Held(KeyCode::Right),
                state.keySteering);
    EaseKeyAxis(state.keyAxes.y, Held(KeyCode::S) || Held(KeyCode::Down), Held(KeyCode::W) || Held(KeyCode::Up));
}

void SetKeySteering(const KeySteering& steering) {
    Now().keySteering = steering;
}

void LatchVirtualButtons() {
    for (auto& [name, button] : Now().buttons) button.Advance();
}

void Reset() {
    // Also puts the key steering back to its defaults and forgets the virtual axes with their
    // users.
    Now() = {};
}

}  // namespace Input
