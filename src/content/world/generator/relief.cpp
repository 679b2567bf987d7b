// The land as nature left it, and the clearings levelled in it.
#include "content/world/generator/site.h"

namespace landscaping {
namespace {

// The values go into the seed and offset of Site::Noise, so reordering them or putting one in
// between reshapes every landscape.
enum NoiseKind { kHills, kBanks, kBumps, kDunes, kCrags, kRagged, kRim, kSummits, kSpurs };

/// Metres to the nearest thing that crags must keep away from.
Field Remoteness(const Site& site) {
    // A coarse grid of its own, as each measurement below reaches out to `kFar` and so visits a
    // great many points. Field::At blends between them.
    constexpr int kPoints = 129;
    Field remoteness(site.recipe.size, kPoints, Site::kFar);
    const auto avoid = [&](Vec2 place, float radius) { remoteness.MeasureFrom(place, radius, Site::kFar); };
    for (const Trail& trail : site.trails) {
        for (const Vec3& point : trail.points) avoid(XZ(point), trail.width / 2);
    }
    for (const WaterRecipe& water : site.recipe.water) {
        for (const Vec3& point : Trail::Through(water.points).points) avoid(XZ(point), water.width / 2);
    }
    for (const Clearing& clearing : site.recipe.clearings) avoid(clearing.at, clearing.radius);
    for (const MudPatch& mud : site.recipe.mud) avoid(mud.at, mud.radius);
    for (const Garden& garden : site.recipe.gardens) avoid(garden.at, garden.size / 2);
    for (const Placement& landmark : site.recipe.landmarks) avoid(landmark.at, 0);
    for (const Landform& form : site.recipe.landforms) {
        // Only forms with a level top are kept free of crags, and only on that top: 30 metres
        // round the middle for a top of 0.3 and a radius of 100.
        if (form.top > 0) avoid(form.at, form.top * form.radius);
    }
    return remoteness;
}

/// 1 along sharp crests, falling to about 0 between them.
float Ridged(float noise) {
    // The small term rounds the crest. Noise of 0 gives about 0.94, and 0.5 or -0.5 gives about 0.
    return 1 - 2 * std::sqrt(noise * noise + 0.001f);
}

float Terraced(float height, float step) {
    if (step <= 0) return height;
    const float below = std::floor(height / step) * step;
    // Flattens each step near its ends and steepens it between. With steps of 5, a height of 10.5
    // drops to about 10.08 and 14.5 rises to about 14.93, while 12.5 stays.
    return Lerp(height, below + step * SmoothRamp(0.1f, 0.9f, (height - below) / step), 0.85f);
}

float Rolling(const Site& site, Vec2 place) {
    const Relief& relief = site.recipe.relief;
    float height = relief.base + relief.hills.height * site.Noise(place, relief.hills.width, kHills, 2) +
                   relief.banks.height * site.Noise(place, relief.banks.width, kBanks, 2) +
                   relief.bumps.height * site.Noise(place, relief.bumps.width, kBumps);
    if (relief.dunes.height > 0) {
        // Along (-0.4, 1) only the second coordinate changes, at less than half the rate, so the
        // dunes are drawn out that way.
        const Vec2 acrossWind(place.x + 0.4f * place.y, 0.45f * place.y);
        height += relief.dunes.height * (Ridged(site.Noise(acrossWind, relief.dunes.width, kDunes)) - 0.5f);
    }
    return height;
}

float Landforms(const Site& site, Vec2 place, float ragged) {
    float height = 0;
    for (const Landform& form : site.recipe.landforms) {
        const float out = Distance(place, form.at) / form.radius;
        // The spurs can push the foot out past the radius, to about 1.3 of it where the noises
        // near -0.6, so stopping at 1 would cut a step into the slope.
        if (out > 1.5f) continue;
        const float spurs = 0.3f * site.Noise(place, 0.45f * form.radius, kSpurs) + 0.08f * ragged;
        // Full height out to `top`, none from 1 on. Forms that overlap add up.
        height += form.height * SmoothRamp(1, form.top, out * (1 + spurs));
    }
    return height;
}

float Crags(const Site& site, Vec2 place, float remoteness, float ragged) {
    constexpr float kNear = 4;  ///< Metres from a trail, between which crags come into their own.
    constexpr float kAway = 46;
    const Relief& relief = site.recipe.relief;
    if (relief.crags.height <= 0 || remoteness <= kNear) return 0;
    // A cover of 0.5 leaves the noise as it is and 1 adds 0.4. Nearness takes away up to 0.6, and
    // half of that at 25 metres.
    const float strength = site.Noise(place, relief.crags.width, kCrags) + 0.8f * (relief.cragCover - 0.5f) +
                           0.1f * ragged - 0.6f * InverseLerp(kAway, kNear, remoteness);
    const float peak = SmoothRamp(0, 0.55f, strength) * (1 + 0.3f * ragged);
    const float scree = SmoothRamp(-0.1f, 0.1f, strength);
    // Scree, wall and cap, whose shares add up to 1. Between strengths of 0.24 and 0.34 nothing
    // rises, which leaves a ledge at 0.8 of the height.
    const float mesa =
        0.22f * scree + 0.58f * InverseLerp(0.04f, 0.24f, strength) + 0.2f * InverseLerp(0.34f, 0.42f, strength);
    // The last factor is 0 at `kNear` and full at three times that, so there is no step where the
    // early return takes over.
    return relief.crags.height * Lerp(peak, mesa, relief.cragFlatness) * SmoothRamp(kNear, 3 * kNear, remoteness);
}

float Rim(const Site& site, Vec2 place, float ragged) {
    const Relief& relief = site.recipe.relief;
    const float width = relief.rim.width;
    // How far the place lies outside an inner square, 1.6 widths in from the sides. Its length
    // rounds the corners. With a width of 100, a place 100 metres from a side gets 60 / 100 - 0.6
    // = 0, and the side itself 1.
    const Vec2 intoCorner =
        glm::max(glm::abs(place - site.recipe.size / 2) - (site.recipe.size / 2 - 1.6f * width), 0.0f);
    const float outwards = Length(intoCorner) / width - 0.6f;  // 0 where the rim starts, 1 at the side.
    if (outwards <= 0) return 0;
    const float bays = 0.16f + 0.35f * site.Noise(place, 1.3f * width, kRim) + 0.1f * ragged;
    // Bays delay the rise, but by no more than 0.4, which keeps its start below its end even at a
    // flatness of 1, where it ends at 0.7.
    const float rise = SmoothRamp(Clamp(bays, 0, 0.4f), Lerp(1.0f, 0.7f, relief.cragFlatness), outwards);
    const float summits = 0.45f + 0.7f * Ridged(site.Noise(place, 1.8f * width, kSummits)) + 0.15f * ragged;
    return relief.rim.height * rise * Lerp(summits, 0.85f, 0.7f * relief.cragFlatness);
}

void Level(Site& site, Vec2 center, float radius, float sunk) {
    const float bank = 6 + radius * 0.6f;
    // Taken before the visit, which changes the centre as well. A radius of 10 is level out to 10
    // metres and blends into the land over the next 12.
    const float height = site.ground.At(center) - sunk;
    site.ground.VisitAround(center, radius + bank, [&](Int2 point, Vec2 place) {
        site.ground[point] = Lerp(height, site.ground[point], SmoothRamp(0, bank, Distance(place, center) - radius));
    });
    site.KeepClear(center, radius);
}

}  // namespace

void RaiseLand(Site& site) {
    // Reads the points of `site.trails`, so the trails must be laid out first, or crags would rise
    // across them.
    const Field remoteness = Remoteness(site);
    site.ground.VisitAll([&](Int2 point, Vec2 place) {
        const float ragged = site.Noise(place, 21, kRagged, 2);
        // The higher of the two, not their sum, so crags do not pile up on the rim. Only this part
        // is terraced; hills and landforms stay smooth.
        const float steep = std::max(Crags(site, place, remoteness.At(place), ragged), Rim(site, place, ragged));
        site.ground[point] =
            Rolling(site, place) + Landforms(site, place, ragged) + Terraced(steep, site.recipe.relief.terrace);
    });
}

// Must follow RaiseLand, which overwrites every height. Mud comes after the clearings, so a bog
// within one sinks below the levelled ground.
void LevelClearings(Site& site) {
    constexpr float kMudHollow = 0.3f;  ///< Metres.
    for (const Clearing& clearing : site.recipe.clearings) Level(site, clearing.at, clearing.radius, 0);
    for (const MudPatch& mud : site.recipe.mud) Level(site, mud.at, mud.radius, kMudHollow);
}

}  // namespace landscaping
