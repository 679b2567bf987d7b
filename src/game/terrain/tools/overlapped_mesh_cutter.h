#pragma once

#include "engine/core/event.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

class Terrain;

/// Rids scenery of triangles that nobody can see, and merges it. A mesh that is cut becomes its renderer's own copy,
/// so other users of the same mesh keep theirs whole.
class OverlappedMeshCutter : public Component {
public:
    std::vector<Ref<Node>> GameobjectsToProcess;
    /// Raised by `MergeMeshes` for each node it made, one for each material, with that node's mesh.
    Event<Node&, const MeshPtr&> combined;

    /// Drops the triangles that lie wholly inside the convex hull of another listed object.
    void CutOverlappingMeshes();
    /// Drops the triangles that lie wholly under the terrain, which is taken to stand at y = 0.
    void CutMeshesUnderTerrains();
    /// Joins copies of the listed meshes under a new root, "Combined".
    void MergeMeshes();

private:
    /// Both log what is wrong.
    bool ListIsWhole() const;
    bool ListIsFilled() const;

    Ref<Terrain> currentTerrain;
};
