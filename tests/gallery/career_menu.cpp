/*
 * Photographs the career menu from the first visit through showroom, levels, windows and coin
 * games, and checks the layout after each picture. Saved preferences are written before the menu
 * scene loads, since they decide what it shows; a test then opens the menu as a newcomer or as a
 * regular and walks through it by tapping. The waits between taps give animations and loading time
 * to finish.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "support/player.h"

namespace {

class CareerMenuGallery : public testing::Test {
protected:
    /// The first look opens the window that the menu's pictures need.
    void Open() {
        player.Look();
        // Enough for the colour bought for 1000 in the showroom test, but not for the premium
        // vehicle, whose purchase has to show the shortage window.
        DatabaseManager::AddCoins(4200);
        Scene::Load(Career::kMenuScene);
        ASSERT_TRUE(player.WaitForScene(Career::kMenuScene));
    }
    void OpenAsRegular() {
        // These marks make the menu treat the player as someone who has been here before, so the
        // first-visit steps stay away. They must be set before the scene loads.
        for (const char* key : {"ImFirstUser", "ImFirstUserAfterGamePlay", "SpinWheelTutAterGamePlay"})
            Prefs::SetInt(key, 1);
        Open();
    }
    // Waits first, so `after` is the age of the screen in the picture, counted from the last
    // action.
    void Shoot(const std::string& name, float after = 0.5f) {
        player.Wait(after);
        player.Screenshot("menu_" + name);
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name;
    }
    void TapAndShoot(const std::string& control, const std::string& name, float after = 0.5f) {
        player.Tap(control);
        Shoot(name, after);
    }

    Player player;
};

TEST_F(CareerMenuGallery, FirstVisit) {
    // Opened without the regular's marks, so the profile window and the other first-time screens
    // appear.
    Open();
    Shoot("profile", 6);
    TapAndShoot("Continue", "main_first");
    TapAndShoot("Play", "showroom_first", 8);
    // Where a mouse that clicked Play comes to rest: on the first card, under its tooltip.
    player.Hover("Ranchhand");
    Shoot("showroom_hover", 0.6f);
    player.Tap("Ranchhand");
    TapAndShoot("Select", "modes");
    TapAndShoot("Jungle", "levels_first", 7);
}

TEST_F(CareerMenuGallery, Showroom) {
    // Progress is saved before the menu opens, so the level screen at the end has unlocked levels
    // to show.
    DatabaseManager::SetModeLevelsUnlocked(3, 6);
    Prefs::SetInt("Mode3unlock", 1);
    OpenAsRegular();
    Shoot("drive_out", 1.8f);
    // The waits add up: this picture comes about 5.8 s after the menu opened, when the drive-out
    // seen at 1.8 s is over.
    Shoot("main", 4);
    player.Tap("Play");
    player.Wait(7);
    player.Tap("Premium");
    TapAndShoot("Juggernaut", "showroom_premium", 1.5f);
    TapAndShoot("Buy", "showroom_shortage");
    player.Tap("Close");
    TapAndShoot("ATVs", "showroom_atv", 1.5f);
    player.Tap("Crawlers");
    TapAndShoot("Lagoon", "showroom_paint", 1.5f);
    TapAndShoot("Unlock colour", "showroom_paint_offer");
    player.Tap("Pay 1000");
    player.Tap("Select");
    player.Wait(7);
    TapAndShoot("Desert", "levels", 7);
}

TEST_F(CareerMenuGallery, OtherShapesOfScreen) {
    OpenAsRegular();
    // The size set last stays, so the next tap is made on the 1680x720 screen. Names carry the
    // size, as in menu_main_1024x768.
    const auto shootBoth = [&](const std::string& name) {
        player.Wait(7);
        for (const Int2& size : {Int2(1024, 768), Int2(1680, 720)}) {
            Screen::SetSize(size);
            Shoot(fmt::format("{}_{}x{}", name, size.x, size.y));
        }
    };
    shootBoth("main");
    // Spelling out std::pair for the first entry is enough: the list takes its type from it, and
    // the bare braces follow.
    for (const auto& [control, name] : {std::pair("Play", "showroom"), {"Select", "modes"}, {"Rock Park", "levels"}}) {
        player.Tap(control);
        shootBoth(name);
    }
}

TEST_F(CareerMenuGallery, Windows) {
    // Puts the daily reward partway through its run, and has to be saved before the menu reads it.
    Prefs::SetInt("RewardDay", 2);
    OpenAsRegular();
    player.Wait(6);
    for (const auto& [button, name] :
         {std::pair("Settings", "settings"), {"Quit", "quit"}, {"Bonus", "bonus"}, {"Coins", "coins"}}) {
        TapAndShoot(button, name);
        // Closes the window just shot; otherwise it would cover the button that the next round
        // taps.
        player.Press(KeyCode::Escape);
    }
    player.Tap("Settings");
    TapAndShoot("Privacy", "privacy");
    player.Press(KeyCode::Escape);
    player.Tap("Done");
    TapAndShoot("Daily", "daily");
    TapAndShoot("Claim", "daily_prize");
}

TEST_F(CareerMenuGallery, CoinGames) {
    OpenAsRegular();
    player.Wait(6);
    TapAndShoot("Wheel", "wheel");
    // The long wait lets the wheel come to rest, so the picture shows the prize and Take prize can
    // be tapped.
    TapAndShoot("Spin", "wheel_prize", 9);
    player.Tap("Take prize");
    player.Tap("Back");
    TapAndShoot("Slots", "slots");
    TapAndShoot("Pull", "slots_spinning");
    // Adds to the half second of the previous shot, so this is about 7 s after the pull, with the
    // reels at rest.
    Shoot("slots_prize", 6.5f);
}

}  // namespace
