#pragma once

#include "engine/core/stopwatch.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

/// Spreads a long loop over as many frames as this machine needs for it, so that the screen and its buttons stay alive.
class FrameBudget {
public:
    /// Await it before each piece of work. It waits for the next frame only if this one has had its share.
    Routine Room() {
        constexpr float kShare = 0.025f;  // Seconds.
        if (frame_ == Time::FrameCount() && spent_.Seconds() > kShare) co_await NextFrame();
        if (frame_ != Time::FrameCount()) spent_ = {};
        frame_ = Time::FrameCount();
    }

private:
    int frame_ = -1;
    Stopwatch spent_;
};
