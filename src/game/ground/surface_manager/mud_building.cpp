// From painted mud to mud terrains over lowered ground, and back.
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/surface_manager.h"
#include "game/terrain/scenery_motion.h"

/// A square of the base terrain's weights around one connected patch of mud.
struct SurfaceManager::MudArea {
    // In weight texels of the base terrain, with `max` exclusive; both sides are the same whole
    // number of chunks.
    GridRect square;
    // Set for the areas that FindMudAreas returns, because the square holds at least one texel of
    // mud. BuildMudTerrain reads it without a check.
    const SurfaceMaterial* deformableMaterial = nullptr;
    bool HasMudWater = false;
};

namespace {

constexpr float kBelowGround = 0.03f;  // So that the ground wins wherever it has not been lowered.
constexpr float kLeastExtraDepth = 0.1f;
constexpr float kMostExtraDepth = 0.7f;
constexpr float kLeastWaterDepth = 0.1f;
// Metres. Under hard ground the sheet is dropped this far, so that no puddle shows there.
constexpr float kHiddenWaterDepth = 5;
constexpr uint8_t kWaterSheen = 190;  // Of 255: a puddle mirrors the sky even when seen from above.

/// Calls `visit(x, y)` column by column. A stored map's mud depends on that order.
template <class Visitor>
void ForEachCellByColumn(const GridRect& area, Visitor visit) {
    // The rectangle goes in with its axes swapped, and the lambda swaps them back.
    ForEachCell({{area.min.y, area.min.x}, {area.max.y, area.max.x}}, [&](int y, int x) { visit(x, y); });
}

/// Clears the chunks that touch `start`, even at a corner, and returns the rectangle around them.
GridRect TakePatch(Grid<char>& muddy, Int2 start) {
    GridRect patch;
    // A chunk is cleared before it goes on the list, here and in the loop, so it is listed once
    // and the loop ends.
    muddy(start.x, start.y) = false;
    for (std::vector<Int2> open{start}; !open.empty();) {
        const GridRect chunk{open.back(), open.back() + 1};
        open.pop_back();
        patch = patch.Joined(chunk);
        // The chunk itself lies among these nine cells but is already cleared. `Within` cuts off
        // the neighbours beyond the edge of the grid.
        ForEachCell(chunk.Grown(1).Within(muddy.Area()), [&](int x, int y) {
            if (std::exchange(muddy(x, y), false)) open.emplace_back(x, y);
        });
    }
    return patch;
}

// The caps' values are shifts: 0, 1 and 2 give 65, 129 and 257 points. If the surface's cap is
// below the scene's, it is taken as it is, whatever was wanted. Otherwise `wanted` picks the size:
// 100 is over 65 but not over 129, so it gives 129 points, or 65 where the scene allows no more.
int PointsASide(float wanted, MaxSmallTerrainResolution sceneCap, MaxSmallTerrainResolution surfaceCap) {
    const int fitting = wanted > 129 ? 2 : wanted > 65 ? 1 : 0;
    return (64 << (surfaceCap < sceneCap ? int(surfaceCap) : std::min(fitting, int(sceneCap)))) + 1;
}

void CopyHeights(const Heightfield& base, Vec2 corner, Heightfield& mud) {
    Grid<float> heights = mud.Heights();
    ForEachCell(heights.Area(), [&](int x, int z) {
        // Heights are stored as a share of the terrain's full height. BuildMudTerrain gives the
        // mud the same full height as the base, so a share means the same number of metres in
        // both.
        heights(x, z) = base.HeightAt(corner + Vec2(x, z) / float(mud.Resolution()) * XZ(mud.Size())) / base.Size().y;
    });
    mud.SetHeights({0, 0}, heights);
}

/// Only the layers that are used, and blended between texels as the ground itself is drawn.
void CopyPaint(const Heightfield& base, const GridRect& square, Heightfield& mud) {
    // The margin of one texel gives the blending below a neighbour on every side. It also shifts
    // the indices: the square's first texel is at 1 in `coarse`, not 0.
    const Grid<float> coarse = base.Weights().Cut(square.Grown(1));
    std::vector<int> used;
    std::vector<TerrainLayer> layers;
    for (int layer = 0; layer < coarse.Channels(); ++layer) {
        bool any = false;
        ForEachCell(coarse.Area(), [&](int x, int z) { any |= coarse(x, z, layer) > 0; });
        if (!any) continue;
        // Entry i is the base layer that became layer i of the mud, so `used` and `layers` must
        // grow together.
        used.push_back(layer);
        layers.push_back(base.Layers()[layer]);
    }
    // The layers go in before the weights are read, since the channels of `fine` are matched one
    // to one with `used` below.
    mud.SetLayers(layers);
    Grid<float> fine = mud.Weights();
    ForEachCell(fine.Area(), [&](int x, int z) {
        // Texel centres are matched, not corners. With 64 texels across the square and 128 in
        // `fine`, texel 0 lands at 0.5 / 128 * 64 + 0.5 = 0.75, which takes a quarter from the
        // margin and three quarters from the square's first texel. With 64 in both it lands on 1
        // exactly, a plain copy.
        const Vec2 place = (Vec2(x, z) + 0.5f) / Vec2(fine.Size()) * Vec2(square.Size()) + 0.5f;
        const Int2 low(place);
        const Vec2 share = place - Vec2(low);
        for (int i = 0; i < fine.Channels(); ++i) {
            const auto row = [&](int y) {
                return Lerp(coarse(low.x, y, used[i]), coarse(low.x + 1, y, used[i]), share.x);
            };
            fine(x, z, i) = Lerp(row(low.y), row(low.y + 1), share.y);
        }
    });
    mud.SetWeights({0, 0}, fine);
}

}  // namespace

