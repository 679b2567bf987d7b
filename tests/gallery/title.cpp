/*
 * Photographs what a player meets around the game itself: splash screens, the privacy question, an
 * advert, the loading panel, the settings and the wait for a reward. StartUp goes through the real
 * sequence from the splash scene, so each step relies on the one before. The other tests put their
 * panels on a node of their own.
 */
#include <gtest/gtest.h>

#include "content/screens/loading_panel.h"
#include "content/screens/settings_panel.h"
#include "content/screens/title/title.h"
#include "content/start_up/start_up.h"
#include "engine/render/screen.h"
#include "game/foundation/database_manager.h"
#include "game/services/ads_manager.h"
#include "support/adverts.h"

TEST(Title, StartUp) {
    Player player(kSplashScene);
    player.Wait(3);
    player.Screenshot("title-splash");
    player.Wait(6);
    player.Screenshot("title-second-splash");
    ASSERT_TRUE(player.WaitForScene("Loading"));
    player.Screenshot("title-privacy");
    player.Tap("Accept");
    ASSERT_TRUE(player.WaitFor(AdvertOnScreen));
    player.Wait(1);
    player.Screenshot("title-house-card");
}

TEST(Title, LoadingPanel) {
    Player player;
    DatabaseManager::SetCurrentMode(1);
    SceneLoader& loader = AddLevelLoadingPanel(Node::Create("Menu"));
    loader.sceneName_s = "Loading";
    // The scene's name is filled in before the panel is switched on.
    loader.node.SetActive(true);
    player.Wait(5);
    // One panel is kept through three shapes of window: 16:9, 4:3 and an extra wide one.
    for (const Int2& size : {Int2(1280, 720), Int2(1024, 768), Int2(2560, 1080)}) {
        Screen::SetSize(size);
        player.Screenshot(fmt::format("loading-panel-{}x{}", size.x, size.y));
    }
}

TEST(Title, SettingsAndRewardWait) {
    Player player;
    const kit::Box menu = kit::Canvas(Node::Create("Menu"));
    title::AddBackdrop(menu);
    DatabaseManager::SetMusicVolume(0.6f);
    AddSettingsPanel(menu, nullptr).node.SetActive(true);
    player.Screenshot("settings-panel");
    player.Tap("Done");
    AdsManager::rewardConfirmationStatus = true;
    AdsManager::Instance->ShowRewardedAds();
    player.Screenshot("reward-wait");
}
