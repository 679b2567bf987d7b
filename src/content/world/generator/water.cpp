// Rivers and ponds: their beds, and the sheets of water in them.
#include "content/world/generator/site.h"
#include "engine/render/mesh_renderer.h"

namespace landscaping {
namespace {

// Trails use kind 12 in `Site::Noise`, so the wavering of a shore does not repeat the roughness of
// a trail.
constexpr int kShoreNoise = 10;
constexpr float kBankHeight = 1.3f;  ///< Metres above the water.
constexpr float kTile = 4;           ///< Metres a side of the water mesh's squares.

// The mean height of the ground along the course, less the bank: ground that averages 10 m gives
// water at 8.7 m.
float NaturalLevel(const Site& site, const Trail& course) {
    float sum = 0;
    for (const Vec3& point : course.points) sum += site.ground.At(XZ(point));
    return sum / float(course.points.size()) - kBankHeight;
}

// Takes the shore as the distance to a row of discs, one at each point of the course, then bends
// it with noise. The ground is only read here.
Pool Survey(const Site& site, const WaterRecipe& water) {
    const Trail course = Trail::Through(water.points);
    Pool pool{water.kind, water.level.value_or(NaturalLevel(site, course)), {}, site.NewField(Site::kFar)};
    Bounds bounds;
    for (const Vec3& point : course.points) {
        // `DigBed` ignores points at `valley` or beyond, so those past this reach can stay at
        // `kFar`.
        pool.shore.MeasureFrom(XZ(point), water.width / 2, water.valley + kTile);
        bounds.Add(point);
    }
    // A river 10 m wide wanders by up to about 3.5 m; from 20 m on, the limit of 7 m holds.
    const float wander = std::min(water.width * 0.35f, 7.0f);
    bounds = bounds.Grown(water.width / 2 + wander + 2 * kTile);
    pool.area = {XZ(bounds.min), XZ(bounds.max)};
    pool.shore.Visit(pool.area, [&](Int2 point, Vec2 place) {
        // Full in the water and gone `wander` + 8 m outside it, which is where the rectangle ends,
        // so the shore has no step there.
        const float near = SmoothRamp(wander + 2 * kTile, 0, pool.shore[point]);
        if (near > 0) pool.shore[point] += near * wander * site.Noise(place, 6 + water.width, kShoreNoise, 2);
    });
    return pool;
}

/// A vehicle counts as in the water wherever it is below the surface within the water's rectangle, so all the dry land
/// there is kept above it.
void RaiseBanks(Site& site, const Pool& pool) {
    constexpr float kFall = 0.3f;  ///< For each metre outside the rectangle.
    site.ground.VisitAll([&](Int2 point, Vec2 place) {
        const float outside = Distance(place, glm::clamp(place, pool.area.min, pool.area.max));
        const float above = site.ground[point] - (pool.level + kBankHeight - kFall * outside);
        // Ground more than 1 m too low is lifted right up to the bank. From there to 1 m above it
        // the lift eases from 1 m to 0, which leaves no crease. Earlier water is not filled in.
        if (above < 1 && site.shore[point] > 0)
            site.ground[point] += above < -1 ? -above : (1 - above) * (1 - above) / 4;
    });
}

void DigBed(Site& site, const WaterRecipe& water, const Pool& pool) {
    const float depth = water.kind == WaterRecipe::Kind::Water ? water.depth : 0;
    site.ground.VisitAll([&](Int2 point, Vec2) {
        const float shore = pool.shore[point];
        if (shore >= water.valley) return;
        // Both curves start from 0 at the edge. With a depth of 2 m, the bed is 1.26 m down 3 m
        // into the water; 5 m outside, the bank has risen 0.82 m.
        const float bed =
            pool.level + (shore < 0 ? depth * std::expm1(shore / 3) : -kBankHeight * std::expm1(-shore / 5));
        // Near earlier water the ground may be lowered but not raised, so a new bank cannot dam
        // it. `site.shore` must therefore take in this pool only afterwards.
        const float keptForOthers = SmoothRamp(6, 0, site.shore[point]);
        const float dug = Lerp(bed, site.ground[point], SmoothRamp(0, water.valley, shore));
        site.ground[point] = Lerp(dug, std::min(dug, site.ground[point]), keptForOthers);
        site.shore[point] = std::min(site.shore[point], shore);
    });
}

Mesh Surface(const Pool& pool) {
    const Int2 tiles(pool.area.Size() / kTile);
    Mesh mesh;
    ForEachCell({{0, 0}, tiles}, [&](int x, int z) {
        const Vec2 corner = pool.area.min + Vec2(x, z) * kTile;
        // A square's corners are 2.8 m from its middle, so this limit of 4 m lets the sheet run in
        // under the banks.
        if (pool.shore.At(corner + kTile / 2) > kTile) return;
        const auto vertex = [&](int right, int ahead) {
            const Vec2 place = pool.area.min + Vec2(x + right, z + ahead) * kTile;
            return Vertex{AtHeight(place - pool.area.Center(), 0), kUp, place};
        };
        mesh.AddQuad(vertex(0, 0), vertex(0, 1), vertex(1, 1), vertex(1, 0));
    });
    mesh.Weld();
    return mesh;
}

}  // namespace

// Each pool is surveyed and dug in ground that the pools before it have already shaped, so the
// recipe's order matters.
void CarveWater(Site& site) {
    for (const WaterRecipe& water : site.recipe.water) {
        const Pool& pool = site.pools.emplace_back(Survey(site, water));
        if (water.kind == WaterRecipe::Kind::Water) RaiseBanks(site, pool);
        DigBed(site, water, pool);
    }
}

std::vector<Ref<Node>> FillWater(const Site& site, const MaterialPtr& material, Node& parent) {
    std::vector<Ref<Node>> sheets;
    for (const Pool& pool : site.pools) {
        if (pool.kind != WaterRecipe::Kind::Water) continue;
        Node& sheet = parent.AddChild("Water", AtHeight(pool.area.Center(), pool.level));
        AddMesh(sheet, std::make_shared<Mesh>(Surface(pool)), material).castShadows = false;
        sheets.emplace_back(sheet);
    }
    return sheets;
}

}  // namespace landscaping
