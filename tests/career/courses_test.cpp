// Every level can be won in the starting truck, by driving alone.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/career/levels/course.h"
#include "engine/ui/ui.h"
#include "game/career/level/car_triggers.h"
#include "game/career/level/catalogue.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "game/vehicle/car_controller.h"
#include "support/level_driver.h"

namespace {

/// In degrees. Obstacles that stand too close together leave a cliff between their level stretches.
float SteepestGrade(const Course& course) {
    constexpr float kStep = 4;  // Metres.
    float rise = 0;
    // Stretches of four metres begin at every metre and overlap, so a short bump is judged by its
    // rise over four metres. A rise of 2 metres gives 26.6 degrees, and the limit of 30 is reached
    // at about 2.3.
    for (float along = 0; along < course.plan->Finish(); along += 1)
        rise = std::max(rise, std::abs(course.At(along + kStep).position.y - course.At(along).position.y));
    return std::atan(rise / kStep) * kRadToDeg;
}

// The parameters are the career mode and the level's index within it, both counted from zero.
class EveryLevel : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryLevel, IsWonByTheAutopilotWithTimeToSpare) {
    const auto [mode, index] = GetParam();
    Player player;
    M_GameManager& level = StartLevel(player, mode, index);
    // Tutorial levels open with messages that have to be tapped away before the drive.
    if (Career::IsTutorial(mode, index)) {
        player.Tap("Go");
        TapWhenReady(player, "Got it");
    }
    const int coinsBefore = DatabaseManager::GetCoins();
    int frames = 0;
    float leastFuel = 1;
    bool fell = false;
    DriveCourse(player, [&] {
        ++frames;
        leastFuel = std::min(leastFuel, level.FuelFillerBar->fillAmount);
        // Once set, this stays set, even if the respawn is over by the next frame. Returning it
        // lets the drive end at the first fall.
        fell |= level.isBeingRespawn;
        return fell;
    });

    const Course& course = TheCourse();
    const float health = level.playerCarController->CarHealth;
    // Turns the money gained into a number of coins, at 25 each.
    const int coins = (DatabaseManager::GetCoins() - coinsBefore) / 25;
    // Printed before the checks, so the figures are there even when an assertion ends the test.
    // Sixty frames count as a second.
    fmt::print("{} {}: {:.0f}% of {:.0f} m in {} s of {}, health {:.0f}, least fuel {:.2f}, {} coins\n",
               Career::PlaceOf(mode), index + 1,
               100 * course.DistanceAlong(level.PlayerCar->Position()) / course.plan->route.Length(),
               course.plan->route.Length(), frames / 60, level.levelinfo->LevelTime, health, leastFuel, coins);
    EXPECT_LT(SteepestGrade(course), 30);
    ASSERT_FALSE(fell);
    ASSERT_TRUE(level.PlayerCar->Require<M_CarController>().isParked);
    EXPECT_FALSE(level.failpanel->ActiveSelf());
    // On a level of 100 seconds, more than 15 must be left.
    EXPECT_GT(level.timeLeft, 0.15f * float(level.levelinfo->LevelTime));
    EXPECT_GT(health, 60);
    EXPECT_GT(coins, 20);
}

// Pairs every mode with every level index, which makes each level a test of its own.
INSTANTIATE_TEST_SUITE_P(Career, EveryLevel,
                         testing::Combine(testing::Range(0, Career::kModes),
                                          testing::Range(0, Career::kLevelsPerMode)));

}  // namespace
