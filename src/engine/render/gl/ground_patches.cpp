#include "engine/render/gl/ground_patches.h"

#include <fmt/format.h>

#include <bit>

#include "engine/math/noise.h"
#include "engine/render/screen.h"

namespace gl {
namespace {

constexpr int kPatchQuads = 16;
constexpr size_t kQuadIndices = 6;
constexpr int kKeptDrawings = 600;
constexpr float kUnderfoot = 8;
constexpr float kFaintestWeight = 0.22f;  ///< The shader favours the strongest layer, so less than this does not show.
constexpr float kFaintestGloss = 0.15f;
constexpr float kCliffNormal = 0.7f;  ///< Steeper than this, a picture thrown from above is visibly stretched.
constexpr float kSheerNormal = 0.8f;  ///< Steeper than this, terrain.glsl bands cliffs by height.
constexpr const char* kCliff = "#define CLIFF\n";
using Sides = GroundPatches::Sides;
using enum GroundPatches::Side;

/// Looks at a few points to a quad, since a cliff seen from afar is wider than one.
bool HasSheerGround(const Heightfield& data, const GridRect& cells, int step) {
    const int stride = std::max(step / 4, 1);
    for (int z = cells.min.y; z <= cells.max.y; z += stride) {
        for (int x = cells.min.x; x <= cells.max.x; x += stride) {
            if (data.PointNormal(x, z).y < kSheerNormal) return true;
        }
    }
    return false;
}

/// Calls `visit(quad, side)` for the quads of a patch in the order of its mesh: those of its top, then, for each side
/// in `skirted` in turn, those of the skirt that hangs from it. A quad is given by its place among the top's, -1 and
/// `quads` being those of the skirts; `side` is none for the top.
template <class Visitor>
void ForEachQuad(Int2 quads, Sides skirted, Visitor&& visit) {
    ForEachCell({{0, 0}, quads}, [&](int x, int z) { visit(Int2(x, z), Sides(0)); });
    const std::array<std::pair<Sides, GridRect>, 4> skirts{{
        {kWest, {{-1, 0}, {0, quads.y}}},
        {kEast, {{quads.x, 0}, {quads.x + 1, quads.y}}},
        {kSouth, {{0, -1}, {quads.x, 0}}},
        {kNorth, {{0, quads.y}, {quads.x, quads.y + 1}}},
    }};
    for (const auto& [side, quadsOfSkirt] : skirts) {
        if (skirted & side) ForEachCell(quadsOfSkirt, [&](int x, int z) { visit(Int2(x, z), side); });
    }
}

/// The sides of these cells that are not on the terrain's edge. Only they have skirts.
Sides InnerSides(const GridRect& cells, int last) {
    return Sides(cells.min.x > 0) * kWest | Sides(cells.max.x < last) * kEast | Sides(cells.min.y > 0) * kSouth |
           Sides(cells.max.y < last) * kNorth;
}

/// A skirt hangs from the rim, and hides the cracks against a neighbour of another width, whose rim has points
/// where this one's has none, or none where it has. u is the warmth of the colour.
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
    ForEachQuad(quads, InnerSides(cells, last), [&](Int2 quad, Sides) {
        const uint32_t near = (quad.y + 1) * side + quad.x + 1;
        const uint32_t far = near + side + 1;
        mesh.indices.insert(mesh.indices.end(), {near, far - 1, far, near, far, near + 1});
    });
    return mesh;
}

using LayerSet = unsigned;  ///< A bit for each layer.

/// The layer weights under a patch, with a rim of one.
class Paintwork {
public:
    Paintwork(const Heightfield& data, const GridRect& cells)
        : perCell(float(data.WeightResolution()) / (data.Resolution() - 1)),
          area(WeightsUnder(cells)),
          weights(data.Weights().Cut(area)) {}

    /// Never none.
    LayerSet LayersOn(const GridRect& cells) const {
        LayerSet layers = 0;
        ForEachCell(WeightsUnder(cells).Within(area), [&](int x, int z) {
            for (int i = 0; i < weights.Channels(); ++i)
                layers |= (weights(x - area.min.x, z - area.min.y, i) > kFaintestWeight) << i;
        });
        return std::max(layers, 1U);
    }

    /// The layer that covers most of the cliffs, if there are any. One for the whole patch, or its pieces show seams.
    std::optional<int> CliffLayer(const Texture& relief) const {
        std::array<float, Heightfield::kMaxLayers> onCliffs{};
        ForEachCell(weights.Area(), [&](int x, int z) {
            const Int2 point = Vec2(area.min + Int2(x, z)) / perCell;
            const Color normal = relief.pixels.Clamped(point.x, point.y);
            if (SqrLength(Vec2(normal.r, normal.g) * 2.0f - 1.0f) <= 1 - kCliffNormal * kCliffNormal) return;
            for (int i = 0; i < weights.Channels(); ++i) onCliffs[i] += weights(x, z, i);
        });
        const auto most = std::ranges::max_element(onCliffs);
        return *most > 2 ? std::optional<int>(most - onCliffs.begin()) : std::nullopt;
    }

