/*
 * Answers what the player has reached, owns and can afford, reading the saved values afresh on
 * each call and keeping no copy. Numbers that come from storage are brought into range on reading,
 * so most callers can index with them directly. Writing is left to the few functions that give,
 * choose, raise or spend.
 */
#include "game/career/progress.h"

#include <array>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/saved_keys.h"
#include "game/garage/fleet.h"

namespace Career {
namespace {

// One vehicle type's pair of accessors; a get other than 0 means that the vehicle is owned.
struct Ownership {
    int (*get)(int vehicle);
    void (*set)(int vehicle);
};

/// By vehicle type. The names of the keys do not match the types, and saved games rely on that.
constexpr std::array<Ownership, kVehicleTypes> kOwnership{{
    {DatabaseManager::GetTrucksUnlocked, DatabaseManager::SetTrucksUnlocked},
    {DatabaseManager::GetPremiumVehiclesUnlocked, DatabaseManager::SetPremiumVehiclesUnlocked},
    {DatabaseManager::GetRockCrawlersUnlocked, DatabaseManager::SetRockCrawlersUnlocked},
    {DatabaseManager::GetSBSUnlocked, DatabaseManager::SetSBSUnlocked},
}};

int InRange(int index, int count) {
    // With a count of 4, 3 stays 3, while 4 and -1 become 0. A count of 0 also gives 0, so a
    // caller with an empty list must not index with the result.
    return index >= 0 && index < count ? index : 0;
}

std::string ColorKey(int type, int vehicle, int color) {
    // Each colour of each vehicle has a key of its own. Changing the order of the arguments would
    // lose the colours already bought.
    return fmt::format(CareerKeys::kColor, type, vehicle, color);
}

}  // namespace

int StoredIndex(const std::string& key, int count) {
    return InRange(Prefs::GetInt(key), count);
}

int Mode() {
    return InRange(DatabaseManager::GetCurrentMode(), kModes);
}

int Level() {
    return InRange(DatabaseManager::GetCurrentLevel(), kLevelsPerMode);
}

int VehicleType() {
    return InRange(DatabaseManager::GetVehicleType(), kVehicleTypes);
}

const FleetEntry& Vehicle() {
    return Fleet::Career(VehicleType(), DatabaseManager::GetCurrentVehicle());
}

const char* SceneOf(int mode) {
    // Mode 0 has a scene to itself; the other modes share one.
    return mode == 0 ? "RockParkNG" : "MyGamePlay";
}

bool IsFirstVisit() {
    return Prefs::GetInt(CareerKeys::kImFirstUser) == 0;
}

bool HasWonALevel() {
    return Prefs::GetInt(FoundationKeys::kImFirstUserAfterGamePlay) == 1;
}

int Frontier(int mode) {
    // Clamped rather than sent through InRange: a stored 12 reads as 9, the last level, where
    // InRange would drop the player back to 0.
    return std::clamp(DatabaseManager::GetModeLevelsUnlocked(mode), 0, kLevelsPerMode - 1);
}

bool RaiseFrontier(int mode, int level) {
    // Capped before the comparison. Winning level 9 may ask for 10, which becomes 9 and returns
    // false if 9 is already open; uncapped, it would count as newly opened each time.
    level = std::min(level, kLevelsPerMode - 1);
    if (level <= Frontier(mode)) return false;
    DatabaseManager::SetModeLevelsUnlocked(mode, level);
    return true;
}

bool Owns(int type, int vehicle) {
    // Vehicle 0 of each type is owned from the start and is not looked up. For the others, a type
    // outside the table makes at() throw.
    return vehicle == 0 || kOwnership.at(type).get(vehicle) != 0;
}

void GiveVehicle(int type, int vehicle) {
    kOwnership.at(type).set(vehicle);
}

bool OwnsColor(int type, int vehicle, int color) {
    // Colour 0 comes with the vehicle, so it needs no saved entry.
    return color <= 0 || Prefs::GetInt(ColorKey(type, vehicle, color)) != 0;
}

void GiveColor(int type, int vehicle, int color) {
    Prefs::SetInt(ColorKey(type, vehicle, color), 1);
}

int ChosenColor(int type, int vehicle) {
    const int color = Prefs::GetInt(fmt::format(CareerKeys::kPaint, type, vehicle));
    // Ownership is checked again on reading, so a saved choice without its purchase gives colour
    // 0.
    return color < kColors && OwnsColor(type, vehicle, color) ? color : 0;
}

void ChooseColor(int type, int vehicle, int color) {
    Prefs::SetInt(fmt::format(CareerKeys::kPaint, type, vehicle), color);
}

bool Spend(int coins) {
    // The exact price is enough: 500 coins buy something for 500 and leave 0.
    if (DatabaseManager::GetCoins() < coins) return false;
    DatabaseManager::SubtractCoins(coins);
    return true;
}

}  // namespace Career
