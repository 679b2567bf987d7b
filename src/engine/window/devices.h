#pragma once

#include <SDL.h>

#include "engine/math/math.h"

/// Private to the window: passes an event of the keys, the mouse, a finger or a gamepad on to `Input::Feed`.
/// `windowSize` is in the desktop's units, which on a dense display are larger than pixels.
void FeedDeviceEvent(const SDL_Event& event, Vec2 windowSize);
