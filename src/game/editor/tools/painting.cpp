// The layers that the ground is painted with.
#include <numeric>

#include "game/editor/tools/actions.h"
#include "game/editor/tools/portable_math.h"

namespace LevelEditorTools {
namespace {

/// The weights of one texel.
using Texel = std::span<float>;

// The span points into the grid itself, so writing through it changes the grid, and it must not
// outlive the grid.
Texel TexelAt(Grid<float>& weights, int x, int z) {
    return {&weights(x, z), size_t(weights.Channels())};
}

float Sum(Texel texel) {
    return std::accumulate(texel.begin(), texel.end(), 0.0f);
}

/// Gives a layer its weight, and the others the rest in their old proportions. False if they had none.
bool SetShare(Texel texel, int layer, float weight) {
    // Zeroed first so that the sum covers the other layers alone. With {0.5, 0.3, 0.2}, layer 0
    // and weight 0.9, the others sum to 0.5 and become 0.06 and 0.04, which brings the texel back
    // to 1.
    texel[layer] = 0;
    const float others = Sum(texel);
    for (float& other : texel) {
        // Skipping zeros also keeps 0 / 0 out of a texel whose other layers are all empty.
        if (other != 0) other = other / others * (1 - weight);
    }
    texel[layer] = weight;
    return others != 0;
}

}  // namespace

void PaintBaseTexture(MapGround& ground) {
    Heightfield& data = *ground.terrain->data;
    Grid<float> weights(data.Weights().Size(), data.Weights().Channels());
    // The ID is used below as a channel index, so it is checked before a cell is written.
    if (ground.settings.mainTextureID < 0 || ground.settings.mainTextureID >= weights.Channels())
        throw std::out_of_range("there is no such base layer");
    ForEachCell(weights.Area(), [&](int x, int z) { weights(x, z, ground.settings.mainTextureID) = 1; });
    data.SetWeights({0, 0}, weights);
}

void PaintRockAndWaterTextures(MapGround& ground) {
    constexpr float kWetBank = 0.3f;  // Metres above the water.
    constexpr float kUnderwaterWeight = 0.9f;
    const auto resources = editorResources();
    const MapSettings& map = ground.settings;
    Heightfield& data = *ground.terrain->data;
    // Minus infinity makes every point dry without a second test, and the water plane is not
    // touched when water is off or frozen.
    const float waterLevel = map.waterEnabled && !map.frozenWater ? ground.waterPlane->Position().y : -kInfinity;
    // A cosine falls as its angle grows, so a normal.y above this one belongs to a slope at least
    // a degree below the rock range. Its exact angle doesn't matter, which spares most of the work
    // on flat ground.
    const float surelyGentle = portable::Cos(resources->minRockAngle - 1);

    // There is one texel fewer than heights, so each stands exactly on a height point.
    Grid<float> weights = data.Weights();
    ForEachCell(weights.Area(), [&](int x, int z) {
        const Texel texel = TexelAt(weights, x, z);
        const bool wet = data.Point(x, z).y - kWetBank < waterLevel;
        // Water goes before rock, so rock takes its share out of the water's: 0.9 underwater with
        // rock 0.5 ends as 0.45. On dry ground the 0 clears underwater paint left from an earlier
        // run.
        SetShare(texel, resources->underwaterTextureID, wet ? kUnderwaterWeight : 0);
        const Vec3 normal = data.PointNormal(x, z);
        const float slope = normal.y > surelyGentle ? 0 : portable::SlopeAngle(normal);
        const float rock = InverseLerp(resources->minRockAngle, resources->maxRockAngle, slope);
        // No other layer had any weight to scale up, so the base layer takes the rest. A texel
        // that was all rock and now gets 0.25 has 0.75 of the base.
        if (!SetShare(texel, resources->rockTextureID, rock)) texel[map.mainTextureID] = 1 - rock;
    });
    data.SetWeights({0, 0}, weights);
}

void ApplyPaint(Terrain& terrain, const Brush& brush, int layer) {
    const Coverage coverage = brush.Cover(Lattice::OfWeights(terrain));
    // Only the covered rectangle is copied. Visit's x and z index that copy, and area.min says
    // where it goes back.
    Grid<float> weights = terrain.data->Weights().Cut(coverage.area);
    coverage.Visit([&](int x, int z, float weight) {
        const float paint = brush.Paint(weight);
        if (paint == 0) return;
        const Texel texel = TexelAt(weights, x, z);
        // The clamping can leave a sum other than 1, hence the division below. Paint 0.25 on layer
        // 0 of {0.5, 0.3, 0.2} gives {0.75, 0.05, 0}, which sums to 0.8 and becomes {0.9375,
        // 0.0625, 0}.
        for (int i = 0; i < std::ssize(texel); ++i)
            texel[i] = Clamp01(i == layer ? texel[i] + paint : texel[i] - paint);
        const float sum = Sum(texel);
        for (float& share : texel) share /= sum;
    });
    terrain.data->SetWeights(coverage.area.min, weights);
}

}  // namespace LevelEditorTools
