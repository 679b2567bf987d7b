// Which vehicles a player may take into free roam: all but the field finds that are still to be put together.
#pragma once

#include <string>

struct FleetEntry;

namespace Utility {

/// Whether that name is in the stored "VehiclesList".
bool OwnsVehicle(const std::string& vehicleName);
void AddOwnedVehicle(const std::string& vehicleName);
bool CanRoamIn(const FleetEntry& vehicle);

}  // namespace Utility
