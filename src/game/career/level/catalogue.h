// The career's levels, as they are written in assets/levels: one file for each mode.
#pragma once

#include <string>

class Yaml;

/// What players read about a level.
struct LevelEntry {
    std::string title;
    std::string idea;  ///< Two or three words, such as "Barrel slalom".
    std::string objective;
};

namespace Career {

/// The country that a mode is played in, by the name of its landscape recipe.
const char* PlaceOf(int mode);
/// A mode's whole file. It is read once.
const Yaml& LevelTable(int mode);
const Yaml& LevelRow(int mode, int level);
LevelEntry Describe(int mode, int level);
/// "LevelsMode01/Level1" for the first level of mode 1.
std::string LevelTemplatePath(int mode, int level);

constexpr bool IsTutorial(int mode, int level) {
    return mode == 1 && level == 0;
}

}  // namespace Career
