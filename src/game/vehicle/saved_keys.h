// The keys under which vehicles keep their values in the preferences (see game/foundation/saved_keys.h).
#pragma once

#include <array>

namespace VehicleKeys {

inline constexpr char kAirControl[] = "AirControl";
/// Set once a wrecked vehicle has been offered its refill in this attempt.
inline constexpr char kRefillOffered[] = "HealthP";

inline constexpr std::array kNames{kAirControl, kRefillOffered};

}  // namespace VehicleKeys
