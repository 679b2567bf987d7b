/*
 * Checks how a machine is graded, what a quality level changes in the scene, and how frame rate
 * displays and screenshots follow the pictures really drawn. Screen, machine and time settings are
 * shared by the whole process, so tests set what they depend on before they look at the result.
 */
#include "game/foundation/quality.h"
#include "game/career/level/graphics_quality.h"

#include <gtest/gtest.h>

#include "engine/heightfield/terrain.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "game/foundation/frame_rate.h"
#include "game/foundation/screenshot.h"
#include "support/player.h"

TEST(Quality, GradesAMachineByTheFirstNeedItFails) {
    // Neighbouring cases straddle a limit: with the rest equal, a width of 1279 gives level 2 and
    // 1280 gives level 3. A strong second figure cannot make up for a weak first one, as 1023 with
    // 8192 gives 0.
    const std::pair<Screen::Machine, int> cases[] = {
        {{1023, 8192, {3840, 2160}}, 0}, {{2048, 128, {3840, 2160}}, 1},  {{2048, 256, {320, 240}}, 2},
        {{3072, 512, {1279, 720}}, 2},   {{3072, 512, {1280, 720}}, 3},   {{16384, 4096, {1920, 1080}}, 4},
        {{4096, 2048, {2560, 1440}}, 4}, {{8192, 2048, {2560, 1440}}, 5},
    };
    // ThisMachine returns a reference that can be written to, so the real values are kept and put
    // back for later tests.
    const Screen::Machine real = Screen::ThisMachine();
    for (const auto& [machine, level] : cases) {
        Screen::ThisMachine() = machine;
        EXPECT_EQ(GraphicsQualityManager::DetectDeviceGraphicsQuality(), level) << machine.memoryMegabytes;
    }
    Screen::ThisMachine() = real;
}

TEST(Quality, ALevelSetsTheViewAndTheGroundAndAnUnknownOneNothing) {
    Player player;
    const auto& camera = Node::Create("Camera").Add<Camera>();
    const auto& ground = Node::Create("Ground").Add<Terrain>();
    const auto& quality = Node::Create("Quality").Add<GraphicsQualityManager>();
    quality.ApplyGraphicsQuality(2);
    // Level 6 is unknown and must leave the values of level 2 standing.
    quality.ApplyGraphicsQuality(6);
    EXPECT_EQ(camera.farClip, 200);
    EXPECT_EQ(ground.treeDistance, 65);
    EXPECT_EQ(ground.detailObjectDensity, 0.35f);

    Screen::SetQuality(4);
    Node::Create("Optimizer").Add<QualityOptimizer>();
    player.Frames(1);
    EXPECT_EQ(camera.farClip, 450);
}

TEST(Quality, AWideScreenIsHalvedOnceHoweverOftenItIsSetUp) {
    Player player;
    Node& setup = Node::Create("Setup").Add<SetupGame>().node;
    for (const auto& [width, scale] : {std::pair(3840, 0.5f), {3840, 0.5f}, {1920, 0.5f}, {1919, 1}}) {
        Screen::SetSize({width, 1080});
        // Switching the node off and on runs the setup again. The repeated 3840 must stay at 0.5
        // rather than fall to 0.25.
        setup.SetActive(false);
        setup.SetActive(true);
        EXPECT_EQ(Screen::RenderScale(), scale) << width;
    }
}

TEST(FrameRate, DisplaysCountDrawnPicturesEvenWhilePaused) {
    Player player;
    const auto label = [] { return Ref(Node::Create("Label").Add<ui::Text>()); };
    const Ref<ui::Text> plain = label(), detailed = label(), smoothed = label();
    plain->node.Add<FPSCS>().FPSText = plain;
    detailed->node.Add<FPSDisplay>();
    smoothed->node.Add<showFPS>().fpsText = smoothed;
    Time::SetScale(0);
    for (int picture = 0; picture < 100; ++picture) {
        // One picture takes 0.08 seconds, which is 12.5 per second. The five player frames that
        // follow must not be counted, and a time scale of 0 must not stop the displays.
        Screen::CountDrawnFrame(0.08f);
        player.Frames(5);
    }
    EXPECT_EQ(plain->text, ":FPS = 12.50");
    EXPECT_EQ(detailed->text, "12.50 FPS (80.0 ms)");
    EXPECT_EQ(smoothed->text, "13");
}

TEST(ScreenshotWithAlpha, SavesWhatTheCameraSees) {
    Player player;
    auto& tool = Node::Create("Camera").Add<Camera>().node.Add<ScreenshotWithAlpha>();
    tool.screenshotName = player.DataFolder() / "art";
    player.Look();
    tool.SaveScreenshotToFile();
    EXPECT_TRUE(std::filesystem::exists(player.DataFolder() / "art.png"));
}
