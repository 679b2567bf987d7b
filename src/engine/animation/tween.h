// Values that change over a set time. A tween is a routine: start it on a component, or await it in another.
#pragma once

#include <functional>

#include "engine/scene/routine.h"

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutBounce };
/// Real time goes on while the game is paused.
enum class Timing { Game, Real };

/// 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);
/// Seconds in this frame.
float DeltaOf(Timing timing);

/// Calls `apply` with the eased progress in each frame, first with 0 and last with exactly 1.
Routine Tween(float seconds, std::function<void(float)> apply, Ease ease = Ease::OutQuad, Timing timing = Timing::Game);
