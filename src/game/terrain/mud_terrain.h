#pragma once

#include "engine/heightfield/terrain.h"

/// The mud that is seen: a small, fine terrain over a patch where the ground has been lowered. Tyres press ruts into
/// it, but nothing collides with it.
class MudTerrain : public Component {
public:
    Ref<Terrain> terrain;
    Rect terRect;  ///< What counts as being in it, in the world's x and z.
    Grid<float> DefaultHeights;
    float DeformableMaterialMaxDepth = 0;
    float drag = 0;  ///< From a mud stamp inside it; 0 leaves it to the surface.
};