void SurfaceManager::CreateMudTerrains(const std::vector<MudStamp>& mudStamps) {
    if (BaseTerrain->data->WeightResolution() + 1 != BaseTerrain->data->Resolution()) {
        Log::Error("Please make -Heightmap resolution- and -Control texture resolution- of Base Terrain equal.");
        return SetEnabled(false);
    }
    // The ground must be back at its full height before it is searched and copied, or the new mud
    // would start from the old hollows.
    RemoveMudTerrains();
    Log::Info("Checking for mud");
    const std::vector<MudArea> areas = FindMudAreas();
    if (areas.empty()) return;
    Log::Info("Got mud!");
    for (const MudArea& area : areas) {
        const MudTerrain& mud = *mudTerrains_.emplace_back(BuildMudTerrain(area, mudStamps));
        if (area.HasMudWater) CreateMudWaterMesh(*mud.terrain);
    }
    // This comes after the loop because CopyHeights reads the base: the mud keeps the ground's
    // former height, and the ground then sinks beneath it.
    LowerGround(mudStamps);
    Log::Info("{} mud terrains were successfully created", areas.size());
}

void SurfaceManager::RemoveMudTerrains() {
    InitializeBaseTerrain();
    DropEmpty(mudTerrains_);
    if (mudTerrains_.empty()) return;
    Grid<float> heights = BaseTerrain->data->Heights();
    // `lowering_` holds what was really taken away, after clamping, so adding it gives back the
    // former heights.
    ForEachCell(lowering_.Area().Within(heights.Area()), [&](int x, int y) { heights(x, y) += lowering_(x, y); });
    BaseTerrain->data->SetHeights({0, 0}, heights);
    lowering_ = {};
    Log::Info("{} mud terrains were successfully removed", mudTerrains_.size());
    // The list is emptied first, so that it never holds a destroyed terrain. Terrain and water
    // mesh hang on the same node and go with it.
    for (MudTerrain* mud : std::exchange(mudTerrains_, {})) mud->node.DestroyNow();
}

