/*
 * Surrounds a map with a coarse terrain of hills and woods and with walls inside its border, and
 * strews small plants over the map itself. MapSurroundings counts quiet frames and then rebuilds:
 * Country gives the heights, Paint spreads rock by steepness, and Plant sets the trees. The
 * heights must be in place before the other two, which read slopes from them. AddUndergrowth works
 * apart from this, on a copy of the map's heights, and needs the props to be standing already.
 */
#include "content/maps/surroundings.h"

#include "content/world/scenery.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "game/editor/level_editor_tools.h"

namespace {

constexpr int kCells = 256;
constexpr float kRoughCell = 14;  // Metres.
constexpr float kWallInset = 6;

/// A coarse terrain with the map in its middle. Its lattice meets the map's sides exactly.
struct Country {
    // The number of cells across the map is made even, so that the margin is the same whole number
    // on both sides. A map of 500 metres gets 36 cells of 13.9 metres and a margin of 110.
    explicit Country(const Heightfield& map)
        : map(map),
          side(map.Size().x),
          mapCells(2 * RoundToInt(side / kRoughCell / 2)),
          cell(side / float(mapCells)),
          margin((kCells - mapCells) / 2) {}

    // The fields are initialized in this order, each from those above it. The map is only referred
    // to, so it must outlive the Country.
    const Heightfield& map;
    float side;
    int mapCells;
    float cell;
    int margin;  ///< Cells on each side of the map.

    // Where the lattice's first point lies, seen from the map's corner.
    Vec3 Corner() const { return AtHeight(Vec2(-cell * float(margin)), 0); }
    Vec2 Nearest(Vec2 place) const { return glm::clamp(place, 0.0f, side); }
    float Beyond(Vec2 place) const { return Distance(place, Nearest(place)); }

    /// The lowest and highest of the map's ground within about a cell.
    Vec2 SpanNear(Vec2 place) const {
        // Takes 25 samples, up to 0.8 of a cell away on each axis. The coarse lattice runs
        // straight between its points, so a single height would miss bumps and dips in between.
        Vec2 span(kInfinity, -kInfinity);
        ForEachCell({Int2(-2), Int2(3)}, [&](int x, int z) {
            const float height = map.HeightAt(place + Vec2(x, z) * (cell * 0.4f));
            span = {std::min(span.x, height), std::max(span.y, height)};
        });
        return span;
    }

    float HeightAt(int x, int z) const {
        const Vec2 place = Vec2(x - margin, z - margin) * cell;
        // Positive under the map, 0 on its sides and negative outside. With a margin of 110, x =
        // 113 and z = 128 give 3.
        const int inside = std::min({x, z, kCells - x, kCells - z}) - margin;
        // Under the map it keeps out of sight, and at the map's sides it just breaks the surface, which hides the seam.
        if (inside > 0) return SpanNear(place).x - std::min(4.0f * float(inside), 24.0f);
        const float beyond = Beyond(place);
        constexpr float kPlain = 90;       // The most metres that the map's own heights run on for,
        constexpr float kFoothills = 130;  // and those over which they then give way.
        // Highest where the noise passes through 0, which draws ridges as long lines instead of
        // round tops.
        const float crest = Clamp01(1 - 1.5f * std::abs(FractalNoise(place / 520.0f, 3, 5)));
        const float hills = map.Size().y / 2 + 48 + 20 * FractalNoise(place / 130.0f, 3, 11) +
                            190 * crest * crest * SmoothRamp(60, 900, beyond);
        // The foot of the hills wanders, so that a lake which reaches the map's side has no straight shore.
        const float plain = kPlain * SmoothRamp(-0.5f, 0.6f, FractalNoise(place / 170.0f, 2, 17));
        // The blend below would give the same from here on; this spares the sampling of the map.
        if (beyond > plain + kFoothills) return hills;
        const float edge = map.HeightAt(place);
        // Halfway to the highest ground nearby, but never below the edge itself. An edge at 10
        // with 14 nearby gives 12.4.
        const float lip = std::max(Lerp(edge, SpanNear(Nearest(place)).y, 0.5f), edge) + 0.4f;
        return Lerp(lip, hills, SmoothRamp(plain, plain + kFoothills, beyond));
    }
};

void Paint(Heightfield& data, int base, int rock) {
    Grid<float> weights(data.Weights().Size(), data.Weights().Channels());
    ForEachCell(weights.Area(), [&](int x, int z) {
        // No rock up to a slope of about 31 degrees, nothing but rock from about 40. The two
        // weights add up to 1.
        weights(x, z, rock) = SmoothRamp(0.86f, 0.76f, data.PointNormal(x, z).y);
        weights(x, z, base) = 1 - weights(x, z, rock);
    });
    data.SetWeights({0, 0}, weights);
}

void Plant(Heightfield& data, const Country& country, float woods, float waterLevel) {
    constexpr float kBelt = 260;      // Metres.
    constexpr float kRoomEach = 130;  // Square metres.
    // The seed is fixed, so a rebuild draws the same places again.
    Random random(1);
    const float span = country.side + 2 * kBelt;
    for (int tries = RoundToInt(span * span / kRoomEach * woods); tries > 0; --tries) {
        const Vec2 place = Vec2{random.Value(), random.Value()} * span - kBelt;
        const Vec2 local = place - XZ(country.Corner());
        // Drawn before the tests, so each try uses the same draws. A change of ground in one place
        // therefore does not reshuffle the trees elsewhere.
        const float scale = random.Float(0.8f, 1.6f);
        const float beyond = country.Beyond(place);
        // Leaves out the map and a strip of 3 metres around it, then thins the woods outwards: the
        // noise need only exceed -0.25 near the map, but 0.45 at the belt's end.
        if (beyond < 3 || Noise(place / 90.0f, 2) + 0.25f < beyond / kBelt * 0.7f) continue;
        if (data.NormalAt(local).y < 0.8f || data.HeightAt(local) < waterLevel) continue;
        data.AddTree({AtHeight(local / data.Size().x, 0), tries % int(data.TreePrototypes().size()), scale, scale,
                      137.0f * float(tries)});
    }
}

/// The map's texels that a prop may stand on.
Grid<char> BuiltOn(const Heightfield& map) {
    Grid<char> covered(Int2(map.WeightResolution()));
    for (const Collider* solid : LevelEditorTools::PropsParent().GetAllInChildren<Collider>()) {
        const Bounds box = solid->WorldBounds();
        if (box.Empty()) continue;
        // The end is exclusive, hence the 1. With texels of half a metre, a box from 10.2 to 11.7
        // covers 20 to 23.
        const GridRect texels{Int2(XZ(box.min) / map.CellSize()), Int2(XZ(box.max) / map.CellSize()) + 1};
        ForEachCell(texels.Within(covered.Area()), [&](int x, int z) { covered(x, z) = true; });
    }
    return covered;
}

void AddWalls(Node& parent, Vec3 size) {
    constexpr float kThickness = 20;
    for (const float heading : {0, 90, 180, 270}) {
        Node& wall = parent.AddChild("Wall", size * Vec3(0.5f, 1, 0.5f), Euler(0, heading, 0));
        wall.SetLayer(kIgnoreCastsLayer);
        // The inner face stands 6 metres inside the map's side, and the thickness extends outwards
        // from there. All four use size.x, so the map has to be square.
        wall.Add<BoxCollider>().Set({size.x, 2 * size.y, kThickness},
                                    kForward * (size.x / 2 - kWallInset + kThickness / 2));
    }
}

}  // namespace

