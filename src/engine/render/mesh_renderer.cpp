/*
 * Collects, measures, bakes and merges the meshes shown under a node. ShownMeshes is the filter
 * that ShownBounds and MergeMeshes share. Merging sorts parts into ground squares and appends each
 * to the renderer in its square that looks alike, adding an empty one where there is none.
 */
#include "engine/render/mesh_renderer.h"

namespace {

bool LookAlike(const MeshRenderer& a, const MeshRenderer& b) {
    // Materials are compared by identity and overrides by value, so two equal but separate
    // materials are not merged.
    return a.material == b.material && a.castShadows == b.castShadows && a.node.Layer() == b.node.Layer() &&
           a.overrides == b.overrides;
}

MeshRenderer& AddEmptyLike(Node& parent, const MeshRenderer& model) {
    MeshRenderer& renderer = AddMesh(parent.AddChild("Merged"), std::make_shared<Mesh>(), model.material);
    renderer.node.SetLayer(model.node.Layer());
    renderer.overrides = model.overrides;
    renderer.castShadows = model.castShadows;
    return renderer;
}

}  // namespace

Mesh MeshRenderer::Baked() const {
    Mesh baked;
    // The shape's matrix leads to the world, and the inverse leads back into the node's space.
    // Without a mesh the result is empty.
    if (const PlacedMesh shape = Shape(); shape.mesh)
        baked.Append(*shape.mesh, glm::inverse(node.Matrix()) * shape.model);
    return baked;
}

MeshRenderer& AddMesh(Node& node, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    if (material) renderer.material = std::move(material);
    return renderer;
}

std::vector<MeshRenderer*> ShownMeshes(Node& root) {
    std::vector<MeshRenderer*> shown;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (renderer->Enabled() && renderer->material) shown.push_back(renderer);
    }
    return shown;
}

Bounds ShownBounds(Node& root) {
    Bounds bounds;
    for (const MeshRenderer* renderer : ShownMeshes(root)) bounds.Add(renderer->WorldBounds());
    return bounds;
}

std::vector<Ref<MeshRenderer>> MergeMeshes(Node& root, float cellSize) {
    const Mat4 toRoot = glm::inverse(root.Matrix());
    std::map<std::pair<int, int>, std::vector<MeshRenderer*>> cells;
    std::vector<Ref<MeshRenderer>> merged;
    for (MeshRenderer* part : ShownMeshes(root)) {
        // Derived kinds work out their shape as they go, and merging would freeze it.
        if (typeid(*part) != typeid(MeshRenderer) || !part->mesh) continue;
        // With 50 metre squares, a node at x -10, z 120 falls in square (-1, 2). An infinite size
        // divides everything to 0, which leaves one square. The node's position decides, even if
        // its mesh reaches over the border.
        const Vec2 place = XZ(part->node.Position()) / cellSize;
        std::vector<MeshRenderer*>& cell = cells[{FloorToInt(place.x), FloorToInt(place.y)}];
        auto whole = std::ranges::find_if(cell, [&](const MeshRenderer* other) { return LookAlike(*part, *other); });
        if (whole == cell.end()) whole = cell.insert(whole, merged.emplace_back(AddEmptyLike(root, *part)));
        (*whole)->mesh->Append(*part->mesh, toRoot * part->node.Matrix());
        // Disabled parts fail the ShownMeshes filter, so another merge does not add them twice.
        part->SetEnabled(false);
    }
    return merged;
}
