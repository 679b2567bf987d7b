// The date and time of day, which a test can set.
#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

namespace Calendar {

using Moment = std::chrono::sys_seconds;

Moment Now();
/// `Now` in the machine's time zone.
std::tm Local();
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// The same since the start of year 1, as stored time stamps have it.
Ticks LocalTicks();
/// Stops the clock at a moment; without one it follows the system's again.
void Set(std::optional<Moment> moment);

/// ISO 8601 in UTC, such as "2031-04-09T17:05:00Z".
std::string Format(Moment moment);
/// Only what `Format` writes.
std::optional<Moment> Parse(const std::string& text);

}  // namespace Calendar
