/*
 * Supplies the current moment, from the system clock or a fixed value, and converts moments to
 * local time, ticks and text.
 */
#include "engine/core/calendar.h"

#include <fmt/chrono.h>

#include <ctime>

namespace Calendar {
namespace {

std::optional<Moment> fixed;

}  // namespace

Moment Now() {
    return fixed.value_or(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

std::tm Local() {
    return fmt::localtime(static_cast<std::time_t>(Now().time_since_epoch().count()));
}

Ticks LocalTicks() {
    constexpr std::chrono::seconds kBeforeEpoch{62'135'596'800};
    // The zone offset is the one in force at that moment, daylight saving included.
    return kBeforeEpoch + Now().time_since_epoch() + std::chrono::seconds(Local().tm_gmtoff);
}

void Set(std::optional<Moment> moment) {
    fixed = moment;
}

std::string Format(Moment moment) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                       fmt::gmtime(static_cast<std::time_t>(moment.time_since_epoch().count())));
}

std::optional<Moment> Parse(const std::string& text) {
    std::tm fields{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields)) return std::nullopt;
    const Moment moment{std::chrono::seconds(timegm(&fields))};
    // `strptime` ignores trailing text and `timegm` rolls February 30 over into March; writing the
    // moment out again and comparing rejects both.
    return Format(moment) == text ? std::optional(moment) : std::nullopt;
}

}  // namespace Calendar