const SurfaceMaterial* SurfaceManager::MudAt(int x, int y) const {
    const SurfaceMaterial* surface = GetSurfaceMaterialByTerrainCoords(Vec2(x, y));
    return surface && surface->surfaceType == SurfaceType::Mud ? surface : nullptr;
}

std::vector<SurfaceManager::MudArea> SurfaceManager::FindMudAreas() const {
    // One cell for a chunk of ChunkSize by ChunkSize texels. The division rounds down, so texels
    // beyond the last whole chunk are not looked at.
    Grid<char> muddy(Int2(BaseTerrain->data->WeightResolution() / ChunkSize));
    // A single texel of mud is enough to make its chunk muddy.
    ForEachCell({{0, 0}, muddy.Size() * ChunkSize},
                [&](int x, int y) { muddy(x / ChunkSize, y / ChunkSize) |= MudAt(x, y) != nullptr; });

    std::vector<MudArea> areas;
    ForEachCellByColumn(muddy.Area(), [&](int chunkX, int chunkY) {
        if (!muddy(chunkX, chunkY)) return;
        // This clears the whole patch from `muddy` while the loop is still walking over it, so the
        // patch's other chunks are passed over later.
        const GridRect patch = TakePatch(muddy, {chunkX, chunkY});
        MudArea& area = areas.emplace_back();
        // The longer side is used both ways from the patch's lower corner: a patch of 3 by 1
        // chunks becomes a square of 3 by 3. BuildMudTerrain works out its point count from the x
        // side alone and relies on this.
        area.square = {patch.min * ChunkSize, (patch.min + std::max(patch.Size().x, patch.Size().y)) * ChunkSize};
        ForEachCellByColumn(area.square, [&](int x, int y) {
            const SurfaceMaterial* surface = GetSurfaceMaterialByTerrainCoords(Vec2(x, y));
            // Where several kinds of mud share the square, the last one met column by column sets
            // depth and resolution for the whole terrain.
            if (MudAt(x, y)) area.deformableMaterial = surface;
            // One texel with water is enough, and it need not be mud.
            area.HasMudWater |= surface && surface->MudWater;
        });
    });
    return areas;
}

MudTerrain& SurfaceManager::BuildMudTerrain(const MudArea& area, const std::vector<MudStamp>& mudStamps) {
    const Heightfield& base = *BaseTerrain->data;
    const Vec2 corner = Vec2(area.square.min) * base.CellSize();
    const Vec2 size = Vec2(area.square.Size()) * base.CellSize();
    const int points = PointsASide(size.x * float(TargetVertexPerMeterNumber), maxSmallTerrainResolution,
                                   area.deformableMaterial->MaxResolution);
    const auto data = std::make_shared<Heightfield>(points, AtHeight(size, base.Size().y));
    CopyHeights(base, corner, *data);
    CopyPaint(base, area.square, *data);

    // The new terrain joins the list after this method returns, so the numbers in the names start
    // at 0.
    Node& holder =
        BaseTerrain->node.AddChild(fmt::format("MudTerrain{}", mudTerrains_.size()), AtHeight(corner, -kBelowGround));
    auto& mud = holder.Add<MudTerrain>();
    mud.terrain = holder.Add<Terrain>([&](Terrain& terrain) { terrain.data = data; });
    // The resting heights, kept apart from the live ones: PushTerrain limits ruts and heaps by
    // their distance from these.
    mud.DefaultHeights = data->Heights();
    mud.DeformableMaterialMaxDepth = area.deformableMaterial->MaxDepth;
    mud.terRect = Rect::At(
        XZ(BaseTerrain->node.Position()) + Vec2(area.square.min) / float(base.Resolution()) * XZ(base.Size()), size);
    for (const MudStamp& stamp : mudStamps) {
        // It is the stamp's centre that must lie in the rectangle, and the last such stamp wins. A
        // viscosity of 0 or less gives no drag of its own, and GroundDragOn then uses the
        // surface's.
        if (mud.terRect.Contains(XZ(stamp.stampPosition))) mud.drag = std::max(stamp.mudViscosity, 0.0f);
    }
    return mud;
}

