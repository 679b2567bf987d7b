// The catalogue of performance upgrades: what each stage costs and adds.
#pragma once

#include <string>
#include <vector>

#include "game/vehicle/vehicle_type.h"

// clang-format off
enum class PowerPartType {
    EngineBlock, Head, Valvetrain, Grip, Weight, Diesel, Durability, Gearbox, Ebrake, Gearing, EnginePower, TankTracks,
    Blower, Turbo
};
// clang-format on

struct PowerPart {
    CustomVP::VehicleType vehicleType = CustomVP::VehicleType::Any;
    PowerPartType partType = PowerPartType::EngineBlock;
    int Stage = 0;  ///< 0 is stock.
    int partCost = 0;
    float IncrementPercantage = 0;  ///< For `Weight`, what it removes.
    std::string Description;
};

namespace PowerParts {

/// By kind, then stage.
const std::vector<PowerPart>& Parts();
/// The row for that kind of vehicle, else the one for any; null where there is neither.
const PowerPart* GetPart(CustomVP::VehicleType vehicleType, PowerPartType partType, int stage);

}  // namespace PowerParts
