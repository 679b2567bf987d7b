// What lies beyond the rim: mountains to look at, and walls that keep vehicles from reaching them.
#include "content/world/generator/site.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"

namespace landscaping {
namespace {

constexpr int kRangeNoise = 16;

/// A point on the square from -1 to 1, `turn` (0..1) of the way round it.
Vec2 RoundSquare(float turn) {
    constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const int side = FloorToInt(turn * 4);
    return Lerp(kCorners[side % 4], kCorners[(side + 1) % 4], turn * 4 - float(side));
}

float Tallest(const Relief& relief) {
    return 50 + 2.2f * relief.rim.height;
}

/// Of the land `beyond` metres outside the terrain. It starts just under the terrain's sides, and rises into ranges.
float OuterHeight(const Site& site, Vec2 place, float beyond) {
    const Relief& relief = site.recipe.relief;
    const float crest = Clamp01(1 - 1.7f * std::abs(site.Noise(place, 520, kRangeNoise, 2)));
    const float peaks = crest * crest * (0.85f + 0.45f * site.Noise(place, 130, kRangeNoise + 1, 2));
    const float rise = Lerp(peaks, 0.55f * SmoothRamp(0.5f, 0.65f, peaks), relief.cragFlatness);
    const float range = relief.base + Tallest(relief) * (0.2f + rise) * SmoothRamp(-250, 450, beyond);
    return Lerp(site.ground.At(place) - (beyond < 0 ? 12 : 4), range, SmoothRamp(10, 160, beyond));
}

void AddFacet(Mesh& mesh, const LandscapeRecipe& recipe, const Triangle& facet) {
    const float height = ((facet.a.y + facet.b.y + facet.c.y) / 3 - recipe.relief.base) / Tallest(recipe.relief);
    const Color slope =
        Lerp(recipe.slopeColor, recipe.cliffColor, SmoothRamp(0.92f, 0.74f, facet.Normal().y - 0.2f * height));
    const Color color = Lerp(slope, recipe.peakColor, SmoothRamp(0.74f, 0.82f, height));
    for (const Vec3& corner : {facet.a, facet.b, facet.c}) {
        mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({corner, facet.Normal(), {}, color});
    }
}

/// A quarter of the rings of mountains, so that those behind the eye need not be drawn.
Mesh Mountains(const Site& site, int side) {
    constexpr int kSteps = 40;
    constexpr float kRings[] = {-6, 10, 60, 120, 180, 240, 300, 360, 420, 480, 550, 640};  ///< Metres beyond the sides.
    const float half = site.recipe.size / 2;
    const auto point = [&](int step, int ring) {
        const float stagger = ring % 2 ? 0.5f : 0;
        const Vec2 outwards = RoundSquare((float(side) + (float(step) + stagger) / kSteps) / 4);
        const Vec2 place = half + outwards * half + Normalized(outwards) * kRings[ring];
        return AtHeight(place, OuterHeight(site, place, kRings[ring]));
    };
    Mesh mesh;
    ForEachCell({{0, 0}, {kSteps, std::ssize(kRings) - 1}}, [&](int step, int ring) {
        const Vec3 inner[] = {point(step, ring), point(step + 1, ring)};
        const Vec3 outer[] = {point(step, ring + 1), point(step + 1, ring + 1)};
        AddFacet(mesh, site.recipe, {inner[0], inner[1], outer[ring % 2]});
        AddFacet(mesh, site.recipe, {inner[1 - ring % 2], outer[1], outer[0]});
    });
    return mesh;
}

void AddWalls(const Site& site, Node& parent) {
    constexpr float kThickness = 20;
    constexpr float kHeight = 600;
    const float half = site.recipe.size / 2;
    for (const float heading : {0, 90, 180, 270}) {
        Node& wall = parent.AddChild("Wall", {half, kHeight / 2, half}, Euler(0, heading, 0));
        wall.SetLayer(kIgnoreCastsLayer);
        wall.Add<BoxCollider>().Set({2 * half, kHeight, kThickness},
                                    kForward * (half - site.WallInset() + kThickness / 2));
    }
}

}  // namespace

void Enclose(const Site& site, Node& parent) {
    const auto material = std::make_shared<Material>("mountains");
    for (int side = 0; side < 4; ++side) {
        AddMesh(parent.AddChild("Mountains"), std::make_shared<Mesh>(Mountains(site, side)), material).castShadows =
            false;
    }
    AddWalls(site, parent);
}

}  // namespace landscaping
