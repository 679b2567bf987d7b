/*
 * Builds event names from the mode, level and vehicle that `DatabaseManager` holds at the moment
 * of the call, and hands them to `Analytics`. Nothing is cached, so a caller has to log before it
 * moves the career on. Level and vehicle are stored from 0 but logged from 1. The mode goes out as
 * a word in progressions and as the stored number in `Level`.
 */
#include "game/services/career_events.h"

#include <fmt/format.h>

#include <array>
#include <span>

#include "game/foundation/database_manager.h"
#include "platform/analytics/analytics.h"

namespace CareerEvents {
namespace {

constexpr std::array kModeWords{"training_offroad", "offroad_challenges", "snow_adventure", "desert_route"};
constexpr std::array kVehicleWords{"truck", "crawler", "atv", "premium"};
constexpr std::string_view kOtherMode = "modename";

// An index outside the list gives `otherwise`, so a mode or type without a word still makes a
// name.
std::string_view WordAt(std::span<const char* const> words, int index, std::string_view otherwise) {
    return index >= 0 && index < std::ssize(words) ? words[index] : otherwise;
}

std::string_view ModeWord() {
    return WordAt(kModeWords, DatabaseManager::GetCurrentMode(), kOtherMode);
}

int LevelNumber() {
    return DatabaseManager::GetCurrentLevel() + 1;
}

int VehicleNumber() {
    return DatabaseManager::GetCurrentVehicle() + 1;
}

// Mode 1, stored level 4 and stored vehicle 0 give "mode_offroad_challenges", "level_5" and
// "player_1".
void Progress(Analytics::Progression status) {
    Analytics::LogProgression(status, fmt::format("mode_{}", ModeWord()), fmt::format("level_{}", LevelNumber()),
                              fmt::format("player_{}", VehicleNumber()));
}

}  // namespace

void Vehicle(std::string_view what) {
    // A type without a word is logged as a truck.
    const std::string_view type = WordAt(kVehicleWords, DatabaseManager::GetVehicleType(), kVehicleWords[0]);
    Analytics::LogEvent(fmt::format("vehicleType_{}_carnum_{}_{}", type, VehicleNumber(), what));
}

void Level(std::string_view what) {
    Analytics::LogEvent(fmt::format("mode_{}_level_{}_{}", DatabaseManager::GetCurrentMode(), LevelNumber(), what));
}

void LevelStarted() {
    Progress(Analytics::Progression::Start);
    Level("start");
}

void LevelWon() {
    const std::pair<std::string, int> level{Analytics::kParameterLevel, LevelNumber()};
    const std::string_view mode = ModeWord();
    // Mode 0 gives "level_up_mode_training_offroad", while a mode without a word gives just
    // "modename".
    Analytics::LogEvent(fmt::format("{}{}", mode == kOtherMode ? "" : "level_up_mode_", mode), {level});
    Progress(Analytics::Progression::Complete);
    // The mode is a number counted from 1 here, unlike the one in `Level`.
    Analytics::LogEvent(Analytics::kEventLevelUp,
                        {level, {"mode", DatabaseManager::GetCurrentMode() + 1}, {"vehicle", VehicleNumber()}});
    Level("complete");
}

void LevelFailed() {
    Progress(Analytics::Progression::Fail);
    Level("failed");
}

}  // namespace CareerEvents
