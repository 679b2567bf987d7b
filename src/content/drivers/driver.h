#pragma once

#include "game/vehicle/driver/ik_driver_controller.h"

/// Seats a figure at the vehicle's `DriverMarkers`, dressed for that kind of vehicle. `body` is the node that holds the
/// markers, with its origin on the ground.
void AddDriver(Node& vehicle, Node& body, DriverMode mode);
