/*
 * Parses hex colour text, its length deciding whether the last two digits are alpha.
 */
#include "engine/math/color.h"

#include <charconv>

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // Stopping early means a character that is no hex digit, as in "#12g456".
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}
