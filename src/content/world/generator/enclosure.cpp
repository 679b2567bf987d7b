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

/// Rings that start just inside the terrain's sides, out of sight under it, and rise into ranges.
Mesh Mountains(const Site& site) {
    constexpr int kAround = 128;
    constexpr float kRings[] = {-6, 10, 50, 110, 180, 260, 350, 450, 560, 700};  ///< Metres beyond the sides.
    const LandscapeRecipe& recipe = site.recipe;
    const float half = recipe.size / 2;
    const float tallest = 60 + 2.4f * recipe.relief.rim.height;
    Mesh mesh;
    for (const float beyond : kRings) {
        for (int step = 0; step < kAround; ++step) {
            const Vec2 outwards = RoundSquare(float(step) / kAround);
            const Vec2 place = half + outwards * half + Normalized(outwards) * beyond;
            const float crest = Clamp01(1 - 2.2f * std::abs(site.Noise(place, 330, kRangeNoise, 3)));
            const float rise = Lerp(crest * crest, 0.6f * SmoothRamp(0.5f, 0.75f, crest), recipe.relief.cragFlatness);
            const float range = recipe.relief.base + tallest * (0.15f + rise) * SmoothRamp(-150, 400, beyond);
            const float foot = site.ground.At(place) - (beyond < 0 ? 12 : 4);
            const float height = Lerp(foot, range, SmoothRamp(10, 160, beyond));
            const float bare = SmoothRamp(0.4f, 0.7f, (height - recipe.relief.base) / tallest);
            mesh.vertices.push_back(
                {AtHeight(place, height), kUp, {}, Lerp(recipe.slopeColor, recipe.peakColor, bare)});
        }
    }
    ForEachCell({{0, 0}, {kAround, std::ssize(kRings) - 1}}, [&](int step, int ring) {
        const uint32_t here = ring * kAround + step;
        const uint32_t next = ring * kAround + (step + 1) % kAround;
        mesh.indices.insert(mesh.indices.end(), {here, next, next + kAround, here, next + kAround, here + kAround});
    });
    mesh.RecalculateNormals();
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
    AddMesh(parent.AddChild("Mountains"), std::make_shared<Mesh>(Mountains(site))).castShadows = false;
    AddWalls(site, parent);
}

}  // namespace landscaping
