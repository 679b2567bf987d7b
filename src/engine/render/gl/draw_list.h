// Private to the renderer: what a camera is about to draw.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

class Terrain;

namespace gl {

struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    const Properties* overrides;
    Mat4 model;
    Bounds bounds;
    bool castsShadow;
};
using DrawList = std::vector<DrawItem>;

/// Adds the ground in chunks, each as fine as its distance from `eye` needs.
void AddTerrain(DrawList& list, Terrain& terrain, Vec3 eye);

}  // namespace gl
