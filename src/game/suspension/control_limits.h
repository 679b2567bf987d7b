// The range and the stock value of every tuning value, for each suspension model, as suspension_limits.yaml gives them.
#pragma once

#include <string>
#include <vector>

#include "game/suspension/suspension_value.h"

class Yaml;

struct SuspensionControlLimit {
    std::string SuspensionName;
    std::string ValueName;
    float fMin = 0;
    float fMax = 0;
    float fDef = 0;
    int iMin = 0;
    int iMax = 0;
    int iDef = 0;
    bool ModifiableByPlayer = true;

    SuspensionValue Stock() const { return {.ValueName = ValueName, .FloatValue = fDef, .IntValue = iDef}; }
};

namespace SuspensionControlLimits {

/// The rows of a file laid out as suspension_limits.yaml is. A bad row throws, naming its line and key.
std::vector<SuspensionControlLimit> FromYaml(const Yaml& yaml);

/// Every row. Those of one model stand together.
const std::vector<SuspensionControlLimit>& controlLimits();
/// Null when there is no such row, which leaves that value free.
const SuspensionControlLimit* getLimit(std::string_view suspensionName, std::string_view name);

}  // namespace SuspensionControlLimits