    const float perCell;
    const GridRect area;
    const Grid<float> weights;

private:
    GridRect WeightsUnder(const GridRect& cells) const {
        return GridRect{Vec2(cells.min) * perCell, glm::ceil(Vec2(cells.max) * perCell)}.Grown(1);
    }
};

std::vector<int> InOrder(LayerSet layers, std::optional<int> first) {
    std::vector<int> list;
    for (int i = 0; i < Heightfield::kMaxLayers; ++i) {
        if (layers & 1 << i) list.insert(i == first ? list.begin() : list.end(), i);
    }
    return list;
}

/// The indices of a patch's mesh, by the layers that they need. Every layer is dear for each pixel, but so is a draw: a
/// few quads go with others that have all of their layers and more. `whole` puts them all in one, for a processor that
/// draws: there a draw holds up the thread that hands it over for longer than the layers that most quads then blend in
/// vain hold up the threads that fill the pixels. That one has no indices of its own: it is drawn in the patch's forms.
std::map<LayerSet, std::vector<uint32_t>> SortQuads(const Mesh& mesh, const GridRect& cells, int step, Sides skirted,
                                                    const Paintwork& paint, bool whole) {
    constexpr size_t kFewestNear = 24;
    constexpr size_t kFewestFar = 100;
    const size_t fewest = kQuadIndices * (step == 1 ? kFewestNear : kFewestFar);
    const Int2 quads = (cells.Size() + step - 1) / step;
    std::map<LayerSet, std::vector<uint32_t>> sorted;
    auto next = mesh.indices.begin();
    ForEachQuad(quads, skirted, [&](Int2 quad, Sides) {
        const Int2 first = cells.min + glm::clamp(quad, Int2(0), quads - 1) * step;
        std::copy_n(next, kQuadIndices, std::back_inserter(sorted[paint.LayersOn({first, first + step})]));
        next += kQuadIndices;
    });
    if (whole) {
        LayerSet all = 0;
        for (const auto& [layers, indices] : sorted) all |= layers;
        return {{all, {}}};
    }

    std::map<LayerSet, std::vector<uint32_t>> kept;
    LayerSet restLayers = 0;
    std::vector<uint32_t> rest;
    // A set comes before all those that hold it.
    for (auto group = sorted.begin(); group != sorted.end(); ++group) {
        const auto& [layers, indices] = *group;
        const auto holder = std::find_if(std::next(group), sorted.end(),
                                         [&](const auto& other) { return (other.first & layers) == layers; });
        std::vector<uint32_t>& home = indices.size() >= fewest ? kept[layers]
                                      : holder != sorted.end() ? holder->second
                                                               : rest;
        if (&home == &rest) restLayers |= layers;
        home.insert(home.end(), indices.begin(), indices.end());
    }
    if (!rest.empty()) std::ranges::copy(rest, std::back_inserter(kept[restLayers]));
    return kept;
}

/// Those triangles, and only the vertices that they use.
Mesh Excerpt(const Mesh& whole, const std::vector<uint32_t>& indices) {
    Mesh part;
    std::vector<int> placeInPart(whole.vertices.size(), -1);
    for (const uint32_t index : indices) {
        if (placeInPart[index] < 0) {
            placeInPart[index] = static_cast<int>(part.vertices.size());
            part.vertices.push_back(whole.vertices[index]);
        }
        part.indices.push_back(placeInPart[index]);
    }
    return part;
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
    const Job job{stage, terrain, maps};
    seen_.clear();
    Visit(job, {0, 0}, std::max<int>(std::bit_ceil(unsigned(data.Resolution() - 1)), kPatchQuads));
    std::ranges::sort(seen_, {}, &Seen::key);
    for (const Seen& patch : seen_) Add(job, patch, SidesToSkirt(patch));
}

void GroundPatches::Visit(const Job& job, Int2 first, int width) {
    const auto& [stage, terrain, maps] = job;
    const Heightfield& data = *terrain.data;
    const int last = data.Resolution() - 1;
    const GridRect cells = GridRect{first, first + width}.Within({{0, 0}, Int2(last)});
    if (cells.Empty()) return;
    const Key key{first.x, first.y, width};
    const auto [entry, isNew] = patches_.try_emplace(key);
    Patch& patch = entry->second;
    if (isNew) {
        const int step = width / kPatchQuads;
        patch = {cells, step, BuildMesh(terrain, cells, step),  InnerSides(cells, last),
                 {},    {},   HasSheerGround(data, cells, step)};
    }
    patch.lastUsed = drawings_;

    const float metres = width * data.CellSize().x;
    Bounds bounds = patch.mesh.LocalBounds().Transformed(Compose(terrain.node.Position()));
    if (width > kPatchQuads) bounds.max.y += metres / kPatchQuads;  // For peaks between its points.
    if (!stage.seen.Sees(bounds)) return;

    const float distance = stage.DistanceTo(bounds);
    const float detail = stage.quality.groundDetail * Lerp(1, 0.7f, terrain.heightmapPixelError / 120);
    if (width > kPatchQuads && distance < metres * detail) {
        ForEachCell({{0, 0}, {2, 2}}, [&](int x, int z) { Visit(job, first + Int2(x, z) * (width / 2), width / 2); });
        return;
    }
    seen_.push_back({key, &patch, bounds, distance});
}

GroundPatches::Sides GroundPatches::SidesToSkirt(const Seen& seen) const {
    const auto& [x, z, width] = seen.key;
    const std::array<std::pair<Side, Int2>, 4> beside{{
        {kWest, {x - width, z}},
        {kEast, {x + width, z}},
        {kSouth, {x, z - width}},
        {kNorth, {x, z + width}},
    }};
    Sides sides = 0;
    for (const auto& [side, corner] : beside) {
        if ((seen.patch->skirted & side) &&
            !std::ranges::binary_search(seen_, Key{corner.x, corner.y, width}, {}, &Seen::key))
            sides |= side;
    }
    return sides;
}

void GroundPatches::Add(const Job& job, const Seen& seen, Sides skirts) {
    const auto& [stage, terrain, maps] = job;
    const Heightfield& data = *terrain.data;
    Patch& patch = *seen.patch;
    const Mat4 model = Compose(terrain.node.Position());
    const float metres = std::get<2>(seen.key) * data.CellSize().x;
    const Mesh& form = patch.Form(skirts);
    // The nearest ground is many pixels for few vertices, so it gives the filling a start. The rest comes after the
    // things that stand on it and hide it.
    DrawItem item{&form, &far_, {model}, seen.distance < kUnderfoot ? -1 : seen.distance + 2 * metres};
    if (data.Layers().empty() || seen.distance >= std::min(stage.quality.layerDistance, 2 * terrain.basemapDistance)) {
        item.takesShadows = stage.shadowed.Sees(seen.bounds);
        if (patch.sheer) item.defines = kCliff;
        return stage.items.Add(item);
    }
    if (patch.pieces.empty()) Paint(patch, job);
    for (const Piece& piece : patch.pieces) {
        item.mesh = piece.mesh.indices.empty() ? &form : &piece.mesh;
        if (!stage.seen.Sees(item.mesh->LocalBounds().Transformed(model))) continue;
        item.material = &piece.material;
        item.defines = piece.defines;
        stage.items.Add(item);
    }
}

const Mesh& GroundPatches::Patch::Form(Sides skirts) {
    if (skirts == skirted) return mesh;
    const auto [form, isNew] = forms.try_emplace(skirts);
    if (isNew) {
        std::vector<uint32_t> indices;
        auto next = mesh.indices.begin();
        ForEachQuad((cells.Size() + step - 1) / step, skirted, [&](Int2, Sides side) {
            if (side == 0 || (skirts & side)) indices.insert(indices.end(), next, next + kQuadIndices);
            next += kQuadIndices;
        });
        form->second = Excerpt(mesh, indices);
    }
    return form->second;
}

void GroundPatches::Paint(Patch& patch, const Job& job) {
    const Heightfield& data = *job.terrain.data;
    const Paintwork paint(data, patch.cells);
    const std::optional<int> cliff = paint.CliffLayer(*job.maps.relief);
    const Vec2 spacing = data.CellSize() / paint.perCell;
    const Vec2 firstWeight = XZ(job.terrain.node.Position()) + (Vec2(paint.area.min) + 0.5f) * spacing;
    const bool whole = Screen::ThisMachine().softwareGraphics;
    for (const auto& [layers, indices] : SortQuads(patch.mesh, patch.cells, patch.step, patch.skirted, paint, whole)) {
        auto& [mesh, material, defines] = patch.pieces.emplace_back(Excerpt(patch.mesh, indices));
        material.Set("_Relief", job.maps.relief);
        material.Set("_Relief_ST", job.maps.ReliefTiling());
        material.Set("_Weights_ST", MapTiling(firstWeight, spacing, paint.area.Size()));
        const std::vector<int> used = InOrder(layers, cliff);
        bool glossy = false;
        for (size_t slot = 0; slot < used.size(); ++slot) {
            const TerrainLayer& layer = data.Layers()[used[slot]];
            const float luminance = Dot(job.maps.LayerColors()[used[slot]].Vector(), {0.25f, 0.65f, 0.1f});
            // A layer that is matte by itself must be so beside a glossy one too, or the pieces show seams.
            const float gloss = layer.gloss > kFaintestGloss ? layer.gloss : 0;
            material.Set(fmt::format("_Layer{}", slot), layer.texture);
            material.Set(fmt::format("_Look{}", slot), Vec4(layer.tileSize, gloss, luminance, 0));
            if (slot % 4 == 0) {
                material.Set(fmt::format("_Weights{}", slot / 4),
                             WeightMap(paint.weights, std::span(used).subspan(slot)));
            }
            glossy |= gloss > 0;
        }
        defines = fmt::format("#define LAYERS {}\n{}{}{}", used.size(), used.front() == cliff ? kCliff : "",
                              glossy ? "#define GLOSSY\n" : "", patch.step == 1 ? "#define FINEST\n" : "");
    }
}

}  // namespace gl
