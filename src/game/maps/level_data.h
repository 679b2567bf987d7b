// A community map as it is stored: a seed, some settings and lists of changes. See docs/map-text.md.
#pragma once

#include "game/maps/records.h"
#include "game/terrain/mud_stamp.h"

struct LevelEditorResources;

/// One of the three kinds of object that are strewn over a map.
struct ExtraObjectReference {
    int arrayID = -1;  ///< Into `extraObjectsDictionary`; -1 for none.
    float density = 0;
    bool onlyByEdges = false;

    bool operator==(const ExtraObjectReference&) const = default;
};

/// All that a map's untouched ground is generated from.
struct MapSettings {
    static constexpr float kMinSize = 300;
    static constexpr float kMaxSize = 1000;
    static constexpr int kSeeds = 10000;  ///< That the editor offers.

    int seed = 0;
    float terrainSize = 500;
    float bumpsStrength = 0.01f;
    bool flatCenter = false;
    float treesDensity = 0.5f;
    bool treesByEdgesOnly = false;
    bool waterEnabled = false;
    bool frozenWater = false;
    float waterHeight = 0.5f;  ///< Of the terrain's height. Untouched ground lies at 0.5.
    int mainTextureID = 0;
    std::array<ExtraObjectReference, 3> usedExtraObjects;

    /// As a rebuilt map will have them: the text cuts and rounds their numbers.
    MapSettings AsStored() const;
    bool operator==(const MapSettings&) const = default;
};

struct LevelData {
    // The most that a map may hold.
    static constexpr int kMaxMudStamps = 3;
    static constexpr int kMaxStamps = 1000;
    static constexpr int kMaxPaths = 200;
    static constexpr int kMaxPathPoints = 128;
    static constexpr int kMaxProps = 1000;
    static constexpr int kMaxRoutes = 50;
    static constexpr int kMaxCheckpoints = 200;

    std::string mapName;
    std::string mapDescription;
    int mapRating = 0;
    bool mapVisible = false;
    std::string author;
    MapSettings settings;
    std::vector<int> ignoredExtraObjectIDs;  ///< Extra objects that became props, by the builder's numbers.
    std::vector<MudStamp> mudStamps;
    std::vector<TerrainStamp> stamps;
    std::vector<TerrainPath> paths;
    std::vector<PropRecord> props;
    std::vector<RouteRecord> routes;

    std::string Serialize() const;
    /// Throws `std::invalid_argument`, saying why, unless the text is a map that is safe to build from these resources.
    /// A route that cannot be read or raced is left out.
    static LevelData Read(std::string_view data, const LevelEditorResources& resources);
};
