// Water is a level mesh with the "water" shader: ripples, the sky's reflection, and a tint that deepens with the
// depth of the terrain below.
#pragma once

#include "engine/render/mesh_renderer.h"

struct WaterLook {
    Color shallow = Color::Hex(0x5fae9c);
    Color deep = Color::Hex(0x14506a);
    float clearDepth = 1.6f;  ///< Metres of water that hide the bottom.
    float ripples = 1;        ///< 0 for ice.
};

/// Its "_Color" tints it and fades it, and its "_MainTex_ST" offset moves the ripples along.
MaterialPtr WaterMaterial(const WaterLook& look = {});
/// Adds a level sheet of that size in x and z, about the node.
MeshRenderer& AddWater(Node& node, Vec2 size, MaterialPtr material = WaterMaterial());
