// The date and time of day, which a test can set.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Calendar {

using Moment = std::chrono::sys_seconds;

Moment Now();
/// Stops the clock at a moment; without one it follows the system's again.
void Set(std::optional<Moment> moment);

/// ISO 8601 in UTC, such as "2031-04-09T17:05:00Z".
std::string Format(Moment moment);
/// Only what `Format` writes.
std::optional<Moment> Parse(const std::string& text);

}  // namespace Calendar
