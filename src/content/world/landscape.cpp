/*
 * Runs the steps of the generator on one `Site`, then turns the result into nodes under a single
 * root. The shape of the land is finished before it is copied into a heightfield; paint and plants
 * are added to that same heightfield later. The spawns need the terrain, and the dressing needs
 * the spawns, so that their places stay free. Pictures are taken of a landscape built for the
 * purpose and destroyed afterwards.
 */
#include "content/world/landscape.h"

#include <fmt/format.h>

#include "content/world/generator/site.h"
#include "content/world/trail_wear.h"
#include "engine/physics/collider.h"
#include "engine/render/snapshot.h"

namespace {

using namespace landscaping;

std::shared_ptr<Heightfield> ToHeightfield(const Site& site) {
    constexpr float kCeiling = 200;  ///< Metres.
    auto data =
        std::make_shared<Heightfield>(site.recipe.resolution, Vec3(site.recipe.size, kCeiling, site.recipe.size));
    Grid<float> heights = site.ground.values;
    // The heightfield holds fractions of its ceiling: 50 m becomes 0.25.
    for (float& height : heights.Values()) height /= kCeiling;
    data->SetHeights({0, 0}, heights);
    return data;
}

std::vector<Pose> Spawns(const LandscapeRecipe& recipe, const Landscape& landscape) {
    constexpr size_t kLeast = 5;
    constexpr float kApart = 9;  ///< Metres.
    std::vector<Pose> spawns;
    for (const Placement& spawn : recipe.spawns) spawns.push_back({AtHeight(spawn.at, 0), Euler(0, spawn.heading, 0)});
    // Fills up to five. With two in the recipe, three more stand 9, 18 and 27 m along the first
    // trail, or in a row from the middle of the map if there is none.
    for (float along = kApart; spawns.size() < kLeast; along += kApart) {
        spawns.push_back(landscape.trails.empty() ? Pose{AtHeight(recipe.size / 2 + Vec2(along, 0), 0)}
                                                  : landscape.trails.front().PoseAt(along));
    }
    // Both kinds were given height 0 until here, so the terrain must already exist.
    for (Pose& spawn : spawns) spawn.position = landscape.OnGround(XZ(spawn.position));
    return spawns;
}

void WearTrails(const LandscapeRecipe& recipe, const Landscape& landscape) {
    for (size_t i = 0; i < landscape.trails.size(); ++i) {
        auto& wear = landscape.root->AddChild("Wheel tracks").Add<TrailWear>();
        wear.terrain = landscape.terrain;
        wear.trail = landscape.trails[i];
        // `LayOutTrails` adds one trail for each recipe, in order, so one index serves both lists.
        wear.layer = recipe.trails[i].layer;
    }
}

}  // namespace

const Trail& Landscape::TrailNamed(std::string_view name) const {
    const auto found = std::ranges::find(trails, name, &Trail::name);
    if (found == trails.end()) throw std::runtime_error(fmt::format("there is no trail named \"{}\"", name));
    return *found;
}

Landscape BuildLandscape(const LandscapeRecipe& recipe) {
    Site site(recipe);
    LayOutTrails(site);
    RaiseLand(site);
    CarveWater(site);
    LevelClearings(site);
    CutTrails(site);
    const std::shared_ptr<Heightfield> data = ToHeightfield(site);
    PaintGround(site, *data);

    // The mud comes from the site's copy of the recipe, because `LayOutTrails` adds the bogs there
    // and not to `recipe`.
    Landscape landscape{.root = Node::Create("Landscape"), .mud = site.recipe.mud, .trails = site.trails};
    Node& ground = landscape.root->AddChild("Terrain");
    landscape.terrain = ground.Add<Terrain>([&](Terrain& terrain) { terrain.data = data; });
    landscape.spawns = Spawns(recipe, landscape);
    landscape.waterMaterial = WaterMaterial(recipe.waterLook);
    landscape.water = FillWater(site, landscape.waterMaterial, *landscape.root);
    // Must come before `Dress` and `Plant`, which are given the site with these circles already
    // marked.
    for (const Pose& spawn : landscape.spawns) site.KeepClear(XZ(spawn.position), 3);
    Dress(site, *landscape.terrain, landscape.root->AddChild("Dressing"));
    Plant(site, *data);
    WearTrails(recipe, landscape);
    Enclose(site, *landscape.root);
    ground.Add<TerrainCollider>().Set(data);
    Lighting::Current() = recipe.light;
    return landscape;
}

TexturePtr PhotographLandscape(const LandscapeRecipe& recipe, const View& view) {
    // Read before building, since `BuildLandscape` replaces the current light.
    const Lighting before = Lighting::Current();
    const Landscape landscape = BuildLandscape(recipe);
    View placed = view;
    placed.pose = landscape.spawns.front() * view.pose;
    const TexturePtr picture = Snapshot::OfScene(placed);
    Snapshot::Develop(*picture);
    landscape.root->DestroyNow();
    Lighting::Current() = before;
    return picture;
}
