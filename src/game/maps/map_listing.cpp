/*
 * Parses a page of the map list: a line per map, then a last line with the total. A single bad
 * line rejects the whole reply, so a caller never gets part of a page.
 */
#include "game/maps/map_listing.h"

#include "engine/core/text.h"

std::optional<MapListing> MapListing::Read(std::string_view reply) {
    constexpr size_t kFields = 6;
    std::vector<std::string> lines = text::Split(reply, '\n');
    const std::optional<int> total = text::ParseInt(lines.back());
    if (!total) return std::nullopt;
    lines.pop_back();

    MapListing listing{.total = *total};
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = text::Split(line, '|');
        // Fields beyond the sixth are ignored; fewer than six reject the reply.
        if (fields.size() < kFields) return std::nullopt;
        const std::optional<int> rating = text::ParseInt(fields[3]);
        const std::optional<bool> visible = text::ParseBool(fields[4]);
        if (!rating || !visible) return std::nullopt;
        listing.maps.push_back({fields[0], fields[1], fields[2], *rating, *visible, fields[5]});
    }
    return listing;
}
