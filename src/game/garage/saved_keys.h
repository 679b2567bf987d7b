// The keys under which the garage keeps its values in the preferences (see game/foundation/saved_keys.h). A vehicle's
// set-up is kept under its own ID.
#pragma once

#include <array>

namespace GarageKeys {

inline constexpr char kOwnedVehicles[] = "VehiclesList";
inline constexpr char kLastVehicle[] = "LastRoamedVehicle";
inline constexpr char kTrailerLoad[] = "VehicleOnTrailer";
inline constexpr char kSelectedDrone[] = "SelectedDrone";

inline constexpr std::array kNames{kOwnedVehicles, kLastVehicle, kTrailerLoad, kSelectedDrone};

}  // namespace GarageKeys
