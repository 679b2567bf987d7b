#pragma once

#include "game/garage/part_groups.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/suspension/setup_record.h"
#include "game/vehicle/car_controller.h"

/// All that is kept of one vehicle, as it is stored under its ID and sent to other players.
struct VehicleRecord {
    static constexpr size_t kMaxTextSize = 64 * 1024;

    VehicleData vehicle;
    // A section is missing where the vehicle lacks its component.
    std::optional<BodyPartsData> body;
    std::optional<CustomVP::CarControllerData> car;
    std::optional<SuspensionControllerData> suspension;

    std::string ToText() const;
    /// Throws `std::invalid_argument`, saying why, unless the text is a whole record of a known vehicle with every
    /// value in its range. Whether its parts and models exist is for the vehicle to check.
    static VehicleRecord FromText(std::string_view xml);
};
