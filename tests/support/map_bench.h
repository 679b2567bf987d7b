// Community maps for tests: a scene to build them in, and a map that has something of everything.
#pragma once

#include "game/editor/level_builder.h"
#include "support/player.h"

/// Of the heights, the weights, the trees, and the extra objects and cliffs with their poses.
std::string GroundDigest();

/// The ground of an edit scene, with a builder, in a game of its own.
class MapBench {
public:
    MapBench();

    Player player;
    Ref<LevelBuilder> builder;

    MapGround& Ground() const { return builder->ground; }
    Heightfield& Data() const { return *Ground().terrain->data; }
    /// Level ground at 250 m, 500 m a side, with nothing on it.
    MapGround& Flat();
    /// Plays until the map stands. False if the text is refused.
    [[nodiscard]] bool Build(const std::string& levelData);
    /// Plays until it has ended.
    void Finish(Routine work);
    std::string Digest() const { return GroundDigest(); }
};

/// The text of tests/maps/everything.txt.
std::string SampleMapText();
/// The index of a prop in `propsDictionary`.
int PropNamed(const std::string& name);

// These need a `LocalServer`.
/// Returns the map's new id.
std::string UploadMap(Player& player, const std::string& levelData);
/// Waits until the player's vehicle stands on the map that is being loaded.
[[nodiscard]] bool WaitForCommunityMap(Player& player);
/// Puts the text on the server and loads the play scene with it.
void OpenCommunityMap(Player& player, const std::string& levelData);
/// Also waits until the player's vehicle stands on the map.
[[nodiscard]] bool PlayCommunityMap(Player& player, const std::string& levelData);
