/*
 * Translates SDL events into calls on `Input::Feed`, with one entry point that picks a helper by
 * the event's type. Positions are first made fractions of the window and then pixels of the screen
 * counted from the bottom left, so the units of the window drop out. The left mouse button also
 * plays finger 0, which lets code that reads touches work with a mouse. The table of fingers is
 * the only state kept here between events.
 */
#include "engine/window/devices.h"

#include <array>
#include <memory>
#include <optional>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace {

// Searches in order and gives `None` for a code that is not listed, which `FeedKey` then drops.
template <class Code>
KeyCode LookUp(Code code, std::initializer_list<std::pair<Code, KeyCode>> table) {
    const auto found = std::ranges::find(table, code, &std::pair<Code, KeyCode>::first);
    return found == table.end() ? KeyCode::None : found->second;
}

/// By its place on the keyboard, so that the driving keys lie together in every layout.
KeyCode KeyOf(SDL_Scancode code) {
    using enum KeyCode;
    // Relies on the letters of `KeyCode` standing in a row from A to Z, as SDL's do.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyCode(int(A) + code - SDL_SCANCODE_A);
    // SDL puts 0 after 9, while the digits here count from `Digit0`. The 1 key gives (0 + 1) % 10
    // = 1, and the 0 key gives (9 + 1) % 10 = 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0)
        return KeyCode(int(Digit0) + (code - SDL_SCANCODE_1 + 1) % 10);
    return LookUp(code, {{SDL_SCANCODE_SPACE, Space},
                         {SDL_SCANCODE_RETURN, Enter},
                         {SDL_SCANCODE_KP_ENTER, Enter},
                         {SDL_SCANCODE_ESCAPE, Escape},
                         {SDL_SCANCODE_TAB, Tab},
                         {SDL_SCANCODE_BACKSPACE, Backspace},
                         {SDL_SCANCODE_DELETE, Delete},
                         {SDL_SCANCODE_HOME, Home},
                         {SDL_SCANCODE_END, End},
                         {SDL_SCANCODE_UP, Up},
                         {SDL_SCANCODE_DOWN, Down},
                         {SDL_SCANCODE_LEFT, Left},
                         {SDL_SCANCODE_RIGHT, Right},
                         {SDL_SCANCODE_LSHIFT, LeftShift},
                         {SDL_SCANCODE_RSHIFT, RightShift},
                         {SDL_SCANCODE_LCTRL, LeftControl},
                         {SDL_SCANCODE_RCTRL, RightControl},
                         {SDL_SCANCODE_LALT, LeftAlt},
                         {SDL_SCANCODE_F11, F11}});
}

