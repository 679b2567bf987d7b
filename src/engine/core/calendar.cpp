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
    return Format(moment) == text ? std::optional(moment) : std::nullopt;
}

}  // namespace Calendar
