/*
 * Makes waits and resumes routines: a wait holds the earliest frame, the game time and a
 * condition, and Advance resumes the innermost coroutine once all three are met.
 */
#include "engine/scene/routine.h"

#include "engine/math/math.h"
#include "engine/scene/time.h"

bool Wait::Over() const {
    constexpr double kRounding = 1e-6;
    const Time::Clock& clock = Time::TheClock();
    return clock.frame >= frame && clock.game + kRounding >= gameTime && (!condition || condition());
}

Wait NextFrame() {
    return {.frame = Time::FrameCount() + 1};
}

Wait Seconds(float gameSeconds) {
    return {.gameTime = Time::TheClock().game + gameSeconds, .frame = Time::FrameCount() + 1};
}

Wait RealSeconds(float seconds) {
    // Taking off 1e-3 keeps rounding from costing a frame: 0.5 s gives 29.999, so 30 frames.
    return {.frame = Time::FrameCount() + std::max(1, CeilToInt(seconds / Time::kFrame - 1e-3f))};
}

Wait Until(std::function<bool()> condition) {
    return {.frame = Time::FrameCount() + 1, .condition = std::move(condition)};
}

bool Routine::Advance() {
    promise_type& promise = handle_.promise();
    if (promise.wait && !promise.wait->Over()) return true;
    // Cleared before resuming, since the wait it points to may be gone once the coroutine runs on.
    promise.wait = nullptr;
    (promise.innermost ? promise.innermost : handle_).resume();
    await_resume();
    return !handle_.done();
}
