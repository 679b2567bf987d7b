/*
 * Keeps the parts found for each old car as a comma-separated list of part numbers in the
 * DataStore, and works out from it what is still missing. AddPart extends the list and hands over
 * the vehicle once nothing is missing. OnOffer lets the next car out only when the last one found
 * is owned, so the player completes one at a time.
 */
#include "game/activities/stash/field_find.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/text.h"
#include "game/activities/saved_keys.h"
#include "game/foundation/data_store.h"
#include "game/foundation/saved_keys.h"
#include "game/garage/fleet.h"
#include "game/garage/owned_vehicles.h"

namespace {

// In the order of CratePartType, whose numbers index this array and are saved, so reordering would
// change what existing saves mean.
constexpr std::array kPartNames{"Front Axle", "Rear Axle", "Engine",        "Wheels",       "Seats",
                                "Drivetrain", "Tires",     "Steering Rack", "Window Glass", "Transmission"};

/// Empty for a number that is no find's.
std::string VehicleOf(int find) {
    const auto vehicles = Fleet::Group(FleetGroup::FieldFinds);
    return find >= 1 && find <= std::ssize(vehicles) ? vehicles[find - 1].id : "";
}

std::string PartsKey(int find) {
    return fmt::format(ActivityKeys::kFoundParts, find);
}

std::vector<CratePartType> MissingParts(int find) {
    const std::vector<std::string> found = text::Split(DataStore::GetString(PartsKey(find), ""), ',');
    std::vector<CratePartType> missing;
    for (int part = 0; part < std::ssize(kPartNames); ++part) {
        if (std::ranges::count(found, std::to_string(part)) == 0) missing.push_back(static_cast<CratePartType>(part));
    }
    return missing;
}

}  // namespace

std::string PartName(CratePartType part) {
    return kPartNames.at(static_cast<size_t>(part));
}

bool Utility::FoundAllParts(int find) {
    return MissingParts(find).empty();
}

namespace FieldFind {

void MarkFound(int find) {
    DataStore::SetBool(fmt::format(FoundationKeys::kFoundFieldFind, find), true);
}

std::vector<CratePartType> PartsToLookFor(int find) {
    const std::string vehicle = VehicleOf(find);
    if (vehicle.empty() || Utility::OwnsVehicle(vehicle)) return {};
    return MissingParts(find);
}

void AddPart(int find, CratePartType part) {
    const std::string key = PartsKey(find);
    // The list starts with a comma: after parts 0 and 3 it is ",0,3". The empty piece equals no
    // part's number, and a repeated number changes nothing, as MissingParts only looks for
    // presence.
    DataStore::SetString(key, fmt::format("{},{}", DataStore::GetString(key, ""), static_cast<int>(part)));
    if (Utility::FoundAllParts(find)) Utility::AddOwnedVehicle(VehicleOf(find));
}

int OnOffer() {
    const int last = DataStore::LastFoundFieldFind();
    return last == 0 || Utility::OwnsVehicle(VehicleOf(last)) ? last + 1 : 0;
}

}  // namespace FieldFind
