/*
 * Finds a level's texts, data row and template path by mode and level, both counted from 0,
 * loading each mode's YAML file on first use and keeping it.
 */
#include "game/career/level/catalogue.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "engine/storage/yaml.h"
#include "game/career/progress.h"

namespace Career {

const char* PlaceOf(int mode) {
    constexpr std::array<const char*, kModes> kPlaces{"rock_park", "jungle", "snow", "desert"};
    return kPlaces.at(mode);
}

const Yaml& LevelTable(int mode) {
    static std::array<std::optional<Yaml>, kModes> tables;
    std::optional<Yaml>& table = tables.at(mode);
    // Mode 2, for example, reads "levels/snow.yaml".
    if (!table) table = Yaml::Load(fmt::format("levels/{}.yaml", PlaceOf(mode)));
    return *table;
}

const Yaml& LevelRow(int mode, int level) {
    const Yaml& rows = LevelTable(mode)["levels"];
    // Checked before indexing, so a file with a row too few or too many fails whichever level is
    // asked for.
    if (rows.Items().size() != kLevelsPerMode) rows.Fail(fmt::format("expected {} levels", kLevelsPerMode));
    return rows.Items().at(level);
}

LevelEntry Describe(int mode, int level) {
    const Yaml& row = LevelRow(mode, level);
    return {row["title"].Scalar(), row["idea"].Scalar(), row["objective"].Scalar()};
}

std::string LevelTemplatePath(int mode, int level) {
    return fmt::format("LevelsMode0{}/Level{}", mode, level + 1);
}

}  // namespace Career
