/*
 * Builds landscapes from recipes, either the authored ones or a blank place with a few lines of
 * YAML read over it, and checks the result as a driver would meet it: slopes, obstacles, water,
 * ground layers and walls. Trails are walked metre by metre through the same helper for authored
 * and made-up levels. Tests that query colliders let the player run a few frames after building.
 * The last test looks at the textures of the ground layers instead of at a landscape.
 */
#include "content/world/landscape.h"

#include <gmock/gmock.h>

#include "content/world/scenery.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "engine/storage/yaml.h"
#include "support/player.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string LayerAt(const Landscape& landscape, Vec3 point) {
    const Heightfield& data = *landscape.terrain->data;
    return data.Layers().at(data.MainLayerAt(XZ(point))).name;
}

/// A place with a level's text read over it.
LandscapeRecipe Level(const std::string& text) {
    // Starts from the jungle recipe through Untouched() and sets a size of 256 with 257 samples,
    // one for each metre and one to close the edge. The text is read last, so it can override all
    // of that.
    LandscapeRecipe recipe = LandscapeRecipe::Load("jungle").Untouched();
    recipe.size = 256;
    recipe.resolution = 257;
    Read(Yaml::Parse(text, "level.yaml"), recipe);
    return recipe;
}

/// What stands within `radius` of a point, apart from the ground.
std::string Obstacle(Vec3 point, float radius) {
    // Skips the terrain's own collider, because the spheres asked about reach into the ground: a
    // trail 8 wide is tested with a radius of 4 around a point only 1 above it.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(point, radius)) {
        if (!collider->node.Get<Terrain>()) return collider->node.name;
    }
    return "";
}

void ExpectDrivable(const Landscape& landscape, const Trail& trail, const TrailRecipe& recipe) {
    constexpr float kWheelbase = 3;
    constexpr float kTrack = 2;
    constexpr float kBumps = 9;  ///< Degrees that roughness and whoops may add.
    const auto tilt = [&](const Pose& a, const Pose& b) {
        const Vec3 step = landscape.OnGround(XZ(b.position)) - landscape.OnGround(XZ(a.position));
        // The angle to vertical is 90 on the level, so this gives the steepness in degrees whether
        // the step climbs or falls: 82 and 98 both give 8.
        return std::abs(90 - Angle(step, kUp));
    };
    for (float along = 0; along + kWheelbase < trail.Length(); ++along) {
        SCOPED_TRACE(trail.name + " at " + std::to_string(along));
        // Steepness is taken over a wheelbase, not from point to point, so a recipe limit of 8
        // tolerates up to 17 degrees between the axles.
        ASSERT_LT(tilt(trail.PoseAt(along), trail.PoseAt(along + kWheelbase)), recipe.maxSlope + kBumps);
        // The same measure across the track, where 18 degrees is the most a vehicle may be tipped
        // sideways.
        ASSERT_LT(tilt(trail.PoseAt(along, -kTrack / 2), trail.PoseAt(along, kTrack / 2)), 18);
        ASSERT_EQ(Obstacle(trail.PointAt(along) + kUp, trail.width / 2), "");
        for (const Ref<Node>& water : landscape.water) {
            const Bounds sheet = water->Require<MeshRenderer>().WorldBounds();
            // Water elsewhere on the map says nothing about this point. Where a sheet's box covers
            // it, the trail may lie less than 0.7 below the surface.
            if (!Rect{XZ(sheet.min), XZ(sheet.max)}.Contains(XZ(trail.PointAt(along)))) continue;
            ASSERT_LT(sheet.max.y - trail.PointAt(along).y, 0.7f) << "the ford is too deep";
        }
    }
}

using Authored = testing::TestWithParam<const char*>;

TEST_P(Authored, CanBeDrivenAndNotLeft) {
    Player player;
    const LandscapeRecipe recipe = LandscapeRecipe::Load(GetParam());
    const Landscape landscape = BuildLandscape(recipe);
    player.Frames(3);
    for (size_t i = 0; i < landscape.trails.size(); ++i)
        ExpectDrivable(landscape, landscape.trails[i], recipe.trails[i]);
    for (const MudPatch& mud : landscape.mud) EXPECT_EQ(LayerAt(landscape, AtHeight(mud.at, 0)), recipe.mudLayer);

    EXPECT_GE(landscape.spawns.size(), 5);
    for (const Pose& spawn : landscape.spawns) {
        EXPECT_EQ(Obstacle(spawn.position + kUp, 2.5f), "");
        EXPECT_LT(Angle(landscape.terrain->SampleNormal(spawn.position), kUp), 20);
    }
    for (float heading = 0; heading < 360; heading += 15) {
        // Starts above the middle and looks out level, in 24 directions 15 degrees apart. The
        // range of one full size reaches past the corners, which are only 0.71 of it away.
        const Ray outwards{Vec3(recipe.size / 2, 200, recipe.size / 2), Euler(0, heading, 0) * kForward};
        const auto wall = Physics::Raycast(outwards, recipe.size, kAllLayers);
        // A hit alone is not enough. The wall has to stand over the terrain, or a vehicle could
        // drive off the edge before reaching it.
        EXPECT_TRUE(wall && landscape.terrain->Covers(wall->point)) << heading;
    }
}

