/*
 * Reads the price list of body parts from a YAML asset and turns hex text into colours. The list
 * is built once, on the first call for it, by going through the typed blocks and expanding their
 * rows in file order; later calls share that same list.
 */
#include "game/garage/vehicle_parts.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/text.h"
#include "engine/storage/yaml.h"

namespace {

/// A row is [name, price], or [name, price, first, last] for a run of numbered names.
void AddRows(const Yaml& row, PartType type, std::vector<BodyPart>& parts) {
    const std::vector<Yaml>& cells = row.Items();
    if (cells.size() != 2 && cells.size() != 4) row.Fail("expected a name and a price, and perhaps two numbers");
    const BodyPart part{.partType = type, .partName = cells[0].Scalar(), .partCost = cells[1].As<int>()};
    if (cells.size() == 2) return parts.push_back(part);
    // Both ends count: a row of Bar, 100, 1, 3 gives Bar1, Bar2 and Bar3 at 100 each. A first
    // number above the last gives nothing.
    for (int number = cells[2].As<int>(); number <= cells[3].As<int>(); ++number)
        parts.emplace_back(part).partName += std::to_string(number);
}

std::vector<BodyPart> LoadParts() {
    std::vector<BodyPart> parts;
    const Yaml file = Yaml::Load("garage/body_parts.yaml");
    for (const Yaml& block : file.Items()) {
        const auto type = block["type"].AsEnum<PartType>(
            {"Other", "FrontBumper", "RearBumper", "Cage", "Horn", "RoofLight", "RunningBoard", "Fender", "Snorkel",
             "SpareWheelHolder", "Wheel", "Headlights", "Adjustment", "GunRack"});
        for (const Yaml& row : block["rows"].Items()) AddRows(row, type, parts);
    }
    return parts;
}

}  // namespace

const std::vector<BodyPart>& VehicleParts::Parts() {
    // If loading throws, the list stays unbuilt and the next call tries again.
    static const std::vector<BodyPart> parts = LoadParts();
    return parts;
}

Color VehicleParts::hexToColor(std::string_view hex) {
    constexpr int kDigits = 6;
    const std::string digits = text::Replace(text::Replace(hex, "0x", ""), "#", "").substr(0, kDigits);
    uint32_t rgb = 0;
    // Parsing stops at the first character that is no hex digit, so "#12G456" gets through two
    // digits and throws, as does a short text.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ptr - digits.data() != kDigits)
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
    return Color::Hex(rgb);
}
