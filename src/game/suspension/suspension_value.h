// The named values that tune a suspension. They are matched by name everywhere, never by position.
#pragma once

#include <string>

enum class Side { Front, Rear };
enum class ValueType { Float, Int };

struct SuspensionValue {
    std::string ValueName;
    ValueType valueType = ValueType::Float;  ///< Which of the two numbers carries the value.
    float FloatValue = 0;
    int IntValue = 0;

    static SuspensionValue Float(std::string name, float value = 0) {
        return {std::move(name), ValueType::Float, value, 0};
    }
    static SuspensionValue Int(std::string name, int value = 0) { return {std::move(name), ValueType::Int, 0, value}; }

    /// Takes both numbers, whatever the kinds.
    void ReceiveValues(const SuspensionValue& receiveFrom) {
        IntValue = receiveFrom.IntValue;
        FloatValue = receiveFrom.FloatValue;
    }
    bool operator==(const SuspensionValue&) const = default;
};

/// The values that every model has. Each model's control set adds its own.
struct SuspensionControls {
    SuspensionValue Travel = SuspensionValue::Float("Travel", 0.3f);
    SuspensionValue Stiffness = SuspensionValue::Float("Stiffness", 20000);
    SuspensionValue Damping = SuspensionValue::Float("Damping", 1000);
    SuspensionValue ShocksGroup = SuspensionValue::Int("Shocks");
    SuspensionValue ShocksSize = SuspensionValue::Float("Shocks size", 1);
};
