#pragma once

#include "engine/render/drawable.h"

/// Draws a mesh at its node. Renderers with the same mesh, material and overrides are drawn in one go.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;

    /// As it stands now; the kinds that follow other nodes bend or stretch it.
    virtual PlacedMesh Shape() const { return {mesh.get(), node.Matrix()}; }
    PlacedMesh ShapeFor(const View&) override { return Shape(); }
    Bounds WorldBounds() const { return Shape().WorldBounds(); }
    /// A copy of its present shape, in its node's space.
    Mesh Baked() const;
};

/// Adds a renderer to `node`; a null material means the standard one.
MeshRenderer& AddMesh(Node& node, MeshPtr mesh, MaterialPtr material = nullptr);

/// The enabled renderers on `root` and on the nodes under it that are not hidden. `root` itself may be hidden.
std::vector<MeshRenderer*> ShownMeshes(Node& root);
/// The box around those, in the world.
Bounds ShownBounds(Node& root);

/// Joins the shown plain renderers under `root` into one for each material, layer and square of `cellSize` metres, on
/// new children of `root`, and disables the originals. For things that never move against `root`.
std::vector<Ref<MeshRenderer>> MergeMeshes(Node& root, float cellSize = kInfinity);
