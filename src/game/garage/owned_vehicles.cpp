#include "game/garage/owned_vehicles.h"

#include "engine/core/text.h"
#include "game/foundation/data_store.h"
#include "game/garage/fleet.h"

namespace Utility {
namespace {

constexpr const char* kKey = "VehiclesList";

}  // namespace

bool OwnsVehicle(const std::string& vehicleName) {
    return !vehicleName.empty() &&
           std::ranges::count(text::Split(DataStore::GetString(kKey, ""), ','), vehicleName) > 0;
}

void AddOwnedVehicle(const std::string& vehicleName) {
    if (!OwnsVehicle(vehicleName)) DataStore::SetString(kKey, DataStore::GetString(kKey, "") + vehicleName + ",");
}

bool CanRoamIn(const FleetEntry& vehicle) {
    return vehicle.group != FleetGroup::FieldFinds || OwnsVehicle(vehicle.id);
}

}  // namespace Utility