INSTANTIATE_TEST_SUITE_P(Landscape, Authored,
                         testing::Values("jungle", "desert", "snow", "rock_park", "Map1NG", "MapDesertNG",
                                         "ProvingGround"),
                         [](const auto& info) { return info.param; });

TEST(Landscape, GradesATrailOverAHillTooSteepForIt) {
    Player player;
    // The hill rises 22 within 40, about 29 degrees on average, against limits of 8 and 12. Both
    // trails pass through its centre at (128, 128), so their gradings also have to agree on one
    // height there.
    const LandscapeRecipe recipe = Level(R"(
        landforms: [{at: [128, 128], radius: 40, height: 22}]
        trails:
          - {name: Over, points: [[60, 120], [196, 136]], maxSlope: 8}
          - {name: Across, points: [[128, 60], [128, 196]], maxSlope: 12})");
    const Landscape landscape = BuildLandscape(recipe);
    player.Frames(3);
    for (const int i : {0, 1}) ExpectDrivable(landscape, landscape.trails[i], recipe.trails[i]);
}

TEST(Landscape, ATrailMeetsItselfWhereItCrosses) {
    Player player;
    // The last leg cuts through the first near (115, 106). If the two passes kept different
    // heights, the step between them would break the slope limits.
    const LandscapeRecipe recipe = Level(R"(
        trails: [{name: Knot, points: [[70, 100], [150, 110], [185, 160], [130, 185], [110, 140], [120, 65]], climb: 14}])");
    const Landscape landscape = BuildLandscape(recipe);
    player.Frames(3);
    ExpectDrivable(landscape, landscape.trails[0], recipe.trails[0]);
}

