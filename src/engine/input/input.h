// Keys, gamepad, pointers and on-screen controls as the game reads them. All of it changes only between frames.
#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Up, Down, Left, Right,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, F11,
    MouseLeft, MouseRight, MouseMiddle,
    PadA, PadB, PadX, PadY, PadStart, PadBack, PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight,
    Count
};
// clang-format on

/// Sticks are -1..1, up and right positive; triggers are 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. The left mouse button is finger 0.
struct Touch {
    int fingerId = 0;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {

bool Held(KeyCode key);
/// In the frame in which it went down.
bool Pressed(KeyCode key);
float Axis(PadAxis axis);

/// A finger is listed for at least two frames: one that it begins in and one that it ends in.
const std::vector<Touch>& Touches();
Vec2 MousePosition();
Vec2 MouseDelta();
/// Notches in this frame, positive away from the player.
float MouseWheel();
/// UTF-8 typed in this frame.
const std::string& TypedText();

/// Keys and gamepad as an axis, -1..1: "Horizontal" steers and "Vertical" drives. Keys ease in and out.
float DeviceAxis(std::string_view name);
/// While set, `DeviceAxis` reads 0 and `DrivingKey` false: a modal panel or a text field has the screen.
void HoldBackDrivingKeys(bool held);
bool DrivingKey(KeyCode key);
float DrivingAxis(PadAxis axis);
/// While set, "Horizontal" leaves the left stick to an on-screen control.
void BorrowSteeringStick(bool borrowed);

/// How the steering keys move "Horizontal": as far as `reach` either way, easing out to there and back to the middle
/// at those rates a second.
struct KeySteering {
    float reach = 1;
    float easeOut = 5;   ///< A second, out to `reach`.
    float easeBack = 5;  ///< A second, back towards the middle.
    /// Held on past `reach`, it winds on this far, at `windOn` a second; no further than `reach` if below it.
    float windOnReach = 0;
    float windOn = 0;
};
/// The vehicle being driven sets it for its speed. It holds until set again.
void SetKeySteering(const KeySteering& steering);

// The virtual layer: named axes and buttons that on-screen controls feed.
float VirtualAxis(const std::string& name);
void SetVirtualAxis(const std::string& name, float value);
/// A control calls these as it is shown and hidden. The axis returns to 0 when its last user lets go.
void UseVirtualAxis(const std::string& name);
void ReleaseVirtualAxis(const std::string& name);
bool VirtualButton(const std::string& name);
/// For one whole frame after the press, however soon it was let go.
bool VirtualButtonPressed(const std::string& name);
bool VirtualButtonReleased(const std::string& name);
void SetVirtualButton(const std::string& name, bool held);

/// What the window, or a test, feeds in. It takes effect with the next frame.
namespace Feed {
void Key(KeyCode key, bool down);
void Pad(PadAxis axis, float value);
void Finger(int fingerId, Vec2 position, bool down);
void MouseMove(Vec2 position);
void Wheel(float notches);
void Text(std::string_view typed);
/// Lets go of everything, as when the window loses the focus.
void ReleaseAll();
}  // namespace Feed

// For the loop.
void BeginFrame();
/// After the controls have had the frame's input.
void LatchVirtualButtons();
void Reset();

}  // namespace Input
