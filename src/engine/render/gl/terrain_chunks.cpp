/*
 * Cuts a terrain into square chunks and lists a mesh for each, coarser the further it lies from
 * the eye. A component on the terrain's node keeps the meshes and the material between frames.
 * Each pass first drops the chunks whose heights were edited and repaints changed weights, then
 * builds just the meshes that it finds missing.
 */
#include "engine/heightfield/terrain.h"
#include "engine/render/gl/draw_list.h"

namespace gl {
namespace {

// Must divide by the coarsest step, 1 << 3 = 8, or a chunk would stop short of its far rim.
constexpr int kChunkCells = 32;
constexpr int kDetailLevels = 4;
constexpr float kFullDetailCells = 48;  ///< Detail halves at this distance, and at each doubling of it.

/// A skirt hangs from the rim and hides the cracks against a coarser neighbour.
Mesh BuildChunk(const Heightfield& data, Int2 first, int step) {
    const int cells = kChunkCells / step;
    // One more point than cells, and a skirt point at either end: at step 8 there are 4 cells and
    // 7 points a side.
    const int side = cells + 3;
    Mesh mesh;
    ForEachCell({{-1, -1}, Int2(cells + 2)}, [&](int x, int z) {
        // A skirt point falls back on the rim point beside it, and differs from it only by the
        // drop.
        const Int2 inside = glm::clamp(Int2(x, z), 0, cells);
        // The last chunk may reach past the terrain. Its points there gather on the edge, and
        // their triangles shrink to nothing.
        const Int2 point = glm::min(first + inside * step, data.Resolution() - 1);
        const float drop = inside == Int2(x, z) ? 0 : data.CellSize().x * step;
        mesh.vertices.push_back({data.Point(point.x, point.y) + kDown * drop, data.PointNormal(point.x, point.y),
                                 Vec2(point) / float(data.Resolution() - 1)});
    });
    ForEachCell({{0, 0}, Int2(side - 1)}, [&](int x, int z) {
        // Counts on the points having been added row by row, x first. With 7 a side, the first
        // square is 0, 7, 8 and 0, 8, 1.
        const uint32_t near = z * side + x;
        const uint32_t far = near + side + 1;
        mesh.indices.insert(mesh.indices.end(), {near, far - 1, far, near, far, near + 1});
    });
    return mesh;
}

/// What has been built for the terrain on the same node.
class TerrainPicture : public Component {
public:
    void Add(DrawList& list, const std::shared_ptr<Heightfield>& data, Vec3 eye) {
        // Cells, one fewer than points, divided by 32 and rounded up: 33 points make one chunk, 34
        // make two.
        const int chunks = (data->Resolution() - 2) / kChunkCells + 1;
        if (data_.lock() != data || chunks_.Size().x != chunks) {
            data_ = data;
            chunks_ = Grid<MeshPtr>(Int2(chunks), kDetailLevels);
            weightsSeen_ = -1;
        }
        // Must come before the loop, which builds only where a mesh is missing.
        DropEditedChunks(*data);
        Paint(*data);
        const Mat4 model = Compose(node.Position());
        ForEachCell(chunks_.Area(), [&](int x, int z) {
            const Vec2 middle = (Vec2(x, z) + 0.5f) * float(kChunkCells);
            const float distance = Distance(XZ(eye - node.Position()) / data->CellSize(), middle);
            // At 100 cells, log2(2.09) rounds up to level 2. The 0.01 keeps the logarithm finite
            // when the eye is right over the middle.
            const int level =
                std::clamp(CeilToInt(std::log2(distance / kFullDetailCells + 0.01f)), 0, kDetailLevels - 1);
            MeshPtr& mesh = chunks_(x, z, level);
            if (!mesh) mesh = std::make_shared<Mesh>(BuildChunk(*data, Int2(x, z) * kChunkCells, 1 << level));
            // The list holds bare pointers to the mesh and the material, so it must be drawn
            // before a later call drops the chunk.
            list.push_back({mesh.get(), &material_, nullptr, model, mesh->LocalBounds().Transformed(model), false});
        });
    }

private:
    void DropEditedChunks(const Heightfield& data) {
        const GridRect edited = data.HeightEdits().CatchUp(heightsSeen_, data.Heights().Area());
        if (edited.Empty()) return;
        // The margin takes in chunks that only border the edit: one starting at point 33 gives (33
        // - 2) / 32 = 0, so chunk 0, with its rim at point 32, goes too.
        ForEachCell(GridRect{(edited.min - 2) / kChunkCells, (edited.max + 1) / kChunkCells + 1}.Within(chunks_.Area()),
                    [&](int x, int z) {
                        for (int level = 0; level < kDetailLevels; ++level) chunks_(x, z, level).reset();
                    });
    }

    void Paint(const Heightfield& data) {
        const Grid<float>& weights = data.Weights();
        if (data.WeightEdits().CatchUp(weightsSeen_, weights.Area()).Empty()) return;
        // Four layers to a texture, so layer 5 is the second channel of group 1. Layers past the
        // eighth are left out.
        for (int group = 0; group < 2; ++group) {
            const auto texture = std::make_shared<Texture>(weights.Size());
            texture->wrap = Texture::Wrap::Clamp;
            Vec4 tiling;
            ForEachCell(weights.Area(), [&](int x, int z) {
                Vec4 four;
                for (int i = 0; i < 4 && 4 * group + i < weights.Channels(); ++i)
                    four[i] = weights(x, z, 4 * group + i);
                texture->pixels(x, z) = Color::From(four);
            });
            for (int i = 0; i < 4 && 4 * group + i < weights.Channels(); ++i) {
                const TerrainLayer& layer = data.Layers()[4 * group + i];
                material_.Set(fmt::format("_Layer{}", 4 * group + i), layer.texture);
                // The tile size must not be zero.
                tiling[i] = 1 / layer.tileSize;
            }
            material_.Set(fmt::format("_Weights{}", group), texture);
            material_.Set(fmt::format("_Tiling{}", group), tiling);
        }
    }

    std::weak_ptr<Heightfield> data_;
    Grid<MeshPtr> chunks_;  ///< A channel for each level of detail.
    Material material_{"terrain"};
    int heightsSeen_ = -1;
    int weightsSeen_ = -1;
};

}  // namespace

void AddTerrain(DrawList& list, Terrain& terrain, Vec3 eye) {
    if (terrain.drawGround) terrain.node.GetOrAdd<TerrainPicture>().Add(list, terrain.data, eye);
}

}  // namespace gl
