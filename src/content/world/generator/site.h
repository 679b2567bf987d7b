// A landscape while it is being made, and the steps that make it, in their order.
#pragma once

#include "content/world/recipe.h"
#include "content/world/trail.h"
#include "engine/heightfield/terrain.h"

namespace landscaping {

/// A number at each point of a square lattice over the landscape.
struct Field {
    Field(float size, int points, float fill) : values(Int2(points), 1, fill), cell(size / float(points - 1)) {}

    Grid<float> values;
    float cell;

    float& operator[](Int2 point) { return values(point.x, point.y); }
    float operator[](Int2 point) const { return values(point.x, point.y); }
    /// Blended between the points.
    float At(Vec2 place) const;

    /// Calls `visit(Int2 point, Vec2 place)` for the points in an area.
    template <class Visitor>
    void Visit(const Rect& area, Visitor&& visit) const {
        const GridRect points{Int2(glm::ceil(area.min / cell)), Int2(glm::floor(area.max / cell)) + 1};
        ForEachCell(points.Within(values.Area()), [&](int x, int z) { visit(Int2(x, z), Vec2(x, z) * cell); });
    }
    template <class Visitor>
    void VisitAround(Vec2 center, float reach, Visitor&& visit) const {
        Visit(Rect::Around(center, Vec2(2 * reach)), visit);
    }
    template <class Visitor>
    void VisitAll(Visitor&& visit) const {
        ForEachCell(values.Area(), [&](int x, int z) { visit(Int2(x, z), Vec2(x, z) * cell); });
    }
    /// Lowers the points within `reach` of a disc to their distance from its edge, which is negative inside.
    void MeasureFrom(Vec2 center, float radius, float reach);
};

/// Water that has been given its bed.
struct Pool {
    WaterRecipe::Kind kind;
    float level;
    Rect area;
    Field shore;  ///< Metres from the water's edge; negative in the water.
};

struct Site {
    /// What the fields of distances hold where nothing is near.
    static constexpr float kFar = 60;

    explicit Site(const LandscapeRecipe& recipe);

    LandscapeRecipe recipe;  ///< Gains the streams and bogs of its trails.
    std::vector<Trail> trails;
    std::vector<Pool> pools;
    Field ground;     ///< Metres above 0.
    Field trailEdge;  ///< Metres from the edge of the nearest trail; negative on it.
    Field shore;      ///< The same for water,
    Field room;       ///< and for all that must stay clear: trails, clearings, mud and things already placed.
    /// Metres from the edge of the nearest trail, less the run-off beyond the outside of its bends, where a vehicle
    /// that runs wide finds open ground.
    Field runOff;

    Field NewField(float fill) const { return {recipe.size, recipe.resolution, fill}; }
    /// About -1..1, in features `width` metres wide. Each `kind` is a different noise.
    float Noise(Vec2 place, float width, int kind, int octaves = 1) const;
    /// 0..1, and above a half on about `cover` of the ground, in patches `width` metres wide.
    float Patches(Vec2 place, float width, float cover, int kind) const;
    void KeepClear(Vec2 center, float radius);
    /// What `room` leaves for a thing that would stop a vehicle.
    float RoomForSolid(Vec2 place) const { return std::min(room.At(place), runOff.At(place)); }
    /// Metres from the nearest side of the landscape to the wall that nothing can pass.
    float WallInset() const { return recipe.relief.rim.width * 0.4f; }
};

void LayOutTrails(Site& site);
void RaiseLand(Site& site);
void CarveWater(Site& site);
void LevelClearings(Site& site);
void CutTrails(Site& site);
void PaintGround(const Site& site, Heightfield& data);
std::vector<Ref<Node>> FillWater(const Site& site, const MaterialPtr& material, Node& parent);
void Dress(Site& site, const Terrain& terrain, Node& parent);
void Plant(const Site& site, Heightfield& data);
void Enclose(const Site& site, Node& parent);

}  // namespace landscaping
