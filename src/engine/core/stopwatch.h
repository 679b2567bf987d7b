#pragma once

#include <chrono>

/// Measures how long work takes on this machine. The game's own time is counted in frames; see `Time`.
class Stopwatch {
public:
    float Seconds() const { return std::chrono::duration<float>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};
