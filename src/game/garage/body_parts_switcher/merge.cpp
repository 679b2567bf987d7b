#include <span>

#include "game/garage/body_parts_switcher.h"
#include "game/garage/body_shaders.h"

namespace {

/// Appends the part's shown child meshes to `pieces`. Its other children move up a level, and so stay whole.
void TakeChildMeshes(Node& part, std::vector<Node*>& pieces) {
    for (Node* child : std::vector(part.Children())) {
        if (child->Get<MeshRenderer>() && part.ActiveSelf() && child->ActiveSelf()) {
            pieces.push_back(child);
        } else {
            child->SetParent(part.Parent());
        }
    }
}

/// The merged mesh has only the body's material, so what another one tints has to become a vertex colour.
void FixTint(std::span<Vertex> vertices, const Material& material) {
    if (material.shader == BodyShaders::kBody) return;
    const Color tint = material.Get<Color>("_BaseColor");
    for (Vertex& vertex : vertices) {
        vertex.color = Color(vertex.color) * Lerp(kWhite, tint, vertex.finish.tint / 255.0f);
        vertex.finish.tint = 0;
    }
}

/// One renderer beside `base` and with its material, in place of those of the pieces.
Node& Combine(const std::vector<Node*>& pieces, Node& base) {
    Node& result = base.Parent()->AddChild("MergedBody", base.LocalPosition(), base.LocalRotation());
    MeshRenderer& merged = AddMesh(result, std::make_shared<Mesh>(), base.Require<MeshRenderer>().material);
    const Mat4 toResult = glm::inverse(result.Matrix());
    for (const Node* piece : pieces) {
        auto* renderer = piece->Get<MeshRenderer>();
        if (!renderer) continue;
        const size_t first = merged.mesh->vertices.size();
        merged.mesh->Append(*renderer->mesh, toResult * piece->Matrix());
        FixTint(std::span(merged.mesh->vertices).subspan(first), *renderer->material);
        renderer->DestroyNow();
    }
    merged.mesh->Weld();
    return result;
}

}  // namespace

void BodyPartsSwitcher::MergeBodyParts() {
    if (std::exchange(MeshesMerged, true)) return;

    std::vector<Node*> pieces{&*BaseMesh};
    for (const PartGroup& group : partGroups) {
        Node* part = group.Installed();
        if (part && part->ActiveInHierarchy() && !group.dontBake) pieces.push_back(part);
    }
    for (Node* part : std::vector(pieces)) TakeChildMeshes(*part, pieces);
    ResultMesh = Combine(pieces, *BaseMesh);

    AllRenderers = GetAllRenderers(false);
    UpdateBodyColorMerged();
    UpdateMudValuesMerged();
}
