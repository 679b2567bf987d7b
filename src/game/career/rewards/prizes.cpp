/*
 * Loads the prize tables and turns a prize into coins, vehicles, spins or a full unlock. The
 * tables are read on first use and then shared, so callers get references to prizes that stay in
 * place. Paying and wording are separate steps: `Announcement` changes nothing, and `Pay` shows
 * nothing.
 */
#include "game/career/rewards/prizes.h"

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "engine/storage/yaml.h"
#include "game/career/menu/level_selection.h"
#include "game/career/progress.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/saved_keys.h"
#include "game/garage/fleet.h"

namespace {

void GiveEverything() {
    for (int type = 0; type < Career::kVehicleTypes; ++type) {
        for (const FleetEntry& vehicle : Fleet::Group(FleetGroup(type))) {
            Career::GiveVehicle(type, vehicle.index);
            for (int color = 0; color < Career::kColors; ++color) Career::GiveColor(type, vehicle.index, color);
        }
    }
    // Mode 0, the training, is left out; the others are opened up to their last level, whose index
    // is one less than the count.
    for (int mode = 1; mode < Career::kModes; ++mode) Career::RaiseFrontier(mode, Career::kLevelsPerMode - 1);
    // The mode locks may not exist at this point, in which case only the saved progress changes.
    if (const ModesCheker* locks = ModesCheker::Instance) {
        locks->unlockmode2();
        locks->unlockmode3();
    }
    Prefs::SetInt(CareerKeys::kEverythingUnlocked, 1);
}

}  // namespace

static void Read(const Yaml& yaml, Prize& prize) {
    // A key that is absent leaves the default of the field, so an entry needs to name only what it
    // pays.
    yaml.Optional("coins", prize.coins);
    yaml.Optional("spin", prize.spin);
    yaml.Optional("everything", prize.everything);
    yaml.Optional("chance", prize.chance);
    yaml.Optional("text", prize.text);
    yaml.Optional("picture", prize.picture);
    if (!yaml.Has("vehicle")) return;
    // The pair holds the group first and then the place within it.
    const Int2 place(yaml["vehicle"].As<Vec2>());
    // Points at the fleet's own entry, which the prize does not own.
    prize.vehicle = &Fleet::Career(place.x, place.y);
}

void Prize::Pay() const {
    // The parts are independent, so one prize can pay several; one without coins adds 0 here.
    DatabaseManager::AddCoins(coins);
    if (vehicle) Career::GiveVehicle(int(vehicle->group), vehicle->index);
    if (spin) FreeSpins::Add(1);
    if (everything) GiveEverything();
}

std::string Prize::Announcement(std::string_view verb) const {
    // The order matters: a prize with both a vehicle and a text of its own is announced by the
    // text.
    if (!text.empty()) return text;
    if (vehicle) return fmt::format("{} Has Been Unlocked", vehicle->name);
    return fmt::format("You {} {} Coins", verb, coins);
}

const PrizeTables& PrizeTables::Get() {
    // A local static is initialised once, so later calls cost no loading.
    static const PrizeTables tables = [] {
        const Yaml yaml = Yaml::Load("career/prizes.yaml");
        PrizeTables read;
        yaml.Required("daily", read.daily);
        yaml.Required("wheel", read.wheel);
        yaml.Required("slots", read.slots);
        yaml.Required("gifts", read.gifts);
        yaml.Required("adverts", read.adverts);
        return read;
    }();
    return tables;
}

int FreeSpins::Count() {
    // With nothing saved the count is 1, so a first `Add(1)` stores 2.
    return Prefs::GetCount(FoundationKeys::kMyFreeSpins, 1);
}

void FreeSpins::Add(int spins) {
    Prefs::SetInt(FoundationKeys::kMyFreeSpins, Count() + spins);
}
