/*
 * Fills recipes from YAML text and derives new ones from existing ones. LandscapeRecipe::Load
 * first loads the file named as `base`, strips its layout with Untouched, and then reads the
 * file's own text over what is left, so a level inherits a place's country but not its trails or
 * water. A key that is absent leaves its field alone, be it at the struct's default or at the
 * base's value. The Read overloads check ranges as they go and report a bad value at its own key.
 * Backdrop and AddTrail build on the same recipe in code.
 */
#include "content/world/recipe.h"

#include <fmt/format.h>

#include "engine/storage/yaml.h"

namespace {

template <class T>
void ReadIfGiven(const Yaml& yaml, std::string_view key, std::optional<T>& field) {
    // An absent key leaves the std::optional as it was, which keeps "not given" apart from a given
    // 0: a water `level` of 0 is a height like any other.
    if (yaml.Has(key)) field = yaml[key].As<T>();
}

void ReadPositive(const Yaml& yaml, std::string_view key, float& field) {
    // The check looks at the field after reading, whether or not the key was there, so the value
    // it already holds has to be above 0 as well. 0 itself is refused.
    yaml.Optional(key, field);
    if (field <= 0) yaml[key].Fail("expected a number above 0");
}

void ReadLight(const Yaml& yaml, Lighting& light) {
    if (yaml.Has("sun")) {
        // The two numbers, in degrees, act as the first two Euler angles on `kForward`, so [0, 0]
        // leaves that direction as it is.
        const auto heightAndHeading = yaml["sun"].As<Vec2>();
        light.sunDirection = Euler(heightAndHeading.x, heightAndHeading.y, 0) * kForward;
    }
    yaml.Optional("sunColor", light.sunColor);
    yaml.Optional("sunIntensity", light.sunIntensity);
    yaml.Optional("ambientSky", light.ambientSky);
    yaml.Optional("ambientGround", light.ambientGround);
    yaml.Optional("zenith", light.zenith);
    yaml.Optional("horizon", light.horizon);
    yaml.Optional("cloudCover", light.cloudCover);
    yaml.Optional("ridgeColor", light.ridgeColor);
    yaml.Optional("ridgeHeight", light.ridgeHeight);
    yaml.Optional("fogDensity", light.fogDensity);
}

void ReadWaterLook(const Yaml& yaml, WaterLook& look) {
    yaml.Optional("shallow", look.shallow);
    yaml.Optional("deep", look.deep);
    yaml.Optional("clearDepth", look.clearDepth);
}

}  // namespace

// Nothing here calls this by name. The Yaml templates have to find it by the type of its argument,
// and such a lookup does not see into an unnamed namespace, so this and the overloads below stand
// outside it.
static void Read(const Yaml& yaml, Swell& swell) {
    // A swell is the pair itself, without keys: [6, 80] gives height 6 and width 80. The width
    // must be above 0 even where the height is 0.
    const auto numbers = yaml.As<Vec2>();
    if (numbers.y <= 0) yaml.Fail("expected a width above 0");
    swell = {numbers.x, numbers.y};
}

static void Read(const Yaml& yaml, Relief& relief) {
    yaml.Optional("base", relief.base);
    yaml.Optional("hills", relief.hills);
    yaml.Optional("banks", relief.banks);
    yaml.Optional("bumps", relief.bumps);
    yaml.Optional("dunes", relief.dunes);
    yaml.Optional("crags", relief.crags);
    yaml.Optional("cragCover", relief.cragCover);
    yaml.Optional("cragFlatness", relief.cragFlatness);
    yaml.Optional("terrace", relief.terrace);
    yaml.Optional("rim", relief.rim);
}

static void Read(const Yaml& yaml, Landform& form) {
    yaml.Required("at", form.at);
    ReadPositive(yaml, "radius", form.radius);
    yaml.Required("height", form.height);
    yaml.Optional("top", form.top);
}

static void Read(const Yaml& yaml, Clearing& clearing) {
    yaml.Required("at", clearing.at);
    ReadPositive(yaml, "radius", clearing.radius);
    yaml.Optional("layer", clearing.layer);
}

static void Read(const Yaml& yaml, MudPatch& mud) {
    yaml.Required("at", mud.at);
    ReadPositive(yaml, "radius", mud.radius);
    // ReadPositive has checked the lower end, so together they accept 20 and refuse both 0 and
    // 20.5.
    if (mud.radius > MudPatch::kMaxRadius)
        yaml["radius"].Fail(fmt::format("expected at most {}", MudPatch::kMaxRadius));
    yaml.Optional("depth", mud.depth);
    yaml.Optional("viscosity", mud.viscosity);
}

