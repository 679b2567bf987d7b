#pragma once

#include "game/vehicle/car_controller.h"

/// Sets a vehicle down for one of the garage's tests: all wheels driven, and free to slide.
inline CustomVP::CarController& PutOnTestStand(Node& vehicle, const Node& place) {
    auto& car = vehicle.Require<CustomVP::CarController>();
    vehicle.SetWorldPose(place.WorldPose());
    car.SetEnabled(true);
    car.FWD = car.RWD = true;
    car.PreventFromSideSliding = false;
    car.OnValidate();
    return car;
}
