// The screen as a whole. This header brings in every element, graphic and control.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

namespace ui {

struct ScreenPicture;

/// The top control or solid element at a pixel, or a modal canvas that is in the way.
Element* HitTest(Vec2 pixel);
inline bool IsOverUi(Vec2 pixel) {
    return HitTest(pixel) != nullptr;
}
/// Whether this finger went down on the UI. It stays so up to and including the frame in which it lifts.
bool IsFingerOverUi(int fingerId);
/// Whether the mouse is over the UI, so that the wheel is not the camera's.
bool IsMouseOverUi();

Control* Focus();
/// Null takes the focus away.
void SetFocus(Control* control);
/// What the player calls a key: "Esc", "Pad A".
std::string KeyName(KeyCode key);

// For the loop and the renderer.
void HandleInput();
void Reset();
/// Valid until the next call, which paints into the same storage.
const ScreenPicture& PaintScreen();

}  // namespace ui
