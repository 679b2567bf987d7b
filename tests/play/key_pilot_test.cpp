// A player on the keyboard, with the default camera, and no second try.
#include <gmock/gmock.h>

#include "game/career/level/car_triggers.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "support/level_driver.h"

TEST(OnKeys, ThePilotWinsTheTutorialOnItsFirstTryWithTimeToSpare) {
    Player player;
    const M_GameManager& level = StartLevel(player, 1, 0);
    DriveLevelOnKeys(player);
    EXPECT_TRUE(level.PlayerCar->Require<M_CarController>().isParked);
    EXPECT_FALSE(level.failpanel->ActiveSelf());
    EXPECT_GT(level.timeLeft, 0.15f * float(level.levelinfo->LevelTime));
}
