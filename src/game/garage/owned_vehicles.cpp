/*
 * Keeps the owned vehicles as one comma-separated string in DataStore and decides from it which
 * field finds may roam.
 */
#include "game/garage/owned_vehicles.h"

#include "engine/core/text.h"
#include "game/foundation/data_store.h"
#include "game/garage/fleet.h"
#include "game/garage/saved_keys.h"

namespace Utility {
namespace {}  // namespace

bool OwnsVehicle(const std::string& vehicleName) {
    return !vehicleName.empty() &&
           std::ranges::count(text::Split(DataStore::GetString(GarageKeys::kOwnedVehicles, ""), ','), vehicleName) > 0;
}

void AddOwnedVehicle(const std::string& vehicleName) {
    if (!OwnsVehicle(vehicleName))
        DataStore::SetString(GarageKeys::kOwnedVehicles,
                             DataStore::GetString(GarageKeys::kOwnedVehicles, "") + vehicleName + ",");
}

bool CanRoamIn(const FleetEntry& vehicle) {
    return vehicle.group != FleetGroup::FieldFinds || OwnsVehicle(vehicle.id);
}

}  // namespace Utility
