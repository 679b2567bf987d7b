// Painting a route into the terrain's layers.
#include "engine/core/log.h"
#include "engine/heightfield/terrain.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/activities/route.h"

namespace {

constexpr float kDefaultStep = 2;      // m
constexpr float kShortestStep = 0.1f;  // So that the walk ends, whatever the settings.

/// The last layer with that texture, or a new one. Nothing when there is no room for it.
std::optional<int> LayerOf(Heightfield& ground, const TexturePtr& texture) {
    std::vector<TerrainLayer> layers = ground.Layers();
    const int count = static_cast<int>(layers.size());
    // Searches from the top down and reuses a match, so painting again with the same texture does
    // not use up another layer.
    for (int i = count - 1; i >= 0; --i) {
        if (layers[i].texture == texture) return i;
    }
    if (count == Heightfield::kMaxLayers) return std::nullopt;
    layers.push_back({.name = "Dirt Route", .texture = texture});
    ground.SetLayers(std::move(layers));
    return count;
}

}  // namespace

// The ray starts at the route's own node, so the terrain must be the first thing hit below it.
// Hitting nothing gives null without an error.
Terrain* Route::TerrainBelow() const {
    const auto hit = Physics::Raycast({node.Position(), kDown});
    Terrain* terrain = hit ? hit->collider->node.Get<Terrain>() : nullptr;
    if (hit && !terrain) Log::Error("Terrain is not found under route");
    return terrain;
}

void Route::DrawTexture() {
    Terrain* terrain = TerrainBelow();
    if (!terrain || !StampTexture) return;
    const std::optional<int> layer = LayerOf(*terrain->data, RouteTexture);
    if (!layer) return Log::Error("The terrain has no room for the layer of {}", RouteName);
    if (StampStep == 0) StampStep = kDefaultStep;
    // An existing copy is kept, so several drawings in a row are undone together, back to the
    // state before the first one since ClearUndo().
    if (!undoWeights_) undoWeights_ = terrain->data->Weights();

    const float length = Length();
    // Begins with a stamp on the start itself: 5 m with a step of 2 gets stamps at 0, 2 and 4.
    for (float along = 0; along <= length;) {
        Stamp(*terrain, PointAt(along), *layer);
        along += std::max(RandomStep ? Random::Shared().Float(MinStep, MaxStep) : StampStep, kShortestStep);
    }
}

void Route::Stamp(Terrain& terrain, Vec3 point, int layer) const {
    Heightfield& ground = *terrain.data;
    const Int2 cell(terrain.Place(point) / XZ(ground.Size()) * float(ground.Resolution()));
    // Near an edge the stamp is pushed inwards rather than cut off. With a diameter of 8, cell 2
    // would give corner -2, which becomes 0.
    const Int2 corner = glm::clamp(cell - StampDiameter / 2, 0, std::max(ground.WeightResolution() - StampDiameter, 0));
    // Drawn once for each stamp, so a random opacity varies along the route and not within a
    // stamp.
    const float opacity = RandomOpacity ? Random::Shared().Value() : TargetOpacity;

    Grid<float> block = ground.Weights().Cut({corner, corner + StampDiameter});
    ForEachCell(block.Area(), [&](int x, int z) {
        // Multiplying before the division matters in whole numbers: with 64 pixels and a diameter
        // of 8, cell 3 reads pixel 24, whereas 3 / 8 would be 0.
        const Int2 pixel = Int2(x, z) * StampTexture->Size() / StampDiameter;
        const float paint = opacity * Color(StampTexture->pixels(pixel.x, pixel.y)).r;
        // What the route's layer gains, every other layer loses. Weights of 1 and 0 with a paint
        // of 0.4 become 0.6 and 0.4.
        for (int i = 0; i < block.Channels(); ++i)
            block(x, z, i) = Clamp01(block(x, z, i) + (i == layer ? paint : -paint));
    });
    ground.SetWeights(corner, block);
}

// Puts back the weights of the whole terrain, so other painting done since the copy was made goes
// too. The added layer stays in the list, and the copy is kept until ClearUndo().
void Route::UndoDrawingTexture() {
    const Terrain* terrain = TerrainBelow();
    if (!terrain || !undoWeights_) return;
    // Layers that were added since the copy was made go blank.
    Grid<float> weights(undoWeights_->Size(), terrain->data->Weights().Channels());
    weights.Paste({}, *undoWeights_);
    terrain->data->SetWeights({}, weights);
}