static void Read(const Yaml& yaml, WaterRecipe& water) {
    // The names stand in the order of the enum's members, so a new kind has to take the same
    // position in both.
    if (yaml.Has("kind")) water.kind = yaml["kind"].AsEnum<WaterRecipe::Kind>({"water", "ice", "dry"});
    yaml.Required("points", water.points);
    // One point is enough for a pond, but a list without any would leave the water no place to be.
    if (water.points.empty()) yaml["points"].Fail("expected at least one point");
    ReadPositive(yaml, "width", water.width);
    yaml.Optional("depth", water.depth);
    ReadPositive(yaml, "valley", water.valley);
    ReadIfGiven(yaml, "level", water.level);
}

static void Read(const Yaml& yaml, TrailFeature& feature) {
    // Read first, because the kind decides whether `layer` is required. These names, too, follow
    // the order of the enum.
    feature.kind =
        yaml["kind"].AsEnum<TrailFeature::Kind>({"ford", "bog", "gap", "level", "hump", "whoops", "surface"});
    yaml.Required("at", feature.at);
    ReadPositive(yaml, "length", feature.length);
    ReadIfGiven(yaml, "size", feature.size);
    if (feature.kind == TrailFeature::Kind::Surface) yaml.Required("layer", feature.layer);
}

// Serves both the `trailStyle` of a landscape and each of its trails, so nothing is Required: a
// style needs neither name nor points. A trail arrives here as a copy of the style, so under a
// style 4 m wide a trail that gives only its points is 4 m wide as well.
void Read(const Yaml& yaml, TrailRecipe& trail) {
    yaml.Optional("name", trail.name);
    yaml.Optional("points", trail.points);
    yaml.Optional("closed", trail.closed);
    ReadPositive(yaml, "width", trail.width);
    yaml.Optional("roughness", trail.roughness);
    ReadPositive(yaml, "maxSlope", trail.maxSlope);
    yaml.Optional("climb", trail.climb);
    yaml.Optional("layer", trail.layer);
    yaml.Optional("edging", trail.edging);
    ReadPositive(yaml, "edgingSpacing", trail.edgingSpacing);
    yaml.Optional("features", trail.features);
}

static void Read(const Yaml& yaml, Coat& coat) {
    yaml.Required("layer", coat.layer);
    // A condition that is not given stays empty and so sets no limit. A pair can run either way:
    // slope [30, 40] begins at 30 degrees and is full at 40, while [40, 30] is full on the gentler
    // ground.
    ReadIfGiven(yaml, "slope", coat.slope);
    ReadIfGiven(yaml, "height", coat.height);
    ReadIfGiven(yaml, "trail", coat.trail);
    yaml.Optional("cover", coat.cover);
    ReadPositive(yaml, "patch", coat.patch);
    yaml.Optional("bands", coat.bands);
}

static void Read(const Yaml& yaml, Growth& growth) {
    yaml.Required("models", growth.models);
    if (growth.models.empty()) yaml["models"].Fail("expected at least one model");
    ReadPositive(yaml, "spacing", growth.spacing);
    yaml.Optional("cover", growth.cover);
    ReadPositive(yaml, "clump", growth.clump);
    yaml.Optional("scale", growth.scale);
    yaml.Optional("tints", growth.tints);
    yaml.Optional("maxSlope", growth.maxSlope);
    // These pairs need no std::optional, unlike those of a Coat: they are [least, most], and their
    // defaults run up to `kInfinity`.
    yaml.Optional("height", growth.height);
    yaml.Optional("trail", growth.trail);
    yaml.Optional("shore", growth.shore);
    yaml.Optional("thirsty", growth.thirsty);
    yaml.Optional("layers", growth.layers);
}

static void Read(const Yaml& yaml, Scatter& scatter) {
    yaml.Required("model", scatter.model);
    // Counted against the whole area: 512 by 512 m is about 26.2 hectares, so a value of 1 asks
    // for some 26 copies.
    yaml.Required("perHectare", scatter.perHectare);
    yaml.Optional("scale", scatter.scale);
    yaml.Optional("minSlope", scatter.minSlope);
    yaml.Optional("layers", scatter.layers);
}

static void Read(const Yaml& yaml, Garden& garden) {
    yaml.Required("models", garden.models);
    yaml.Required("at", garden.at);
    ReadPositive(yaml, "size", garden.size);
    ReadPositive(yaml, "spacing", garden.spacing);
    yaml.Optional("scale", garden.scale);
}

