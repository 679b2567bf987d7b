#pragma once

#include "engine/heightfield/heightfield.h"
#include "engine/scene/listed.h"
#include "engine/scene/node.h"

/// Shows a heightfield with its corner at the node, never turned or scaled. A `TerrainCollider` makes it solid.
class Terrain : public Listed<Terrain> {
public:
    /// The first one shown: the scene's main ground.
    static Terrain* Active() { return All().empty() ? nullptr : All().front(); }

    std::shared_ptr<Heightfield> data = std::make_shared<Heightfield>(33);
    bool drawGround = true;
    bool drawTrees = true;

    // These trade looks for speed. The quality level has limits of its own, and the stricter one holds.
    float heightmapPixelError = 5;     ///< Higher makes distant ground coarser.
    float basemapDistance = 1000;      ///< Well beyond it the layers give way to their average colours.
    float treeDistance = 400;          ///< Beyond it trees are flat pictures, which thin out at four times as far.
    float detailObjectDistance = 150;  ///< For plants without a trunk.
    float detailObjectDensity = 1;     ///< The share of those that is drawn.

    /// A place in the world, in metres from the corner.
    Vec2 Place(Vec3 point) const { return XZ(point - node.Position()); }
    bool Covers(Vec3 point) const { return Rect{{}, XZ(data->Size())}.Contains(Place(point)); }
    /// Above the node, not above the world's zero.
    float SampleHeight(Vec3 point) const { return data->HeightAt(Place(point)); }
    Vec3 SampleNormal(Vec3 point) const { return data->NormalAt(Place(point)); }
    /// The point of the ground above or below `point`.
    Vec3 OnGround(Vec3 point) const { return {point.x, node.Position().y + SampleHeight(point), point.z}; }
    Vec3 TreePosition(const TreeInstance& tree) const { return node.Position() + tree.position * data->Size(); }
};
