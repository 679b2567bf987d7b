// Timing, for benchmarks that report figures of their own.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy and rounds the place down: of 600 figures, a share of 0.99 takes index 593,
// from 593.01.
inline double Percentile(std::vector<double> figures, double share) {
    std::ranges::sort(figures);
    return figures.at(static_cast<size_t>(share * static_cast<double>(figures.size() - 1)));
}