static void Read(const Yaml& yaml, Placement& placement) {
    // Optional because spawns are read here too, and they have no model.
    yaml.Optional("model", placement.model);
    yaml.Required("at", placement.at);
    yaml.Optional("heading", placement.heading);
    ReadPositive(yaml, "scale", placement.scale);
}

void Read(const Yaml& yaml, LandscapeRecipe& recipe) {
    yaml.Optional("seed", recipe.seed);
    ReadPositive(yaml, "size", recipe.size);
    yaml.Optional("relief", recipe.relief);
    // Light and water look are changed in place, so a level that gives only `fogDensity` keeps the
    // sun of its base.
    if (yaml.Has("light")) ReadLight(yaml["light"], recipe.light);
    if (yaml.Has("waterLook")) ReadWaterLook(yaml["waterLook"], recipe.waterLook);
    yaml.Optional("slopeColor", recipe.slopeColor);
    yaml.Optional("cliffColor", recipe.cliffColor);
    yaml.Optional("peakColor", recipe.peakColor);
    yaml.Optional("ground", recipe.ground);
    yaml.Optional("shoreLayer", recipe.shoreLayer);
    yaml.Optional("mudLayer", recipe.mudLayer);
    yaml.Optional("trailStyle", recipe.trailStyle);
    yaml.Optional("plants", recipe.plants);
    yaml.Optional("scatter", recipe.scatter);
    yaml.Optional("landforms", recipe.landforms);
    yaml.Optional("clearings", recipe.clearings);
    yaml.Optional("water", recipe.water);
    yaml.Optional("mud", recipe.mud);
    yaml.Optional("gardens", recipe.gardens);
    yaml.Optional("landmarks", recipe.landmarks);
    yaml.Optional("spawns", recipe.spawns);
    yaml.Optional("felled", recipe.felled);
    // Without the key the trails stay as they are; with an empty list they are all removed.
    if (!yaml.Has("trails")) return;
    recipe.trails.clear();
    // Each trail starts as a copy of the style, so `trailStyle` has to be read before this loop.
    for (const Yaml& trail : yaml["trails"].Items()) Read(trail, recipe.trails.emplace_back(recipe.trailStyle));
}

LandscapeRecipe LandscapeRecipe::Load(const std::string& name) {
    const Yaml yaml = Yaml::Load("world/" + name + ".yaml");
    // The base may name a base of its own, and each is loaded in full before the text that builds
    // on it. The chain has to end at a file without one.
    LandscapeRecipe recipe = yaml.Has("base") ? Load(yaml["base"].Scalar()).Untouched() : LandscapeRecipe();
    Read(yaml, recipe);
    return recipe;
}

// Works on a copy and clears only the lists that are tied to places. Relief, light, ground,
// plants, scatter and the trail style remain, so a new layout list in the struct needs a line here
// too.
LandscapeRecipe LandscapeRecipe::Untouched() const {
    LandscapeRecipe bare = *this;
    bare.landforms.clear();
    bare.clearings.clear();
    bare.water.clear();
    bare.mud.clear();
    bare.trails.clear();
    bare.gardens.clear();
    bare.landmarks.clear();
    bare.spawns.clear();
    bare.felled.clear();
    return bare;
}

LandscapeRecipe LandscapeRecipe::Backdrop() const {
    constexpr float kSize = 192;
    constexpr Vec2 kMiddle{kSize / 2};
    LandscapeRecipe patch = Untouched();
    patch.size = kSize;
    patch.resolution = 129;
    patch.relief.hills.height /= 3;
    // The rim is cut to a third like the hills, so the default 45 becomes 15. With a width of 36
    // it leaves the ground from 36 to 156 free.
    patch.relief.rim = {relief.rim.height / 3, 36};
    patch.clearings = {{kMiddle, 9, trailStyle.layer}};
    patch.spawns = {{.at = kMiddle}};
    // With the middle at 96 the trail runs from (70, 44) to (124, 148), clear of the rim. Its z
    // grows all the way, so the spawn, whose heading is 0, looks along it.
    patch.AddTrail("Backdrop", {kMiddle + Vec2(-26, -52), kMiddle + Vec2(-4, -26), kMiddle, kMiddle + Vec2(5, 26),
                                kMiddle + Vec2(28, 52)});
    return patch;
}

TrailRecipe& LandscapeRecipe::AddTrail(std::string name, std::vector<Vec2> points) {
    // The reference that is returned holds only until `trails` grows again, so finish adjusting
    // one trail before adding the next.
    TrailRecipe& trail = trails.emplace_back(trailStyle);
    trail.name = std::move(name);
    trail.points = std::move(points);
    return trail;
}
