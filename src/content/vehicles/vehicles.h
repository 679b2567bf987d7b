#pragma once

/// A template "Vehicles/ID" for each of the fleet's files, and the pictures "Wraps/Wrap1" to "Wraps/Wrap6".
void RegisterVehicles();

/// The names of the nodes, somewhere under each vehicle, that a driver is fitted to. The hands' turn with the steering.
namespace DriverMarkers {
inline constexpr const char* kHips = "DriverHips";
inline constexpr const char* kLeftHand = "DriverLeftHand";
inline constexpr const char* kRightHand = "DriverRightHand";
inline constexpr const char* kLeftFoot = "DriverLeftFoot";
inline constexpr const char* kRightFoot = "DriverRightFoot";
}  // namespace DriverMarkers
