// The two texts that carry a vehicle's look and its live state to the other players.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct VehicleStatus {
    float SteeringAngle = 0;
    float Dirtiness = 0;
    float Wetness = 0;
    float WheelsRPM = 0;

    /// The four values in hundredths, joined by "|".
    std::string Serialize() const;
    /// Zeros unless there are four parts, and nothing if one of the four is not an integer.
    static std::optional<VehicleStatus> DeSerialize(std::string_view text);

    /// Truncates.
    static int ConvertFromFloat(float value);
    static float ConvertToFloat(int hundredths) { return static_cast<float>(hundredths) / 100; }
    bool operator==(const VehicleStatus&) const = default;
};

namespace Utility {

/// Shortens the commonest tags of a vehicle's record.
std::string CompressXMLData(std::string text);
/// Leaves a text that was never shortened as it is.
std::string DecompressXMLData(std::string text);
bool IsXMLDataCompressed(const std::string& text);

}  // namespace Utility