// Buttons left out of the table, such as the presses of the sticks, come out as `None`.
KeyCode KeyOf(SDL_GameControllerButton button) {
    using enum KeyCode;
    return LookUp(button, {{SDL_CONTROLLER_BUTTON_A, PadA},
                           {SDL_CONTROLLER_BUTTON_B, PadB},
                           {SDL_CONTROLLER_BUTTON_X, PadX},
                           {SDL_CONTROLLER_BUTTON_Y, PadY},
                           {SDL_CONTROLLER_BUTTON_START, PadStart},
                           {SDL_CONTROLLER_BUTTON_BACK, PadBack},
                           {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadLeftShoulder},
                           {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadRightShoulder},
                           {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp},
                           {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
                           {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft},
                           {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight}});
}

void FeedKey(KeyCode key, bool down) {
    if (key != KeyCode::None) Input::Feed::Key(key, down);
}

/// `place` is 0..1 from the top left.
Vec2 PixelOf(Vec2 place) {
    // On a screen of 1920 by 1080, the place (0.25, 0.25) becomes (480, 810).
    return Vec2(place.x, 1 - place.y) * Vec2(Screen::Size());
}

void Paste() {
    // SDL hands over a buffer that the caller must give back with `SDL_free`, which the pointer
    // does on leaving.
    const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
    std::string line = clipboard ? clipboard.get() : "";
    // Drops line breaks, tabs and other control bytes, so the paste is a single line. The byte is
    // taken as unsigned because the bytes of UTF-8 letters beyond ASCII would be negative in a
    // signed `char`, and would be erased too.
    std::erase_if(line, [](unsigned char byte) { return byte < ' '; });
    Input::Feed::Text(line);
}

void FeedKeyboard(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Goes by the letter in the player's layout, unlike `KeyOf`, which goes by the place of the
    // key. It stands before the test for repeats, so holding the keys pastes again.
    if (down && event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL) return Paste();
    // A repeat is no new press. Held letters still repeat in a text, through the events of
    // `SDL_TEXTINPUT`.
    if (!event.repeat) FeedKey(KeyOf(event.keysym.scancode), down);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // In a window 1280 units wide with 2560 pixels, x = 320 is 0.25 of the way and so pixel 640.
    const Vec2 pixel = PixelOf(Vec2(event.x, event.y) / windowSize);
    // The pointer moves first, so that the press that follows is already at its place.
    Input::Feed::MouseMove(pixel);
    if (event.button == SDL_BUTTON_LEFT) Input::Feed::Finger(0, pixel, down);
    // `int` is named because the event's button is a byte and the constants are ints, from which
    // the compiler could not settle on one type.
    FeedKey(LookUp<int>(event.button, {{SDL_BUTTON_LEFT, KeyCode::MouseLeft},
                                       {SDL_BUTTON_RIGHT, KeyCode::MouseRight},
                                       {SDL_BUTTON_MIDDLE, KeyCode::MouseMiddle}}),
            down);
}

void FeedMouseMotion(const SDL_MouseMotionEvent& event, Vec2 windowSize) {
    const Vec2 pixel = PixelOf(Vec2(event.x, event.y) / windowSize);
    Input::Feed::MouseMove(pixel);
    // The mouse drags finger 0 only while the left button is down; otherwise it just hovers.
    if (event.state & SDL_BUTTON_LMASK) Input::Feed::Finger(0, pixel, true);
}

/// A finger gets the lowest number that is free, so a lone one is finger 0, like the mouse. A touchpad's fingers are
/// left to the mouse pointer that they move.
void FeedFinger(const SDL_TouchFingerEvent& event) {
    // The index is the finger's number, held from touch to lift. If fingers 0 and 1 are down and 0
    // lifts, the next to land becomes 0 and the other stays 1.
    static std::array<std::optional<SDL_FingerID>, 10> fingers;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    // Only a landing finger may take a free slot. A move or lift without a slot, or an eleventh
    // finger, ends at the next test.
    if (slot == fingers.end() && event.type == SDL_FINGERDOWN)
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (slot == fingers.end()) return;
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
    // The slot has been updated by now, so whether it holds an id tells whether the finger is
    // down. SDL already gives touch positions as 0..1, so no window size is needed.
    Input::Feed::Finger(static_cast<int>(slot - fingers.begin()), PixelOf({event.x, event.y}), slot->has_value());
}

void FeedPadAxis(const SDL_ControllerAxisEvent& event) {
    // The cast below takes SDL's number as it is, so a `PadAxis` added before the last trigger
    // must stop the build.
    static_assert(int(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "the axes are in the same order");
    if (event.axis >= int(PadAxis::Count)) return;
    const auto axis = PadAxis(event.axis);
    // The raw range is -32768..32767, so the lowest value would come out just under -1.
    const float value = Clamp(float(event.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    // SDL counts a stick's y downwards; here up is positive.
    Input::Feed::Pad(axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value);
}

void Unplug(SDL_JoystickID pad) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    // The events that would centre the sticks and release the buttons may never come from a pad
    // that is gone, so they are made up here.
    for (int axis = 0; axis < int(PadAxis::Count); ++axis) Input::Feed::Pad(PadAxis(axis), 0);
    // Needs the pad's keys to stand in a row in `KeyCode`, from `PadA` to `PadRight`.
    for (int key = int(KeyCode::PadA); key <= int(KeyCode::PadRight); ++key) Input::Feed::Key(KeyCode(key), false);
}

}  // namespace

void FeedDeviceEvent(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKeyboard(event.key);
        case SDL_TEXTINPUT: return Input::Feed::Text(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button, windowSize);
        case SDL_MOUSEMOTION: return FeedMouseMotion(event.motion, windowSize);
        case SDL_MOUSEWHEEL: return Input::Feed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The cast picks the `KeyOf` for gamepads, as the event holds a plain byte.
            return FeedKey(KeyOf(SDL_GameControllerButton(event.cbutton.button)), event.cbutton.state == SDL_PRESSED);
        case SDL_CONTROLLERAXISMOTION: return FeedPadAxis(event.caxis);
        // SDL sends a pad's events only once it is opened. Here `which` is a device index, but in
        // the removal below it is an instance id, which is how `Unplug` finds the pad without a
        // stored handle.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: return Unplug(event.cdevice.which);
        default: return;
    }
}
