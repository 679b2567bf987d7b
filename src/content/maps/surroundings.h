#pragma once

#include "engine/heightfield/terrain.h"

/// Hills all round a map, and walls before them, so that its edge is neither seen nor reached. It sits on the map's
/// terrain and follows it as that is shaped. None of it is file format.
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
