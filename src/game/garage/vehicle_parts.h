#pragma once

#include "game/garage/part_groups.h"
#include "game/vehicle/vehicle_type.h"

struct BodyPart {
    CustomVP::VehicleType vehicleType{};
    PartType partType = PartType::Other;
    std::string partName;
    int partCost = 0;
};

/// The body parts that a shop can sell, by the names they have in a vehicle's part groups, and the colours of mud.
struct VehicleParts {
    static constexpr Color DryMudColor = Color::Hex(0xFDC572);
    static constexpr Color WetMudColor = Color::Hex(0x4F2E0C);

    static const std::vector<BodyPart>& Parts();
    /// An opaque colour from the first three pairs of digits; "0x" and "#" are dropped. Throws without three pairs.
    static Color hexToColor(std::string_view hex);
};