/// Unevenly, so that a vehicle wallows; and the same way each time, so that every player has the same bog.
void SurfaceManager::LowerGround(const std::vector<MudStamp>& mudStamps) {
    Heightfield& base = *BaseTerrain->data;
    Grid<float> heights = base.Heights();
    lowering_ = Grid<float>(heights.Size());
    // The seed and the order of the walk together decide which number a texel gets. One more draw,
    // or another order, would change the depth of the texels after it.
    Random random(0);
    ForEachCellByColumn(base.Weights().Area(), [&](int x, int y) {
        const SurfaceMaterial* mud = MudAt(x, y);
        if (!mud) return;
        const Vec3 point = BaseTerrain->node.Position() + Vec3(x, 0, y) / float(base.Resolution()) * base.Size();
        float depth = mud->MaxDepth;
        for (const MudStamp& stamp : mudStamps) {
            // Where stamps overlap, the last in the list wins; outside them the material's own
            // depth holds.
            if (DoesPointBelongToMudStamp(stamp, point)) depth = stamp.mudDepth;
        }
        // A depth of exactly 0 leaves the ground alone and draws no number.
        if (depth != 0) depth += random.Float(kLeastExtraDepth, kMostExtraDepth);
        const float lowered = Clamp01(heights(x, y) - depth / base.Size().y);
        // The real drop is recorded, not the wanted one. With a full height of 100 m and a depth
        // of 0.5 m, a point at 0.003 would fall by 0.005 but stops at 0, and 0.003 is stored.
        lowering_(x, y) = std::exchange(heights(x, y), lowered) - lowered;
    });
    base.SetHeights({0, 0}, heights);
}

/// A sheet just under the mud's resting surface, which shows wherever a rut goes deeper.
void SurfaceManager::CreateMudWaterMesh(const Terrain& ter) const {
    const int side = MudWaterResoultion;
    // `side` points leave `side - 1` gaps, so the last row and column fall on the far edges of the
    // terrain.
    const Vec2 step = ter.data->CellSize() * float(ter.data->Resolution()) / float(side - 1);
    const auto mesh = std::make_shared<Mesh>();
    ForEachCell({{0, 0}, Int2(side)}, [&](int x, int z) {
        const Vec2 place = Vec2(x, z) * step;
        const SurfaceMaterial* surface = GetSurfaceMaterialByWorldCoords(ter.node.Position() + AtHeight(place, 0));
        const bool hard = surface && surface->surfaceType == SurfaceType::Hard;
        const float depth = hard ? kHiddenWaterDepth : std::max(surface ? surface->MudWaterDepth : 0, kLeastWaterDepth);
        mesh->vertices.push_back({AtHeight(place, ter.data->HeightAt(place) - depth),
                                  kUp,
                                  Vec2(x, z) / float(side - 1),
                                  {},
                                  {.gloss = 255, .metal = kWaterSheen}});
        // This matches the order in which the vertices were pushed, x running fastest.
        const uint32_t here = z * side + x;
        const uint32_t behind = here - side;
        // A point closes the cell behind it, so the first row and column add nothing. With 3
        // points a side, point (1, 1) is number 4 and adds triangles 3, 1, 0 and 4, 1, 3.
        if (x > 0 && z > 0)
            mesh->indices.insert(mesh->indices.end(), {here - 1, behind, behind - 1, here, behind, here - 1});
    });
    mesh->RecalculateNormals();
    Node& water = ter.node.AddChild("MudWaterMesh");
    AddMesh(water, mesh, MudWaterMaterial).castShadows = false;
    water.Add<WaterMovement>();
}
