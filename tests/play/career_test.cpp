// The first minutes of the game, from the splash screen to the second level, by taps, keys and the gamepad alone.
#include <gmock/gmock.h>

#include "content/start_up/start_up.h"
#include "engine/scene/time.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "game/vehicle/car_controller.h"
#include "support/level_driver.h"

namespace {

void TapThrough(Player& player, std::initializer_list<const char*> controls) {
    for (const char* control : controls) TapWhenReady(player, control);
}

void LearnThePedals(Player& player, const M_GameManager& level) {
    player.Wait(2);
    EXPECT_TRUE(player.Sees("Hold the tall pedal"));
    EXPECT_EQ(level.timeLeft, level.levelinfo->LevelTime);
    EXPECT_FALSE(player.CanTap("Brake"));
    EXPECT_FALSE(player.CanTap("Steer left"));

    // The pedal that answers the first prompt drives on, and the brake is taught on the move, where it stops.
    const Vec3 start = level.PlayerCar->Position();
    player.Hold(KeyCode::W);
    ASSERT_TRUE(player.WaitFor([&] { return player.Sees("Brake and steer"); }, 6));
    EXPECT_GT(level.playerCarController->Speed, 10);
    EXPECT_EQ(Time::Scale(), 1);
    player.Release(KeyCode::W);
    player.Hold(KeyCode::S);
    EXPECT_TRUE(player.WaitFor([&] { return level.playerCarController->Speed < 1; }, 4));
    player.Release(KeyCode::S);
    EXPECT_FALSE(player.Sees("Brake and steer"));
    EXPECT_GT(Dot(level.PlayerCar->Position() - start, level.PlayerCar->Forward()), 2) << "it backed past the start";
    player.Press(KeyCode::W, 2);
    EXPECT_GT(level.playerCarController->Speed, 10);
}

void LearnTheTrail(Player& player, const M_GameManager& level) {
    EXPECT_TRUE(player.Sees("Follow the coins"));
    player.Wait(6.5f);
    EXPECT_FALSE(player.Sees("Follow the coins")) << "read, it clears the way ahead";
    DriveCourse(player, [&] { return level.resetPosition != level.levelinfo->LevelStartPoint; });
    EXPECT_FALSE(player.Sees("Follow the coins"));
    EXPECT_FALSE(player.CanTap("Range"));

    DriveCourse(player, [&] { return level.GearTut->ActiveSelf(); });
    EXPECT_FALSE(player.CanTap("Camera"));
    player.Press(KeyCode::G);
    EXPECT_TRUE(level.playerCarController->LowGear);
    EXPECT_FALSE(level.GearTut->ActiveSelf());
    EXPECT_TRUE(player.CanTap("Camera"));
}

TEST(NewPlayer, LearnsToDriveWinsAndGoesOnToTheSecondLevel) {
    Player player(kSplashScene);
    TapThrough(player, {"Accept", "Continue", "Play", "Ranchhand", "Select", "Jungle", "Start", "OK"});
    const Ref<M_GameManager> tutorial = M_GameManager::instance;
    LearnThePedals(player, *tutorial);
    LearnTheTrail(player, *tutorial);
    DriveCourse(player);

    const int coins = DatabaseManager::GetCoins();
    const int prize = tutorial->levelinfo->LevelPrice;
    EXPECT_GT(coins, 1000);
    TapThrough(player, {"Collect"});
    WaitToTap(player, "Next");
    const Vec2 next = player.PlaceOf("Next");
    player.TapAt(next);
    player.TapAt(next);
    player.Press(KeyCode::Enter);

    TapThrough(player, {"OK"});
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(DatabaseManager::GetCoins(), coins + 5000 + prize);
    EXPECT_EQ(M_GameManager::instance->currentLevel, 1);
    for (const char* control : {"Brake", "Steer left", "Range", "Winch"})
        EXPECT_TRUE(player.CanTap(control)) << control;

    // Home from the pause menu, and back the next day: the second level is still open.
    player.Press(KeyCode::Escape);
    TapThrough(player, {"Home"});
    ASSERT_TRUE(player.WaitForScene(Career::kMenuScene));
    player.Restart(kSplashScene);
    EXPECT_EQ(Career::Frontier(1), 1);
    EXPECT_EQ(DatabaseManager::GetCoins(), coins + 5000 + prize);
}

}  // namespace
