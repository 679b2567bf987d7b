#include "engine/render/mesh_renderer.h"

#include "engine/scene/assets.h"

MaterialPtr Material::Standard() {
    return Assets::Cached<Material>("Materials/Standard", [] { return Material(); });
}

Material& MeshRenderer::OwnMaterial() {
    if (material != own_.lock()) own_ = material = std::make_shared<Material>(*material);
    return *material;
}

MeshRenderer& AddMesh(Node& node, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    if (material) renderer.material = std::move(material);
    return renderer;
}
