// The analytics events whose names are made from the career's current mode, level and vehicle.
#pragma once

#include <string_view>

namespace CareerEvents {

/// Logs "vehicleType_truck_carnum_1_" followed by `what`: "AdBtn", "Coin", "Ad_DONE" or "selected".
void Vehicle(std::string_view what);
/// Logs "mode_0_level_1_" followed by `what`, such as "win_nextButton".
void Level(std::string_view what);

// Each logs all the events of that moment, and the progression.
void LevelStarted();
void LevelWon();
void LevelFailed();

}  // namespace CareerEvents
