// The trails on which two players can race each other.
#pragma once

#include <array>

namespace Trails {

struct Trail {
    int id;
    const char* TrailName;
    const char* MapName;  ///< Its scene.
};

inline constexpr std::array<Trail, 6> trails{{
    {0, "Snakebit", "Map1NG"},
    {1, "Mudpit", "Map1NG"},
    {2, "Long Road", "Map1NG"},
    {3, "The Strip", "MapDesertNG"},
    {4, "Table Top", "MapDesertNG"},
    {5, "Baja", "MapDesertNG"},
}};

/// Null for an unknown ID.
constexpr const Trail* GetByID(int id) {
    return id >= 0 && id < std::ssize(trails) ? &trails[id] : nullptr;
}

}  // namespace Trails