void AddUndergrowth(const MapGround& ground, const Undergrowth& growth) {
    const Heightfield& map = *ground.terrain->data;
    // A second terrain that carries the plants. It needs the map's heights for them to stand on,
    // and as a copy it does not follow later changes.
    const auto data = std::make_shared<Heightfield>(map.Resolution(), map.Size());
    data->SetHeights({0, 0}, map.Heights());
    std::vector<TreePrototype> kinds;
    for (const std::string& model : growth.models) kinds.push_back(BulkModel(model));
    data->SetTreePrototypes(std::move(kinds));

    const Grid<char> builtOn = BuiltOn(map);
    // Seeded by the map's settings, so the same map grows the same plants.
    Random random(ground.settings.seed);
    const float side = map.Size().x;
    for (int tries = RoundToInt(side * side / growth.roomEach); tries > 0; --tries) {
        const Vec2 share{random.Value(), random.Value()};
        const Vec2 place = share * side;
        const Int2 texel(share * float(map.WeightResolution()));
        // The random threshold frays the clumps' edges, where a fixed one would cut them off
        // sharply.
        if (Noise(place / growth.clump, 4) < random.Float(-0.05f, 0.2f) || builtOn.Clamped(texel.x, texel.y)) continue;
        if (map.Weights().Clamped(texel.x, texel.y, ground.settings.mainTextureID) < 0.9f) continue;
        if (ground.UnderWater(AtHeight(place, map.HeightAt(place)))) continue;
        const float scale = random.Float(0.7f, 1.3f);
        data->AddTree({AtHeight(share, 0), tries % int(growth.models.size()), scale, scale, 137.0f * float(tries)});
    }
    ground.terrain->node.AddChild("Undergrowth").Add<Terrain>([&](Terrain& plants) {
        plants.data = data;
        // The copied ground would otherwise lie in the same place as the map's own.
        plants.drawGround = false;
    });
}

void MapSurroundings::OnLateFrame() {
    // A build reshapes the ground in step after step; wait for a lull.
    constexpr int kLull = 2;
    const Heightfield& map = *node.Require<Terrain>().data;
    if (std::exchange(seenRevision_, map.HeightEdits().Revision()) != seenRevision_) quietFrames_ = 0;
    // The count goes one past kLull and rests there, so Rebuild runs on the frame where it equals
    // 2 and not again until it is set back to 0.
    if (quietFrames_ > kLull) return;
    ++quietFrames_;
    if (quietFrames_ == kLull) Rebuild(map);
}

void MapSurroundings::Rebuild(const Heightfield& map) {
    const Country country(map);
    const float span = country.cell * kCells;
    // One more point than cells. The range is twice the map's height, since the hills can rise
    // above it; heights are stored as a share of that range.
    const auto data = std::make_shared<Heightfield>(kCells + 1, Vec3(span, 2 * map.Size().y, span));
    Grid<float> heights = data->Heights();
    ForEachCell(heights.Area(), [&](int x, int z) { heights(x, z) = country.HeightAt(x, z) / data->Size().y; });
    data->SetHeights({0, 0}, heights);
    // The order here gives the indices 0 and 1 that Paint is called with.
    data->SetLayers({map.Layers().at(baseLayer), map.Layers().at(rockLayer)});
    Paint(*data, 0, 1);
    data->SetTreePrototypes(map.TreePrototypes());
    const Node* water = Scene::Find("WaterPlane");
    Plant(*data, country, woods, water ? water->Position().y : 0);

    // The old country goes only once the new data is ready, and at once, so that the two never
    // stand together.
    if (built_) built_->DestroyNow();
    built_ = node.AddChild("Surroundings");
    // Set off by the corner, so that the lattice's lines fall on the map's sides.
    built_->AddChild("Hills", country.Corner()).Add<Terrain>([&](Terrain& hills) { hills.data = data; });
    AddWalls(*built_, map.Size());
}
