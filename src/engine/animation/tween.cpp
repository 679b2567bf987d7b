/*
 * Shapes progress from 0 to 1 with easing curves and, frame by frame, hands it to a callback from
 * a coroutine that picks game or real time for its steps.
 */
#include "engine/animation/tween.h"

#include "engine/math/math.h"
#include "engine/scene/time.h"

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    t = Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::OutBack: return 1 - left * left * (1 - (kOvershoot + 1) * t);
        case Ease::OutBounce: return 1 - left * left * std::abs(std::cos(3.5f * kPi * t * t));
        default: return t;
    }
}

float DeltaOf(Timing timing) {
    return timing == Timing::Real ? Time::kFrame : Time::Delta();
}

Routine Tween(float seconds, std::function<void(float)> apply, Ease ease, Timing timing) {
    constexpr float kRounding = 1e-4f;
    // A length of zero or less skips the loop, and with it the division, leaving just the final
    // call. The slack stops a rounded sum a hair under `seconds` from costing an extra frame.
    for (float elapsed = 0; elapsed < seconds - kRounding; elapsed += DeltaOf(timing)) {
        apply(Eased(ease, elapsed / seconds));
        co_await NextFrame();
    }
    apply(1);
}
