/*
 * Lists the kinds of vehicle, with trailers counted among them.
 */
#pragma once

namespace CustomVP {

enum class VehicleType { Any, Truck, ATV, SideBySide, Crawler, Bike, TurnKey, Trailer };

}  // namespace CustomVP
