// The trails on which two players can race.
#pragma once

#include <array>

namespace Trails {

struct Trail {
    int id;
    const char* TrailName;
    const char* MapName;  ///< Its scene.
};

/// A trail's id is its index.
inline constexpr std::array trails{
    Trail{0, "Snakebit", "Map1NG"},       Trail{1, "Mudpit", "Map1NG"},         Trail{2, "Long Road", "Map1NG"},
    Trail{3, "The Strip", "MapDesertNG"}, Trail{4, "Table Top", "MapDesertNG"}, Trail{5, "Baja", "MapDesertNG"},
};

/// Null for an unknown id.
inline const Trail* GetByID(int id) {
    return id >= 0 && id < std::ssize(trails) ? &trails[id] : nullptr;
}

}  // namespace Trails
