#include "content/world/generator/site.h"

#include "engine/math/noise.h"

namespace landscaping {

float Field::At(Vec2 place) const {
    const int last = values.Size().x - 1;
    const Vec2 inCells = glm::clamp(place / cell, 0.0f, float(last));
    const Int2 low = glm::min(Int2(inCells), last - 1);
    const Vec2 t = inCells - Vec2(low);
    return Lerp(Lerp(values(low.x, low.y), values(low.x + 1, low.y), t.x),
                Lerp(values(low.x, low.y + 1), values(low.x + 1, low.y + 1), t.x), t.y);
}

void Field::MeasureFrom(Vec2 center, float radius, float reach) {
    VisitAround(center, radius + reach, [&](Int2 point, Vec2 place) {
        (*this)[point] = std::min((*this)[point], Distance(place, center) - radius);
    });
}

Site::Site(const LandscapeRecipe& recipe)
    : recipe(recipe),
      ground(NewField(0)),
      trailEdge(NewField(kFar)),
      shore(NewField(kFar)),
      room(NewField(kFar)),
      runOff(NewField(kFar)) {}

float Site::Noise(Vec2 place, float width, int kind, int octaves) const {
    // The offset keeps the lattices of different noises from lining up.
    return FractalNoise(place / width + Vec2(0.31f, 0.57f) * float(kind), octaves, recipe.seed * 17 + kind * 5);
}

float Site::Patches(Vec2 place, float width, float cover, int kind) const {
    constexpr float kSpread = 0.8f;  ///< Nearly all of the noise lies in a range this wide.
    constexpr float kSoftness = 0.07f;
    if (cover >= 1) return 1;
    return SmoothRamp(-kSoftness, kSoftness, Noise(place, width, kind, 2) + (cover - 0.5f) * kSpread);
}

void Site::KeepClear(Vec2 center, float radius) {
    constexpr float kReach = 10;  ///< Metres; no plant or rock asks for more room than this.
    room.MeasureFrom(center, radius, kReach);
}

}  // namespace landscaping