TEST(Landscape, PutsFeaturesAtTheirDistanceAlongTheTrail) {
    Player player;
    const Landscape landscape = BuildLandscape(Level(R"(
        trails:
          - name: Route
            points: [[60, 60], [196, 196]]
            features:
              - {kind: ford, at: 40}
              - {kind: bog, at: 85, size: 0.4}
              - {kind: gap, at: 125, size: 5}
              - {kind: surface, at: 160, layer: Ice})"));
    const Trail& trail = landscape.TrailNamed("Route");
    // The diagonal of a square of 136 is about 192, so all four features fit on the trail.
    EXPECT_NEAR(trail.Length(), 136 * std::sqrt(2), 0.1f);
    // A point 3 to the side must project back to the same distance along.
    EXPECT_NEAR(trail.DistanceAlong(XZ(trail.PoseAt(71, 3).position)), 71, 0.1f);

    ASSERT_EQ(landscape.water.size(), 1);
    EXPECT_NEAR(landscape.water[0]->Position().y - trail.PointAt(40).y, 0.35f, 0.2f);
    ASSERT_EQ(landscape.mud.size(), 1);
    EXPECT_EQ(landscape.mud[0].depth, 0.4f);
    // The trail keeps its level over a gap while the ground drops by the feature's size, here 5.
    EXPECT_NEAR(trail.PointAt(125).y - landscape.OnGround(XZ(trail.PointAt(125))).y, 5, 0.1f);
    // Seven metres to either side of the gap's middle, the banks have to match in height.
    EXPECT_NEAR(trail.PointAt(118).y, trail.PointAt(132).y, 0.25f) << "a bridge would not meet both banks";
    // At 10 there is no feature, so that entry checks the trail's ordinary layer.
    for (const auto& [along, layer] : {std::pair(10, "Dirt Red"), {40, "Riverbed"}, {85, "Mud Red"}, {160, "Ice"}}) {
        EXPECT_EQ(LayerAt(landscape, trail.PointAt(along)), layer);
    }
}

// A vehicle that runs wide at a bend finds open ground there, not a wall of trunks.
TEST(Landscape, KeepsTreesBackBeyondTheOutsideOfASharpBend) {
    Player player;
    const Landscape landscape = BuildLandscape(Level(R"(
        plants: [{models: [Plants/Broadleaf, Plants/Palm], spacing: 3, cover: 1, trail: [2, 999]}]
        trails: [{name: Corner, points: [[60, 128], [128, 128], [128, 60]], width: 8}])"));
    const Trail& trail = landscape.TrailNamed("Corner");
    const Heightfield& data = *landscape.terrain->data;
    const Vec2 corner{128, 128};
    // Both legs leave the corner towards smaller coordinates, one along each axis, so the outside
    // of the bend lies towards (1, 1).
    const Vec2 outwards = Normalized(Vec2(1, 1));
    // Infinity stands for no tree found. It fails the check on the inside, so a landscape without
    // trees cannot pass.
    float nearestOutside = kInfinity, nearestInside = kInfinity;
    for (const TreeInstance& tree : data.Trees()) {
        // Trees are stored as fractions of the terrain's size: 0.5 on a side of 256 is 128 metres.
        const Vec2 place = XZ(tree.position) * data.Size().x;
        const TreePrototype& kind = data.TreePrototypes().at(tree.prototypeIndex);
        // Only trunks that would stop a vehicle count, and only within 30 metres of the corner.
        if (Distance(place, corner) > 30 || kind.trunkRadius == 0 || kind.brittle) continue;
        // Half the trail's width of 8 is taken off, so a trunk 7 metres from the centre line is 3
        // from the edge.
        const float fromEdge = Distance(place, XZ(trail.PoseAt(trail.DistanceAlong(place)).position)) - 4;
        float& nearest = glm::dot(place - corner, outwards) > 0 ? nearestOutside : nearestInside;
        nearest = std::min(nearest, fromEdge);
    }
    EXPECT_LT(nearestInside, 3) << "trees should still stand close on the inside";
    EXPECT_GT(nearestOutside, 8) << "metres of run-off beyond the trail's edge";
}

// Players in one room each build the map for themselves.
TEST(Landscape, ComesOutTheSameEveryTime) {
    // Player and landscape are created afresh in each call and gone when it returns, so the second
    // build cannot lean on the first. Only copied positions come out.
    const auto build = [] {
        Player player;
        const Landscape landscape = BuildLandscape(LandscapeRecipe::Load("rock_park").Backdrop());
        std::vector<Vec3> places;
        landscape.root->Visit([&](Node& node) { places.push_back(node.Position()); });
        for (const TreeInstance& tree : landscape.terrain->data->Trees()) places.push_back(tree.position);
        return places;
    };
    // Exact equality, order included: a random draw taken at another point of the build would show
    // up here.
    EXPECT_TRUE(build() == build());
}

TEST(Landscape, SaysWhatIsWrongWithARecipe) {
    Player player;
    const std::pair<const char*, const char*> cases[] = {
        {"trails: [{name: Out, points: [[128, 128], [128, 250]]}]", "\"Out\" leaves the landscape"},
        {"trails: [{name: Dot, points: [[128, 128], [128, 128]]}]", "\"Dot\" has no length"},
        {"mud: [{at: [128, 128], radius: 50}]", "level.yaml:1: radius"},
        {"plants: [{models: [Plants/Fir], spacing: 0}]", "level.yaml:1: spacing"},
        {"ground: [{layer: Custard}]", "Custard"},
        {"landmarks: [{model: Landmarks/Castle, at: [128, 128]}]", "Landmarks/Castle"},
    };
    for (const auto& bad : cases) {
        // Reading and building both happen inside the lambda, so a fault may be reported by
        // either.
        EXPECT_THAT([&] { BuildLandscape(Level(bad.first)); }, ThrowsMessage<std::exception>(HasSubstr(bad.second)));
    }
}

TEST(Scenery, EveryGroundLayerTilesWithoutASeam) {
    Player player;
    for (const std::string& name : GroundLayerNames()) {
        const Grid<Color32>& pixels = GroundLayer(name).texture->pixels;
        const int side = pixels.Size().x;
        // The modulo below makes the last entry compare the last column and row with the first,
        // which is the seam between two tiles. Only the green channel is summed.
        std::vector<int> steps(side);  // From each column to the next, and from each row.
        ForEachCell(pixels.Area(), [&](int a, int b) {
            const int next = (a + 1) % side;
            steps[a] += std::abs(pixels(a, b).g - pixels(next, b).g) + std::abs(pixels(b, a).g - pixels(b, next).g);
        });
        // The seam may differ by up to 1.2 times the roughest step inside the texture. The maximum
        // leaves out the last entry, or the seam would be compared with itself.
        EXPECT_LT(steps.back(), 1.2f * *std::max_element(steps.begin(), steps.end() - 1)) << name;
    }
}

}  // namespace
