// Small tools for trying things out while a scene is being made.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

/// Gives its node a flat plane of square tiles. The last column and row are cut to fit.
class CreateMesh : public Component {
public:
    int tileSize = 10;
    float meshWidth = 50;
    float meshHeight = 50;

    void CreatePlane();
};

/// Digs a rectangle out of the terrain on its node, and covers it with a plane.
class MudTest : public Component {
public:
    // Height points; those on the bounds are not lowered.
    int xStart = 0;
    int xEnd = 0;
    int yStart = 0;
    int yEnd = 0;
    float amount = 0;  ///< A fraction of the terrain's height.
    float tileSize = 10;
    float meshWidth = 50;
    float meshHeight = 50;
    MaterialPtr planeMat;
    Ref<Node> plane;

    void LowerTerrain();
    void ShowVerts();
    void CreatePlane();
};

/// Logs how many vertices and indices the meshes under its node have.
class ListMeshVertCount : public Component {
public:
    void OnEnable() override;
};

/// Reddens its node's mesh wherever one of the spheres stands over it.
class VertexColorTest : public Component {
public:
    std::vector<Ref<Node>> spheres;
    std::vector<Color> colors;  ///< One for each vertex.
    MeshPtr mesh;
    float step = 0.1f;  ///< Red added each frame.
    Color colorToSet;

    void apply();

    void OnStart() override;
    void OnFrame() override;
};
