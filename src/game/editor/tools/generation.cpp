// A map's untouched ground: its shape and its water.
#include "engine/math/noise.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/editor/tools/actions.h"

namespace LevelEditorTools {
namespace {

// Heights are shares of kTerrainHeight, so flat ground lies halfway up and can be cut as well as
// raised.
constexpr float kGroundLevel = 0.5f;
constexpr float kTerrainHeight = LevelEditorResources::kTerrainHeight;

void Resize(MapGround& ground) {
    Terrain& terrain = *ground.terrain;
    terrain.data->SetSize({ground.settings.terrainSize, kTerrainHeight, ground.settings.terrainSize});
    terrain.node.Require<TerrainCollider>().Set(terrain.data);
}

/// How much of the relief a height point takes: with a flat centre, the square of its distance from there.
float ReliefShare(const MapGround& ground, int count, int x, int z) {
    // Distance is counted in half sides: halfway to the border gives 0.25 and the middle of a
    // border about 1. A corner lies about 1.41 away and so takes twice the relief.
    if (!ground.settings.flatCenter) return 1;
    const float half = std::floor(float(count) / 2);
    const float distance = Distance(Vec2(x, z), Vec2(half)) / half;
    return distance * distance;
}

// Adds one hill. The order of the random draws is part of what a seed means: adding, dropping or
// swapping one changes every map made from it.
void RaiseHills(MapGround& ground, const Grid<float>& base, Random& random) {
    const MapSettings& map = ground.settings;
    Terrain& terrain = *ground.terrain;
    const Lattice lattice = Lattice::OfHeights(terrain);
    // The braces make x be drawn before z; the order of arguments in round brackets would be up to
    // the compiler.
    const Vec2 place = lattice.corner + Vec2{random.Float(0, 1), random.Float(0, 1)} * lattice.side;
    const auto rotation = float(random.Int(0, 360));
    const float size = random.Float(100, 500);
    const float strength = random.Float(0.1f, 0.3f);
    // Held here while the brush is in use, because StampBrush keeps only a reference to the
    // picture.
    const TexturePtr texture = random.Pick(editorResources()->terrainGenerationStamps);

    // The ground's height stands in for z. Stored maps are built that way.
    const Vec2 center(place.x, terrain.SampleHeight(AtHeight(place, 0)));
    const Coverage coverage = StampBrush(*texture, center, rotation, size).Cover(lattice);
    Grid<float> heights = terrain.data->Heights();
    coverage.Visit([&](int column, int row, float weight) {
        const Int2 at = coverage.area.min + Int2(column, row);
        // The map's size cancels out of the two divisions: a strength of 0.2 and a size of 300
        // make 60 metres at full weight, before bumpsStrength and the relief share.
        const float change = strength * weight / (map.terrainSize / size) / (kTerrainHeight / map.terrainSize) *
                             map.bumpsStrength * ReliefShare(ground, lattice.count, at.x, at.y);
        // Measured against the ground before any hill, so where hills overlap the higher one wins
        // and they do not add up.
        heights(at.x, at.y) = BlendHeight(heights(at.x, at.y), base(at.x, at.y), change);
    });
    // Smooths the whole map after each hill, so the first hills are smoothed most often.
    SmoothTerrain(heights);
    terrain.data->SetHeights({0, 0}, heights);
}

// The reset must come first, as the generator takes the present heights for its base. The copy at
// the end is the untouched ground that later height changes are measured from, so it has to be
// taken before any stamp or path.
void ShapeGround(MapGround& ground) {
    ResetTerrain(*ground.terrain);
    editorResources()->applyLook(*ground.terrain, ground.settings.mainTextureID);
    GenerateStampBasedTerrain(ground);
    ground.defHeights = ground.terrain->data->Heights();
}

void PaintGround(MapGround& ground) {
    PaintBaseTexture(ground);
    PaintRockAndWaterTextures(ground);
}

}  // namespace

// The order matters: trees, rocks and cliffs are set on the finished heights. The array is static,
// so the span stays valid after the return.
std::span<const GenerationStep> GenerationSteps() {
    static constexpr GenerationStep kSteps[] = {
        {"Generating terrain", ShapeGround},  {"Pouring water", ApplyWater},   {"Planting trees", PlaceTrees},
        {"Placing rocks", PlaceExtraObjects}, {"Placing cliffs", PlaceCliffs}, {"Applying textures", PaintGround}};
    return kSteps;
}

void Generate(MapGround& ground) {
    for (const GenerationStep& step : GenerationSteps()) step.run(ground);
}

void ResetTerrain(Terrain& terrain) {
    Heightfield& data = *terrain.data;
    data.SetTrees({});
    data.SetWeightResolution(data.WeightResolution());
    data.SetHeights({0, 0}, Grid<float>(data.Heights().Size(), 1, kGroundLevel));
}

// The same seed and settings on the same starting ground give the same hills. The size is set
// before the hills are drawn, since their places and changes depend on it.
void GenerateStampBasedTerrain(MapGround& ground) {
    Random random(ground.settings.seed);
    Resize(ground);
    // A copy, not a view: it must keep the level ground while the hills are written to the
    // terrain.
    const Grid<float> base = ground.terrain->data->Heights();
    for (int stamps = random.Int(3, 10); stamps > 0; --stamps) RaiseHills(ground, base, random);
}

// Cuts a window of 10 by 10 units out of the noise, at an offset drawn from the seed.
void GeneratePerlinTerrain(MapGround& ground) {
    constexpr float kWaves = 10;
    const MapSettings& map = ground.settings;
    Random random(map.seed);
    Resize(ground);
    Grid<float> heights = ground.terrain->data->Heights();
    const int count = heights.Size().x;
    const Vec2 offset{random.Float(0, kWaves), random.Float(0, kWaves)};
    ForEachCell(heights.Area(), [&](int x, int z) {
        const Vec2 place = offset + Vec2(z, x) / float(count) * kWaves;
        const float relief = ReliefShare(ground, count, x, z) * (Noise01(place.x, place.y) * map.bumpsStrength);
        // Noise of 0.5 with a bumpsStrength of 0.1 on a map of 500 metres makes 25 metres above
        // the ground level, stored as a share of kTerrainHeight.
        heights(x, z) = relief / (kTerrainHeight / map.terrainSize) + kGroundLevel;
    });
    ground.terrain->data->SetHeights({0, 0}, heights);
}

// Replaces each height by the mean of its neighbourhood, 3 by 3 points or 2 wide at a border. It
// works in place, so later points take in values already smoothed and the visiting order shapes
// the result. The last row and column are neither read nor written: with 5 points across, the
// point at x = 3 averages columns 2 and 3.
void SmoothTerrain(Grid<float>& heights) {
    const Int2 last = heights.Size() - 1;
    // The bounds are swapped to match the lambda, which takes z first.
    ForEachCell({{0, 0}, {last.y, last.x}}, [&](int z, int x) {
        const Int2 from = glm::max(Int2(x, z) - 1, 0);
        const Int2 span(x == 0 || x == last.x - 1 ? 2 : 3, z == 0 || z == last.y - 1 ? 2 : 3);
        double sum = 0;
        ForEachCell({from, from + span}, [&](int column, int row) { sum += heights(column, row); });
        heights(x, z) = static_cast<float>(sum / (span.x * span.y));
    });
}

void ApplyWater(MapGround& ground) {
    constexpr float kSheetSide = 10;  // Metres, of the part of the plane that lies over the map.
    const MapSettings& map = ground.settings;
    Node& water = *ground.waterPlane;
    water.SetActive(map.waterEnabled);
    // Water that is switched off keeps its old scale, place and material; they are set afresh when
    // it is switched on.
    if (!map.waterEnabled) return;
    // A map of 500 metres needs a scale of 50.
    water.SetLocalScale(Vec3(map.terrainSize / kSheetSide));
    // Centred over the map, with waterHeight as a share of the terrain's height.
    water.SetPosition(ground.terrain->node.Position() +
                      ground.terrain->data->Size() * Vec3(0.5f, map.waterHeight, 0.5f));
    const auto resources = editorResources();
    water.Require<MeshRenderer>().material =
        map.frozenWater ? resources->frozenWaterMaterial : resources->waterMaterial;
    // Ice is solid, while open water lets things pass through this collider.
    water.Require<Collider>().SetEnabled(map.frozenWater);
}

}  // namespace LevelEditorTools
