/*
 * Turns a map into lines of text and back. The text carries no names, so `Serialize` and `Read`
 * must keep the same order: five lines about the map, its settings, one line of removed objects,
 * and five counted blocks that end with the routes. While reading, a single `Fields` moves through
 * the lines, and a bad one throws `std::invalid_argument` out of `Read`. Routes are the exception,
 * as a bad one is logged and dropped.
 */
#include "game/maps/level_data.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/foundation/utility.h"
#include "game/maps/fields.h"
#include "game/maps/validation.h"

namespace {

using text::FromBool;
using text::FromFloat;

std::string SettingsText(const MapSettings& map) {
    std::string lines = fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n", map.seed, Truncated(map.terrainSize),
                                    FromFloat(map.bumpsStrength), FromBool(map.flatCenter), FromFloat(map.treesDensity),
                                    FromBool(map.treesByEdgesOnly), FromBool(map.waterEnabled),
                                    FromBool(map.frozenWater), FromFloat(map.waterHeight), map.mainTextureID);
    for (const ExtraObjectReference& slot : map.usedExtraObjects)
        lines += fmt::format("{}|{}|{}\n", slot.arrayID, FromFloat(slot.density), FromBool(slot.onlyByEdges));
    return lines;
}

MapSettings ReadSettings(Fields& lines) {
    // Braced initialisers run from left to right, so the order of these members is the order of
    // the lines. A new setting has to take the same place here and in `SettingsText`.
    MapSettings map{.seed = lines.Int(),
                    .terrainSize = float(lines.Int()),
                    .bumpsStrength = lines.Float(),
                    .flatCenter = lines.Bool(),
                    .treesDensity = lines.Float(),
                    .treesByEdgesOnly = lines.Bool(),
                    .waterEnabled = lines.Bool(),
                    .frozenWater = lines.Bool(),
                    .waterHeight = lines.Float(),
                    .mainTextureID = lines.Int()};
    for (ExtraObjectReference& slot : map.usedExtraObjects) {
        Fields fields(lines.Text(), '|', "a slot of objects");
        slot = {fields.Int(), fields.Float(), fields.Bool()};
    }
    return map;
}

// Takes the line that `Serialize` writes with a bar after each number, such as "4|9|". Blank
// pieces are skipped, so the last bar and an empty line add nothing, while a piece that is no
// number throws.
std::vector<int> ReadIdentifiers(std::string_view line) {
    std::vector<int> identifiers;
    for (const std::string& field : text::Split(line, '|')) {
        if (!text::Trim(field).empty()) identifiers.push_back(Fields(field, '|', "a removed object").Int());
    }
    return identifiers;
}

template <class Record>
std::string BlockText(const std::vector<Record>& records) {
    // The count is written for an empty list too, since the reader expects one at the head of each
    // block. A record's own text has to stay on one line, or the count would no longer match.
    std::string lines = fmt::format("{}\n", records.size());
    for (const Record& record : records) lines += record.Serialize() + "\n";
    return lines;
}

/// A count, and then that many lines.
std::vector<std::string> BlockLines(Fields& lines, int most, const char* what) {
    const int count = lines.Int();
    // Checked before any line is taken, so a huge count is refused at once. A count within the
    // limit but beyond the lines that are left throws from `Text`.
    if (count > most) throw std::invalid_argument(fmt::format("it has more than {} {}", most, what));
    std::vector<std::string> block;
    for (int i = 0; i < count; ++i) block.push_back(lines.Text());
    return block;
}

template <class Record>
std::vector<Record> ReadBlock(Fields& lines, int most, const char* what) {
    std::vector<Record> records;
    for (const std::string& line : BlockLines(lines, most, what)) records.push_back(Deserialized<Record>(line));
    return records;
}

std::vector<RouteRecord> ReadRoutes(Fields& lines) {
    std::vector<RouteRecord> routes;
    // All lines of the block are taken before the first route is parsed, so a bad route cannot
    // shift the reading position. Too many routes or missing lines throw outside the `try` and
    // fail the whole map.
    for (const std::string& line : BlockLines(lines, LevelData::kMaxRoutes, "routes")) {
        try {
            RouteRecord route = Deserialized<RouteRecord>(line);
            Validate(route);
            routes.push_back(std::move(route));
        } catch (const std::invalid_argument& problem) {
            Log::Info("A route is left out: {}", problem.what());
        }
    }
    return routes;
}

}  // namespace

// Goes through the real writer and reader, so the result matches what a loaded map gets. A terrain
// size of 512.7, for example, is written as 512 and comes back as 512.
MapSettings MapSettings::AsStored() const {
    Fields lines(SettingsText(*this), '\n', "the settings");
    return ReadSettings(lines);
}

std::string LevelData::Serialize() const {
    // `OneField` keeps each of these texts on its line; a line break within a name would move all
    // later lines down by one.
    std::string data = fmt::format("{}\n{}\n{}\n{}\n{}\n", Utility::CleanBadWords(OneField(mapName)),
                                   Utility::CleanBadWords(OneField(mapDescription)), mapRating, FromBool(mapVisible),
                                   OneField(author));
    data += SettingsText(settings);
    for (const int identifier : ignoredExtraObjectIDs) data += fmt::format("{}|", identifier);
    return data + "\n" + BlockText(mudStamps) + BlockText(stamps) + BlockText(paths) + BlockText(props) +
           BlockText(routes);
}

LevelData LevelData::Read(std::string_view data, const LevelEditorResources& resources) {
    Fields lines(data, '\n', "its text");
    LevelData map{.mapName = lines.Text(),
                  .mapDescription = lines.Text(),
                  .mapRating = lines.Int(),
                  .mapVisible = lines.Bool(),
                  .author = lines.Text(),
                  .settings = ReadSettings(lines),
                  .ignoredExtraObjectIDs = ReadIdentifiers(lines.Text()),
                  .mudStamps = ReadBlock<MudStamp>(lines, kMaxMudStamps, "mud patches"),
                  .stamps = ReadBlock<TerrainStamp>(lines, kMaxStamps, "stamps"),
                  .paths = ReadBlock<TerrainPath>(lines, kMaxPaths, "paths"),
                  .props = ReadBlock<PropRecord>(lines, kMaxProps, "props"),
                  .routes = ReadRoutes(lines)};
    // Runs last because it needs the finished map. Lines after the last route are not looked at.
    Validate(map, resources);
    return map;
}
