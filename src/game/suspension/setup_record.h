// A vehicle's whole suspension set-up, as it is saved and sent to other players.
#pragma once

#include <optional>
#include <vector>

#include "game/suspension/wheels_controls.h"

namespace pugi {
class xml_node;
}

struct SuspensionData {
    std::string SuspensionName;
    std::vector<SuspensionValue> AllValues;
    int UpgradeStage = 0;

    bool operator==(const SuspensionData&) const = default;
};

struct SuspensionControllerData {
    int SelectedFrontSuspension = 0;
    int SelectedRearSuspension = 0;
    std::vector<SuspensionData> AllSuspensionsDatas;  ///< The front models, then the rear ones.
    std::optional<WheelsControls> FrontWheelsControls;
    std::optional<WheelsControls> RearWheelsControls;

    /// Fills `element` with a child for each field, under the field's name.
    void WriteXml(pugi::xml_node element) const;
    /// Nothing when a field is missing or is not a number.
    static std::optional<SuspensionControllerData> ReadXml(pugi::xml_node element);
    /// A document of its own, which `SuspensionController::ImportData` reads.
    std::string ToText() const;
    static std::optional<SuspensionControllerData> FromText(const std::string& xml);

    bool operator==(const SuspensionControllerData&) const = default;
};
