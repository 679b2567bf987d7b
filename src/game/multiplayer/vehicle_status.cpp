/*
 * Packs a vehicle's live state into four whole numbers and unpacks it, and shortens a record's XML
 * by swapping tags for codes. Both directions of the swap read the same table, so a new pair needs
 * a single entry.
 */
#include "game/multiplayer/vehicle_status.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/text.h"
#include "engine/math/math.h"

namespace {

constexpr std::array<std::pair<const char*, const char*>, 5> kCodes{{
    {"FloatValue", "@F"},
    {"IntValue", "@I"},
    {"SuspensionValue", "@SV"},
    {"ValueName", "@VN"},
    {"valueType", "@vT"},
}};

}  // namespace

int VehicleStatus::ConvertFromFloat(float value) {
    constexpr float kLargest = 2e9f;  // That an int holds.
    // NaN is caught first and the range clamped before the cast, because casting either to int is
    // undefined. 12.349 gives 1234, and values from 20 million up stay at 2000000000.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value * 100, -kLargest, kLargest));
}

std::string VehicleStatus::Serialize() const {
    return fmt::format("{}|{}|{}|{}", ConvertFromFloat(SteeringAngle), ConvertFromFloat(Dirtiness),
                       ConvertFromFloat(Wetness), ConvertFromFloat(WheelsRPM));
}

std::optional<VehicleStatus> VehicleStatus::DeSerialize(std::string_view text) {
    VehicleStatus status;
    const std::array fields{&status.SteeringAngle, &status.Dirtiness, &status.Wetness, &status.WheelsRPM};
    const std::vector<std::string> parts = text::Split(text, '|');
    // A wrong number of parts still returns a status, so a caller can't tell it from a vehicle at
    // rest.
    if (parts.size() != fields.size()) return status;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int> number = text::ParseInt(parts[i]);
        if (!number) return std::nullopt;
        *fields[i] = ConvertToFloat(*number);
    }
    return status;
}

std::string Utility::CompressXMLData(std::string text) {
    for (const auto& [tag, code] : kCodes) text = text::Replace(text, tag, code);
    return text;
}

std::string Utility::DecompressXMLData(std::string text) {
    for (const auto& [tag, code] : kCodes) text = text::Replace(text, code, tag);
    return text;
}

bool Utility::IsXMLDataCompressed(const std::string& text) {
    // Each code is shorter than its tag, so expanding even one changes the length.
    return DecompressXMLData(text).size() != text.size();
}
