/*
 * Splits times into whole units by division and remainder, and puts commas into the digits of
 * money; no function keeps state.
 */
#include "game/hud/race_texts.h"

#include <fmt/format.h>

#include "engine/math/math.h"

std::string RaceClockText(float seconds) {
    return fmt::format("{}:{:02}:{}", FloorToInt(seconds / 60), FloorToInt(seconds) % 60,
                       FloorToInt(seconds * 10) % 10);
}

std::string ConvertTime(float rawSeconds) {
    // Rounded once to milliseconds, whose last digit is then cut off: 75.368 gives 75368 and so
    // 01:15.36.
    const long long milliseconds = std::llround(double{rawSeconds} * 1000);
    return fmt::format("{:02}:{:02}.{:02}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60,
                       milliseconds % 1000 / 10);
}

std::string MoneyText(int amount) {
    std::string digits = fmt::format("{:02}", std::llabs(amount));
    // Goes from right to left, so an insertion does not shift the places still to come: 1234567
    // gets commas at 4, then at 1.
    for (auto comma = std::ssize(digits) - 3; comma > 0; comma -= 3) digits.insert(digits.begin() + comma, ',');
    return (amount < 0 ? "-$" : "$") + digits;
}
