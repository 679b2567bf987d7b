#pragma once

#include "engine/heightfield/terrain.h"
#include "engine/math/random.h"

/// How a strewn object or a cliff is turned and set on the ground.
class PlacementSettings : public Component {
public:
    enum class Axis { X, Y, Z };

    Axis upAxis = Axis::Y;
    float verticalOffset = 0;
    bool HideLowerPartUnderTerrain = false;
    float cullingPlaneHeight = 0;  ///< The vertices below it are the lower part.
    bool randomX = false;
    bool randomY = false;
    bool randomZ = false;
    bool alignByNormal = false;
    float planeSize = 5;  ///< Of the guides.
    float verticesSize = 0.5f;
    /// The shape that is sunk, in the node's space. It is file format, and so is not the mesh that is drawn.
    std::vector<Vec3> vertices;

    /// Always makes three draws.
    void ApplyRandomRotation(Random& random);
    /// The pose depends on the ground alone, not on how often this has been called.
    void Align(const Terrain& terrain);
    /// The culling plane and the vertices below it, as debug lines.
    void DrawGuides() const;

private:
    void MakeAllVerticesBeUnderTerrain(const Terrain& terrain);

    std::optional<Quat> upright_;  ///< As it was turned, before any tilt.
};
