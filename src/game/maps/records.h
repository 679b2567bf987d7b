// The one-line records of a stored map; see docs/map-text.md. Each `Deserialize` throws `std::invalid_argument`, and
// changes nothing, for a text that it cannot read.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

/// Stored by number. One that this version does not know does nothing.
enum class ModAction {
    LandscapeRaising,
    LandscapeLowering,
    Smoothing,
    Painting,
    AddingExtraObjects,
    RemovingExtraObjects
};

inline bool IsKnown(ModAction action) {
    return action >= ModAction::LandscapeRaising && action <= ModAction::RemovingExtraObjects;
}
inline bool IsHeightAction(ModAction action) {
    return action == ModAction::LandscapeRaising || action == ModAction::LandscapeLowering;
}

/// The `extraInt` of a stamp or path that adds trees, not a kind of extra object.
inline constexpr int kAddsTrees = -1;

/// A modification made through a square picture.
struct TerrainStamp {
    ModAction stampAction = ModAction::LandscapeRaising;
    int stampTextureID = 0;
    Vec2 stampPosition;  ///< The world's x and z.
    float stampRotation = 0;
    float stampSize = 0;  ///< Half the side.
    float stampStrength = 0;
    int extraInt = 0;  ///< The layer that it paints, or what it adds.

    std::string Serialize() const;
    void Deserialize(std::string_view data);
};

/// A modification made along a line.
struct TerrainPath {
    ModAction pathAction = ModAction::LandscapeRaising;
    std::vector<Vec3> pathPositions;
    float pathWidth = 0;
    float pathStrength = 0;
    int pathPattern = 0;
    int extraInt = 0;

    std::string Serialize() const;
    void Deserialize(std::string_view data);
};

/// What is stored of a `Prop`. Places are in the world.
struct PropRecord {
    int propID = 0;
    Vec3 position;
    Vec3 angles;
    Vec3 scale{1};
    bool extra0Enabled = false;
    bool extra1Enabled = false;
    int debrisSeed = 0;
    int debrisCount = 0;
    float currentLift = 0;
    std::vector<std::array<Vec3, 2>> corners;  ///< Left and right, for each snap point that has both.

    std::string Serialize() const;
    void Deserialize(std::string_view data);
};

/// What is stored of a `PlayerRoute`.
struct RouteRecord {
    std::string routeName;
    std::string routeID;
    std::vector<Vec3> checkpoints;

    std::string Serialize() const;
    void Deserialize(std::string_view data);
};

template <class Record>
Record Deserialized(std::string_view data) {
    Record record;
    record.Deserialize(data);
    return record;
}

/// The record as a rebuilt map will have it: the text cuts and rounds its numbers.
template <class Record>
Record AsStored(const Record& record) {
    return Deserialized<Record>(record.Serialize());
}
