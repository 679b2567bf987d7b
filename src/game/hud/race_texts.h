// How the HUD writes times and money.
#pragma once

#include <string>

/// "1:15:3": minutes, seconds and tenths.
std::string RaceClockText(float seconds);
/// "01:15.36". Hours are dropped.
std::string ConvertTime(float rawSeconds);
/// "$12,500", with at least two digits.
std::string MoneyText(int amount);
