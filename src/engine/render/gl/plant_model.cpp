/*
 * Builds what one kind of plant is drawn from. The constructor instantiates the template, copies
 * its shown meshes and materials into parts, measures them and destroys the instance. The measured
 * height then sets the sway, the number of coarse forms and the fit of the picture, so those steps
 * must follow the measuring. An unusable source leaves `parts` empty, which `Plants` takes as
 * nothing to plant.
 */
#include "engine/render/gl/plant_model.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/coarsen.h"
#include "engine/render/mesh_renderer.h"

namespace gl {
namespace {

/// The mesh with the corners that meet at a point, and differ only in their light, made one: its normal and colour
/// are their averages. Texture coordinates keep corners apart only on a `textured` mesh.
Mesh Rounded(const Mesh& mesh, bool textured) {
    using Key = std::tuple<float, float, float, float, float, uint32_t>;
    struct Corner {
        uint32_t index;
        Vec3 normal{0};
        Vec4 color{0};
        float count = 0;
    };
    // A map keeps its entries where they are as it grows, so the pointers in `cornerOf` stay good.
    // Keys compare exactly: corners a hair apart are not merged.
    std::map<Key, Corner> corners;
    std::vector<Corner*> cornerOf;
    Mesh rounded;
    for (const Vertex& vertex : mesh.vertices) {
        const Finish& finish = vertex.finish;
        const Vec2 uv = textured ? vertex.uv : Vec2(0);
        const Key key{vertex.position.x,
                      vertex.position.y,
                      vertex.position.z,
                      uv.x,
                      uv.y,
                      finish.gloss | finish.metal << 8 | finish.glow << 16 | uint32_t{finish.tint} << 24};
        // The index is the place that the next line fills, so the two must stay together.
        const auto [entry, isNew] = corners.try_emplace(key, Corner{static_cast<uint32_t>(rounded.vertices.size())});
        if (isNew) rounded.vertices.push_back(vertex);
        Corner& corner = entry->second;
        corner.normal += vertex.normal;
        corner.color += Color(vertex.color).Vector();
        ++corner.count;
        cornerOf.push_back(&corner);
    }
    // The sums become averages only now, when all corners are in. Normals (1, 0, 0) and (0, 1, 0)
    // give about (0.71, 0.71, 0).
    for (const auto& [key, corner] : corners) {
        constexpr float kOpposed = 1e-3f;  // Normals that cancel out, as on the two faces of a sheet, keep the first.
        Vertex& vertex = rounded.vertices[corner.index];
        if (Length(corner.normal) > kOpposed) vertex.normal = Normalized(corner.normal);
        vertex.color = Color::From(corner.color / corner.count);
    }
    for (const uint32_t index : mesh.indices) rounded.indices.push_back(cornerOf[index]->index);
    return rounded;
}

}  // namespace

const Mesh& PlantModel::Part::Within(float metres) const {
    const int finer = static_cast<int>(std::floor(std::log2(metres / kFinestCell)));
    if (!(finer >= 0) || coarse.empty()) return rounded;
    return coarse[std::min<size_t>(finer, coarse.size() - 1)];
}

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
    // Both sizes are divided by further on, so a plant without width or height is dropped here.
    if (!(radius > 0 && height > 0)) parts.clear();
    if (parts.empty()) return;

    constexpr float kLowestCaster = 0.9f;
    castsShadow &= height > kLowestCaster;
    for (Part& part : parts) {
        if (part.material.shader == "standard") part.material.shader = "plant";
        // A plant 2 metres tall gets 0.5 and 0.049.
        part.material.Set("_Sway", Vec4(1 / height, 0.035f + 0.007f * height, 0, 0));
    }
    MakeLighterForms();
    TakePicture();
}

void PlantModel::MakeLighterForms() {
    constexpr float kCoarsestShare = 0.1f;  // Of its height: any coarser and the plant would lose its outline.
    for (Part& part : parts) {
        part.rounded = Rounded(part.mesh, part.material.Find("_MainTex") != nullptr);
        // A plant of 3 metres gets cells of 0.125 and 0.25; one below 1.25 metres gets none, and
        // `Within` falls back on the rounded form.
        for (float cell = kFinestCell; cell <= kCoarsestShare * height; cell *= 2)
            part.coarse.push_back(Coarsened(part.rounded, cell));
    }
}

void PlantModel::TakePicture() {
    constexpr int kPixels = 128;
    constexpr int kOversampling = 2;
    Quality plain = Quality::Current();
    plain.samples = 1;
    // An upright square view from 0 to 1 in height, which the fitted plant fills.
    const View view{
        {{0, 0.5f, -2}}, {.farClip = 4, .orthographicSize = 0.5f, .background = kClear}, Int2(kPixels * kOversampling)};
    Stage stage(view, Lighting(), plain, {});
    // Squeezed into a unit square, and tipped a little so that level leaves show.
    const Mat4 fit = Compose({}, {}, {0.5f / radius, 1 / height, 0.5f / radius}) *
                     Compose(kUp * (height / 2), Euler(-8, 0, 0)) * Compose(kDown * (height / 2), {}, Vec3(0.97f));
    for (const Part& part : parts)
        stage.items.Add({&part.mesh, &part.material, {fit}, 0, nullptr, "#define PORTRAIT\n"});

    // Shared by all models: each picture is read back into its own texture before the next is
    // drawn over it.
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
