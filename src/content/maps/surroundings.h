// What is added to a community map for its looks alone. None of it is file format.
#pragma once

#include "engine/heightfield/terrain.h"

struct MapGround;

/// Clumps of small plants that stop nothing.
struct Undergrowth {
    std::vector<std::string> models;
    float roomEach = 4;  ///< Square metres, within a clump.
    float clump = 10;    ///< Their width in metres.
};

/// Grows it on a finished map, where the base layer lies bare and dry.
void AddUndergrowth(const MapGround& ground, const Undergrowth& growth);

/// Hills all round a map, and walls before them, so that its edge is neither seen nor reached. It sits on the map's
/// terrain and follows it as that is shaped.
class MapSurroundings : public Component {
public:
    int baseLayer = 0;
    int rockLayer = 0;
    float woods = 1;  ///< How thickly the hills are wooded.

    void OnLateFrame() override;

private:
    void Rebuild(const Heightfield& map);

    Ref<Node> built_;
    int seenRevision_ = -1;
    int quietFrames_ = 0;
};
