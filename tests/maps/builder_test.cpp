/*
 * Checks that map text becomes the same world each time, survives an upload and a download, and
 * can be played, refused or cancelled in the community map scene. The first tests use MapBench to
 * run a LevelBuilder directly and compare digests, step names or the map it holds. The later ones
 * go through the scene itself with a simulated player, reading what is on the screen and driving
 * the car. Much of it rests on SampleMapText, so a change to that text touches the digest, the
 * route driven and the edited line in the refusal test.
 */
#include <gmock/gmock.h>

#include "content/maps/maps.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/editor/player_route.h"
#include "game/editor/prop.h"
#include "game/foundation/game_state.h"
#include "game/garage/vehicle_loader.h"
#include "game/ground/surface_manager.h"
#include "protocol/secrets.h"
#include "support/autopilot.h"
#include "support/local_server.h"
#include "support/map_bench.h"

using namespace testing;
using namespace LevelEditorTools;

namespace {

// If this fails, every stored map has changed. Mend the code, not the digest.
TEST(MapBuilder, TheSampleMapHasItsDigest) {
    constexpr const char* kDigest = "c969d5a541922a0e869a964fb2c4b4d6";
    MapBench bench;
    ASSERT_TRUE(bench.Build(SampleMapText()));
    EXPECT_EQ(bench.Digest(), kDigest);

    // Nothing that came before has a say.
    ASSERT_TRUE(bench.Build(LevelData{.settings = {.seed = 9, .terrainSize = 900, .mainTextureID = 2}}.Serialize()));
    // The map built in between differs in seed, size and main texture, so a value left over from
    // it would change the second digest.
    ASSERT_TRUE(bench.Build(SampleMapText()));
    EXPECT_EQ(bench.Digest(), kDigest);
    for (const ExtraObject* object : ExtraObjectsParent().GetAllInChildren<ExtraObject>())
        EXPECT_THAT(object->ID, Not(AnyOf(3, 17)));
}

// The sample map does not draw on every picture.
TEST(MapBuilder, ThePicturesThatShapeMapsHaveTheirDigest) {
    Player player;
    const auto resources = editorResources();
    std::string bytes;
    for (const auto* list : {&resources->terrainGenerationStamps, &resources->stampTextures,
                             &resources->mudStampTextures, &resources->pathPatterns}) {
        for (const TexturePtr& picture : *list) {
            const Grid<Color32>& pixels = picture->pixels;
            // Only red and alpha enter the digest; a change to green or blue alone would go
            // unnoticed. The order of the lists and of the pictures in them counts as well.
            for (const Color32& pixel : pixels.Values()) bytes += {char(pixel.r), char(pixel.a)};
            // The first row has to be black in red for every picture, and the other three edges
            // too, except for path patterns. One index serves both directions, which presumes
            // square pictures.
            for (int i = 0, last = pixels.Size().x - 1; i <= last; ++i) {
                ASSERT_EQ(pixels(i, 0).r, 0);
                if (list != &resources->pathPatterns) {
                    // The red values are widened to int before they are added, so the sum cannot
                    // wrap and is 0 only if each of the three is.
                    ASSERT_EQ(pixels(i, last).r + pixels(0, i).r + pixels(last, i).r, 0);
                }
            }
        }
    }
    EXPECT_EQ(protocol::Md5(bytes), "41fdaf63361a9e8b3124489f3fa87a71");
}

TEST(MapBuilder, ReportsEachStepInAFrameOfItsOwn) {
    MapBench bench;
    LevelData map;
    // The progress moves in steps of 5%, which is two of these 40 stamps, and runs from 0% to 95%.
    map.stamps.assign(40, {.stampAction = ModAction::Smoothing});
    map.stamps.push_back({.stampAction = ModAction::Painting});
    // Only two of the three paths count as "other", hence the counter out of 2; the remaining one
    // belongs to the height step.
    map.paths = {{.pathAction = ModAction::Painting}, {}, {.pathAction = ModAction::Smoothing}};
    bench.builder->OnLevelDownloaded(map.Serialize());
    std::vector<std::string> seen;
    // Notes the status before each frame, so a step that began and ended within one frame would be
    // missing from the list. The limit of 100 ends the loop if the build never finishes.
    for (; !bench.builder->Status().empty() && seen.size() < 100; bench.player.Frames(1))
        seen.push_back(bench.builder->Status());
    // Drops neighbouring repeats only: a step lasting several frames is listed once, but one that
    // came back later would show again.
    seen.erase(std::ranges::unique(seen).begin(), seen.end());
    EXPECT_THAT(
        text::Join(seen, ","),
        AllOf(HasSubstr("Pouring water,Planting trees,Placing rocks,Placing cliffs,Applying textures,Applying height "
                        "stamps,Applying smooth stamps,Applying smooth stamps (0%),Applying smooth stamps (5%),"),
              EndsWith("(95%),Applying texture stamps,Applying trees/props stamps,Applying height paths,Applying other "
                       "paths (0/2),Applying other paths (1/2),Placing props,Placing routes,Finalizing map")));
}

TEST(MapBuilder, UploadsWhatStandsUnderOneIdAndNothingThatCouldNotBeOpened) {
    LocalServer server;
    MapBench bench;
    ASSERT_TRUE(bench.Build(SampleMapText()));
    std::string id;
    const auto upload = [&](const LevelData& map) {
        // Stays empty until one of the callbacks runs. If neither does, the wait fails and the
        // comparison below gives false, so a silent upload never counts as sent.
        std::optional<bool> sent;
        bench.builder->UploadLevel(
            map, id, [&] { sent = true; }, [&] { sent = false; });
        EXPECT_TRUE(bench.player.WaitOnline([&] { return sent.has_value(); }));
        return sent == true;
    };
    const LevelData original = bench.builder->map;
    LevelData map = original;
    // A route with a single checkpoint does not stop the upload, but it is left out: the text that
    // comes back at the end equals the sample, which lacks it.
    map.routes.push_back({"Too short", "aaaaaaaaaa", {{1, 2, 3}}});
    ASSERT_TRUE(upload(map));
    const std::string firstId = id;
    // The first upload fills in the id, and the second, given that id, has to keep it.
    ASSERT_TRUE(upload(map));
    EXPECT_EQ(id, firstId);
    // The refused map must not replace the stored one either, since the download below uses the
    // same id and expects the sample.
    map.stamps[0].stampTextureID = 77;
    EXPECT_FALSE(upload(map));

    // Emptied so that whatever is compared below can only have come from the server.
    bench.builder->map = {};
    bench.builder->DownloadLevel(id);
    ASSERT_TRUE(bench.player.WaitOnline([&] { return bench.builder->Status().empty(); }));
    LevelData downloaded = bench.builder->map;
    // Checks that the map came back under the player's name, and in the same step restores the
    // sample's author so that the whole texts can be compared.
    EXPECT_EQ(std::exchange(downloaded.author, original.author), GameState::playerName());
    // A joint's corners go through the prop's space and back, and may differ in their last digit.
    ASSERT_EQ(downloaded.props.size(), original.props.size());
    for (size_t i = 0; i < original.props.size(); ++i) {
        for (size_t joint = 0; joint < original.props[i].corners.size(); ++joint)
            EXPECT_LT(Distance(downloaded.props[i].corners.at(joint)[0], original.props[i].corners[joint][0]), 0.001f);
        // Having passed within a thousandth, the corners are replaced by the originals, which
        // leaves the text comparison exact for everything else.
        downloaded.props[i].corners = original.props[i].corners;
    }
    EXPECT_EQ(downloaded.Serialize(), SampleMapText());

    server.Stop();
    EXPECT_FALSE(upload(original));
}

TEST(CommunityMap, IsDrivenFromASpawnPointOverItsRoadsIntoItsMud) {
    LocalServer server;
    Player player;
    ASSERT_TRUE(PlayCommunityMap(player, SampleMapText()));
    const Node& car = *VehicleLoader::Instance->playerVehicle;
    // The spawn point under the car has been switched off, so the match needs both the inactive
    // state and the short distance.
    EXPECT_THAT(GetSpawnPoints(), Contains(Truly([&](const Node* spawn) {
                    return !spawn->ActiveSelf() && Distance(spawn->Position(), car.Position()) < 2;
                })));
    EXPECT_FALSE(player.CanTap("Cancel"));
    EXPECT_EQ(PropsParent().GetInChildren<Prop>(), nullptr);
    EXPECT_THAT(SurfaceManager::Instance->WaterMeshes, SizeIs(1));

    // A straight line along x = 250 with growing z, so the car's z alone tells how far it has
    // come. The surface is read at three places on the way and once more past 258, in the mud.
    Autopilot pilot(player, {{250, 0, 192}, {250, 0, 205}, {250, 0, 235}, {250, 0, 262}});
    const auto surface = [] {
        const SurfaceMaterial* under = SurfaceManager::Instance->SurfaceMaterialUnderCar;
        return under ? under->name : "";
    };
    for (const float z : {204, 210, 222}) {
        ASSERT_TRUE(pilot.DriveUntil([&] { return car.Position().z > z; }, 20));
        EXPECT_EQ(surface(), "Hard") << z;
    }
    ASSERT_TRUE(pilot.DriveUntil([&] { return car.Position().z > 258; }, 20));
    EXPECT_EQ(surface(), "Mud");
    EXPECT_EQ(pilot.TimesStuck(), 0);
}

TEST(CommunityMap, WithoutASoundMapItSaysWhyAndCancelLeaves) {
    LocalServer server;
    // Starts in the map scene with no map chosen, which must lead back to the menu by itself.
    Player player(kCommunityMapScene);
    EXPECT_TRUE(player.WaitForScene("Menu"));

    // Works for any text on the screen, not only for errors: "Planting trees" below is a build
    // step, and the Cancel tap then interrupts a sound map.
    const auto refuses = [&](const char* reason) {
        EXPECT_TRUE(player.WaitOnline([&] { return player.Sees(reason); })) << reason;
        player.Tap("Cancel");
        EXPECT_TRUE(player.WaitForScene("Menu"));
    };
    OpenCommunityMap(player, text::Replace(SampleMapText(), "\n18|285", "\n999|285"));
    refuses("a prop is unknown");
    OpenCommunityMap(player, LevelData{.mapName = "Empty"}.Serialize());
    refuses("no spawn point");
    OpenCommunityMap(player, SampleMapText());
    refuses("Planting trees");
    // Sets the id by hand instead of uploading, so that the server has no such map.
    GameState::mapToDownload = "NoSuchMapp";
    Scene::Load(kCommunityMapScene);
    refuses("could not be downloaded");
}

TEST(CommunityMap, CanBeCancelledInTheMiddleOfALongStep) {
    TerrainPath zigzag{.pathWidth = 100, .pathStrength = 1};
    // The points alternate between 0 and 500 on every axis, so each segment runs the full
    // diagonal. With the largest allowed number of points and paths, the height step is long
    // enough to be caught midway.
    for (int i = 0; i < LevelData::kMaxPathPoints; ++i) zigzag.pathPositions.push_back(Vec3(i % 2 * 500));
    LevelData map;
    map.paths.assign(LevelData::kMaxPaths, zigzag);
    LocalServer server;
    Player player;
    OpenCommunityMap(player, map.Serialize());
    ASSERT_TRUE(player.WaitOnline([&] { return player.Sees("Applying height paths"); }));
    // Two frames later the same step is still showing, so its work is spread over frames and the
    // Cancel tap can be handled before it ends.
    player.Frames(2);
    EXPECT_TRUE(player.Sees("Applying height paths"));
    player.Tap("Cancel");
    EXPECT_TRUE(player.WaitForScene("Menu"));
}

}  // namespace
