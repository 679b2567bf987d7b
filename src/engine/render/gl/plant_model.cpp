#include "engine/render/gl/plant_model.h"

#include "engine/render/mesh_renderer.h"

namespace gl {

PlantModel::PlantModel(const TemplatePtr& source) {
    if (!source) return;
    const Assembly dormant;
    Node& root = Instantiate(source);
    for (const MeshRenderer* renderer : ShownMeshes(root)) {
        const PlacedMesh shape = renderer->Shape();
        if (!shape.mesh) continue;
        Part& part = parts.emplace_back(Mesh(), *renderer->material);
        part.mesh.Append(*shape.mesh, shape.model);
        for (const Vertex& vertex : part.mesh.vertices) {
            radius = std::max(radius, Length(XZ(vertex.position)));
            height = std::max(height, vertex.position.y);
        }
        triangles += part.mesh.TriangleCount();
        castsShadow |= renderer->castShadows;
    }
    root.DestroyNow();
    if (!(radius > 0 && height > 0)) parts.clear();
    if (parts.empty()) return;

    constexpr float kLowestCaster = 0.9f;
    castsShadow &= height > kLowestCaster;
    for (Part& part : parts) {
        if (part.material.shader == "standard") part.material.shader = "plant";
        part.material.Set("_Sway", Vec4(1 / height, 0.035f + 0.007f * height, 0, 0));
    }
    TakePicture();
}

void PlantModel::TakePicture() {
    constexpr int kPixels = 128;
    constexpr int kOversampling = 2;
    Quality plain = Quality::Current();
    plain.samples = 1;
    const View view{
        {{0, 0.5f, -2}}, {.farClip = 4, .orthographicSize = 0.5f, .background = kClear}, Int2(kPixels * kOversampling)};
    Stage stage(view, Lighting(), plain, {});
    // Squeezed into a unit square, and tipped a little so that level leaves show.
    const Mat4 fit = Compose({}, {}, {0.5f / radius, 1 / height, 0.5f / radius}) *
                     Compose(kUp * (height / 2), Euler(-8, 0, 0)) * Compose(kDown * (height / 2), {}, Vec3(0.97f));
    for (const Part& part : parts)
        stage.items.Add({&part.mesh, &part.material, {fit}, 0, nullptr, "#define PORTRAIT\n"});

    static Target large(Target::Kind::ColorAndDepth);
    static Target small(Target::Kind::Color);
    stage.Draw(large);
    large.CopyTo(small, Int2(kPixels));
    const auto texture = std::make_shared<Texture>();
    texture->pixels = small.Read();
    texture->wrap = Texture::Wrap::Clamp;
    picture.Set("_MainTex", texture);
    picture.doubleSided = true;
}

}  // namespace gl
