/*
 * Photographs maps built from settings or from map text, and gathers the props' pictures on one
 * sheet. The generated maps, the sheet and the map with an open route run on a MapBench, with
 * Shoot placing the camera for the views of the ground. The community map takes the player's way
 * instead, through a local server: it is opened, built, spawned into and driven.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/snapshot.h"
#include "game/editor/player_route.h"
#include "game/editor/prop.h"
#include "support/autopilot.h"
#include "support/local_server.h"
#include "support/map_bench.h"

namespace {

using namespace LevelEditorTools;

void Shoot(MapBench& bench, Vec3 eye, Vec3 target, const std::string& name) {
    // Uses the main camera where the scene has one, and creates a camera only where it has none.
    Camera& camera = Camera::Main() ? *Camera::Main() : Node::Create("Camera").Add<Camera>();
    camera.node.SetPosition(eye);
    camera.node.LookAt(target);
    bench.player.Frames(3);
    bench.player.Screenshot(name);
}

TEST(Gallery, GeneratedMaps) {
    // The seed also names the pictures, so two maps with the same seed would share file names. Its
    // parity picks the side that the ground view looks to.
    const MapSettings maps[] = {
        {.seed = 1, .terrainSize = 500, .bumpsStrength = 0.7f, .usedExtraObjects = {{{0, 0.6f}, {1, 0.4f}}}},
        {.seed = 22,
         .terrainSize = 700,
         .bumpsStrength = 1,
         .treesDensity = 0.2f,
         .mainTextureID = 1,
         .usedExtraObjects = {{{2, 0.8f}, {0, 0.5f}}}},
        {.seed = 333,
         .terrainSize = 600,
         .bumpsStrength = 0.9f,
         .waterEnabled = true,
         .frozenWater = true,
         .waterHeight = 0.52f,
         .mainTextureID = 2},
        {.seed = 4444,
         .terrainSize = 300,
         .bumpsStrength = 0.6f,
         .flatCenter = true,
         .treesDensity = 0.3f,
         .treesByEdgesOnly = true,
         .usedExtraObjects = {{{3, 1}}}},
        {.seed = 55,
         .terrainSize = 1000,
         .bumpsStrength = 0.8f,
         .treesDensity = 1,
         .waterEnabled = true,
         .waterHeight = 0.51f,
         .usedExtraObjects = {{{0, 1}}}},
        {.seed = 606,
         .terrainSize = 450,
         .bumpsStrength = 0.5f,
         .treesDensity = 0.1f,
         .waterEnabled = true,
         .waterHeight = 0.515f,
         .mainTextureID = 1}};
    MapBench bench;
    for (const MapSettings& map : maps) {
        // Build takes map text, so the settings are serialized first, and the test stops if the
        // map can't be built.
        ASSERT_TRUE(bench.Build(LevelData{.settings = map}.Serialize()));
        const Terrain& terrain = *bench.Ground().terrain;
        const std::string name = "map_" + std::to_string(map.seed);
        const Vec3 middle = terrain.OnGround(Vec3(map.terrainSize / 2));
        // The offset grows with the map to keep the framing alike: 225 up and 350 back for a size
        // of 500.
        Shoot(bench, middle + Vec3(0, 0.45f, -0.7f) * map.terrainSize, middle, name + "_above");
        Vec3 eye = terrain.OnGround(Vec3(0.3f, 0, 0.25f) * map.terrainSize);
        // The water height is a fraction of 500, so 0.52 puts the surface at 260. The eye goes 16
        // above the ground or the water, whichever is higher, and so is never under water.
        eye.y = std::max(eye.y, map.waterEnabled ? 500 * map.waterHeight : 0) + 16;
        Shoot(bench, eye, eye + Vec3(map.seed % 2 ? 1 : -1, -0.25f, 0.8f), name + "_ground");
        eye = terrain.OnGround(Vec3(map.terrainSize - 14, 0, map.terrainSize / 2)) + kUp * 3.0f;
        // Only the last map gets a view along its edge. The address comparison works because the
        // loop takes each map by reference; a copy would never match.
        if (&map == std::end(maps) - 1) Shoot(bench, eye, eye + Vec3(0.6f, -0.1f, 1), name + "_side");
    }
}

TEST(Gallery, MapProps) {
    constexpr int kColumns = 7;
    MapBench bench;
    const auto& props = editorResources()->propsDictionary;
    bench.Flat();
    // The number of rows is rounded up: 15 props in 7 columns need 3 rows, the last one partly
    // filled.
    Texture sheet(Int2(kColumns, (props.size() + kColumns - 1) / kColumns) * 256, Color::Hex(0x2a2d33));
    bench.player.Look();
    for (int i = 0; i < std::ssize(props); ++i) {
        Texture& picture = *props[i].propImage;
        ASSERT_TRUE(Snapshot::Develop(picture));
        ForEachCell(picture.pixels.Area(), [&](int x, int y) {
            // Rows are subtracted from the sheet's height to put the first props at the top. On a
            // sheet 768 high, the prop with index 8 fills x and y from 256 up. A picture larger
            // than 256 a side would spill into other cells.
            Color32& pixel = sheet.pixels(i % kColumns * 256 + x, sheet.Size().y - (i / kColumns + 1) * 256 + y);
            const Color over = picture.pixels(x, y);
            // The picture is blended by its own alpha, but with its colour made opaque, so that
            // see-through parts show the backing and don't make the sheet transparent.
            pixel = Lerp(Color(pixel), over.WithAlpha(1), over.a);
        });
    }
    sheet.SavePng(ShotFile("map_props"));
}

TEST(Gallery, MapBeingEdited) {
    MapBench bench;
    ASSERT_TRUE(bench.Build(SampleMapText()));
    // The sample map must have at least one route and four props for these lookups.
    RoutesParent().Child(0).Require<PlayerRoute>().UnBakeRoute();
    PropsParent().Child(3).Require<Prop>().Highlight(true);
    Shoot(bench, {236, 266, 172}, {250, 250, 225}, "map_edited");
}

TEST(Gallery, CommunityMap) {
    LocalServer server;
    Player player;
    OpenCommunityMap(player, SampleMapText());
    // The picture has to be taken while this stage of building is still on screen, before the map
    // is played.
    ASSERT_TRUE(player.WaitOnline([&] { return player.Sees("Planting trees"); }));
    EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty());
    player.Screenshot("map_building");
    ASSERT_TRUE(PlayCommunityMap(player, SampleMapText()));
    player.Screenshot("map_spawn");
    Autopilot pilot(player, {{250, 0, 192}, {250, 0, 206}});
    ASSERT_TRUE(pilot.Drive(20));
    player.Screenshot("map_driven");
}

}  // namespace
