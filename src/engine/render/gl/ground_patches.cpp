#include "engine/render/gl/ground_patches.h"

#include <bit>

#include "engine/math/noise.h"

namespace gl {
namespace {

constexpr int kPatchQuads = 16;
constexpr int kKeptDrawings = 600;
constexpr float kUnderfoot = 8;
constexpr float kFaintestWeight = 0.22f;  ///< The shader favours the strongest layer, so less than this does not show.
constexpr float kCliffNormal = 0.7f;      ///< Steeper than this, a picture thrown from above is visibly stretched.

/// A skirt hangs from the rim, and hides the cracks against a coarser neighbour. u is the warmth of the colour.
Mesh BuildMesh(const Terrain& terrain, const GridRect& cells, int step) {
    const Heightfield& data = *terrain.data;
    const Int2 quads = (cells.Size() + step - 1) / step;
    const int last = data.Resolution() - 1;
    Mesh mesh;
    ForEachCell({{-1, -1}, quads + 2}, [&](int x, int z) {
        const Int2 inside = glm::clamp(Int2(x, z), Int2(0), quads);
        const Int2 at = glm::min(cells.min + inside * step, last);
        const bool hangs = (x != inside.x && at.x % last != 0) || (z != inside.y && at.y % last != 0);
        const Vec3 point = data.Point(at.x, at.y) + kDown * (hangs ? 1.5f * data.CellSize().x * step : 0);
        mesh.vertices.push_back({point, kUp, {Noise(XZ(point + terrain.node.Position()) / 47.0f, 9), 0}});
    });
    const auto side = static_cast<uint32_t>(quads.x + 3);
    ForEachCell({{0, 0}, quads + 2}, [&](int x, int z) {
        const uint32_t near = z * side + x;
        const uint32_t far = near + side + 1;
        mesh.indices.insert(mesh.indices.end(), {near, far - 1, far, near, far, near + 1});
    });
    return mesh;
}

/// The layers that show in some weights, and whether the first of them covers a cliff.
std::pair<std::vector<int>, bool> UsedLayers(const Grid<float>& weights, const std::function<bool(int, int)>& steep) {
    std::array<float, Heightfield::kMaxLayers> strongest{};
    std::array<float, Heightfield::kMaxLayers> onCliffs{};
    ForEachCell(weights.Area(), [&](int x, int z) {
        const bool cliff = steep(x, z);
        for (int i = 0; i < weights.Channels(); ++i) {
            strongest[i] = std::max(strongest[i], weights(x, z, i));
            if (cliff) onCliffs[i] += weights(x, z, i);
        }
    });
    std::vector<int> used;
    for (int i = 0; i < weights.Channels(); ++i) {
        if (strongest[i] > kFaintestWeight) used.push_back(i);
    }
    if (used.empty()) used.push_back(0);
    std::ranges::stable_sort(used, {}, [&](int layer) { return -onCliffs[layer]; });
    return {used, onCliffs[used.front()] > 2};
}

TexturePtr WeightMap(const Grid<float>& weights, std::span<const int> layers) {
    const auto map = std::make_shared<Texture>(weights.Size());
    map->wrap = Texture::Wrap::Clamp;
    map->mipmaps = false;
    ForEachCell(weights.Area(), [&](int x, int z) {
        Vec4 four;
        for (int i = 0; i < std::min<int>(layers.size(), 4); ++i) four[i] = weights(x, z, layers[i]);
        map->pixels(x, z) = Color::From(four);
    });
    return map;
}

}  // namespace

void GroundPatches::Forget(const GridRect& points) {
    if (points.Empty()) return;
    std::erase_if(patches_, [&](const auto& entry) { return !entry.second.cells.Grown(1).Within(points).Empty(); });
}

void GroundPatches::AddTo(Stage& stage, const Terrain& terrain, const GroundMaps& maps) {
    if (++drawings_ % kKeptDrawings == 0)
        std::erase_if(patches_, [&](const auto& entry) { return drawings_ - entry.second.lastUsed > kKeptDrawings; });

    const Heightfield& data = *terrain.data;
    const Vec2 spacing = XZ(data.Size()) / float(data.WeightResolution());
    far_.Set("_Relief", maps.relief);
    far_.Set("_Relief_ST", maps.ReliefTiling());
    far_.Set("_Base", maps.base);
    far_.Set("_Base_ST", MapTiling(XZ(terrain.node.Position()) + spacing * 0.5f, spacing, maps.base->Size()));
    Visit({stage, terrain, maps}, {0, 0}, std::max<int>(std::bit_ceil(unsigned(data.Resolution() - 1)), kPatchQuads));
}

void GroundPatches::Visit(const Job& job, Int2 first, int width) {
    const auto& [stage, terrain, maps] = job;
    const Heightfield& data = *terrain.data;
    const GridRect cells = GridRect{first, first + width}.Within({{0, 0}, Int2(data.Resolution() - 1)});
    if (cells.Empty()) return;
    const auto [entry, isNew] = patches_.try_emplace({first.x, first.y, width});
    Patch& patch = entry->second;
    if (isNew) patch = {cells, BuildMesh(terrain, cells, width / kPatchQuads)};
    patch.lastUsed = drawings_;

    const Mat4 model = Compose(terrain.node.Position());
    const float metres = width * data.CellSize().x;
    Bounds bounds = patch.mesh.LocalBounds().Transformed(model);
    if (width > kPatchQuads) bounds.max.y += metres / kPatchQuads;  // For peaks between its points.
    if (!stage.seen.Sees(bounds)) return;

    const float distance = stage.DistanceTo(bounds);
    const float detail = stage.quality.groundDetail * Lerp(1, 0.7f, terrain.heightmapPixelError / 120);
    if (width > kPatchQuads && distance < metres * detail) {
        ForEachCell({{0, 0}, {2, 2}}, [&](int x, int z) { Visit(job, first + Int2(x, z) * (width / 2), width / 2); });
        return;
    }

    // The nearest ground is many pixels for few vertices, so it gives the filling a start. The rest comes after the
    // things that stand on it and hide it.
    DrawItem item{&patch.mesh, &far_, {model}, distance < kUnderfoot ? -1 : distance + 2 * metres};
    if (!data.Layers().empty() && distance < std::min(stage.quality.layerDistance, 2 * terrain.basemapDistance)) {
        if (!patch.layers) Paint(patch, job);
        item.material = &*patch.layers;
        item.defines = patch.defines;
    } else {
        item.takesShadows = stage.shadowed.Sees(bounds);
    }
    stage.items.Add(item);
}

void GroundPatches::Paint(Patch& patch, const Job& job) {
    const Heightfield& data = *job.terrain.data;
    const float weightsPerCell = float(data.WeightResolution()) / (data.Resolution() - 1);
    const GridRect area =
        GridRect{Vec2(patch.cells.min) * weightsPerCell, glm::ceil(Vec2(patch.cells.max) * weightsPerCell)}.Grown(1);
    const Grid<float> weights = data.Weights().Cut(area);
    const auto [used, cliff] = UsedLayers(weights, [&](int x, int z) {
        const Int2 point = Vec2(area.min + Int2(x, z)) / weightsPerCell;
        const Color normal = job.maps.relief->pixels.Clamped(point.x, point.y);
        return SqrLength(Vec2(normal.r, normal.g) * 2.0f - 1.0f) > 1 - kCliffNormal * kCliffNormal;
    });

    Material& material = patch.layers.emplace("terrain");
    const Vec2 spacing = data.CellSize() / weightsPerCell;
    material.Set("_Relief", job.maps.relief);
    material.Set("_Relief_ST", job.maps.ReliefTiling());
    material.Set("_Weights_ST",
                 MapTiling(XZ(job.terrain.node.Position()) + (Vec2(area.min) + 0.5f) * spacing, spacing, area.Size()));
    bool glossy = false;
    for (size_t slot = 0; slot < used.size(); ++slot) {
        const TerrainLayer& layer = data.Layers()[used[slot]];
        const float luminance = Dot(job.maps.LayerColors()[used[slot]].Vector(), {0.25f, 0.65f, 0.1f});
        material.Set(fmt::format("_Layer{}", slot), layer.texture);
        material.Set(fmt::format("_Look{}", slot), Vec4(1 / layer.tileSize, layer.gloss, 1 / (luminance + 0.01f), 0));
        if (slot % 4 == 0)
            material.Set(fmt::format("_Weights{}", slot / 4), WeightMap(weights, std::span(used).subspan(slot)));
        glossy |= layer.gloss > 0.15f;
    }
    patch.defines = fmt::format("#define LAYERS {}\n{}{}", used.size(), cliff ? "#define CLIFF\n" : "",
                                glossy ? "#define GLOSSY\n" : "");
}

}  // namespace gl
