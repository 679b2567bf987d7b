// Each level at its opening and at its start, every kind of obstacle, and the panels of a level.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "content/career/levels/course.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "game/career/level/catalogue.h"
#include "game/career/level/game_manager.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "game/vehicle/car_controller.h"
#include "support/level_driver.h"

namespace {

void Shoot(Player& player, const std::string& name) {
    player.Screenshot(name);
    EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name;
}

class Levels : public testing::TestWithParam<int> {};

// The parameter is the mode, and one player goes through all its levels in a row. Each level is
// pictured twice: with the objective still open, and again after it is closed.
TEST_P(Levels, OpeningAndStart) {
    Player player;
    for (int level = 0; level < Career::kLevelsPerMode; ++level) {
        const std::string name = fmt::format("level_{}_{:02}", Career::PlaceOf(GetParam()), level + 1);
        OpenLevel(player, GetParam(), level);
        player.Wait(3);
        Shoot(player, name + "_opening");
        CloseObjective(player);
        player.Wait(0.5f);
        Shoot(player, name + "_start");
    }
}

INSTANTIATE_TEST_SUITE_P(Career, Levels, testing::Range(0, Career::kModes));

TEST(Obstacles, EachKindAsItIsFirstMet) {
    Player player;
    std::set<std::string_view> seen;
    // Counts through the first level of every mode, then the second of every mode, and so on. With
    // 3 modes, i = 7 would be mode 1 and level index 2.
    for (int i = 0; i < Career::kModes * Career::kLevelsPerMode; ++i) {
        const int mode = i % Career::kModes;
        const int index = i / Career::kModes;
        std::vector<Obstacle> fresh = LevelPlan(mode, index).obstacles;
        // The insertion fails for a kind met before, even earlier in the same level, so just the
        // first obstacle of each new kind stays. The set holds views of the kinds' names, not of
        // the obstacles, which are gone after each round.
        std::erase_if(fresh, [&](const Obstacle& obstacle) { return !seen.insert(obstacle.kind->name).second; });
        if (fresh.empty() || Career::IsTutorial(mode, index)) continue;
        const M_GameManager& level = StartLevel(player, mode, index);
        for (const Obstacle& obstacle : fresh) {
            // For an obstacle that begins at 120, the vehicle is set down at 70 and driven until
            // it passes 113, so the picture is taken 7 short of it.
            SkipTo(player, obstacle.From() - 50);
            DriveCourse(player,
                        [&] { return TheCourse().DistanceAlong(level.PlayerCar->Position()) > obstacle.From() - 7; });
            player.Screenshot(fmt::format("obstacle_{}", obstacle.kind->name));
        }
    }
}

TEST(LevelEffects, BoostAndFireOnVehiclesOfEachSize) {
    Player player;
    for (int type = 0; type < Career::kVehicleTypes; ++type) {
        DatabaseManager::SetVehicleType(type);
        // The vehicle type is stored before the level starts, and the same number also serves as
        // the mode.
        M_GameManager& level = StartLevel(player, type, 1);
        const auto driveFor = [&](float seconds) {
            // The end time is worked out once, when the condition is made, and not on each check.
            // Otherwise it would move along with the clock and never be reached.
            DriveCourse(player, [end = Time::Now() + seconds] { return Time::Now() > end; });
        };
        level.Set_Nos();
        driveFor(3);
        player.Screenshot(fmt::format("effect_boost_{}", type));
        // The boost's particles go off first, to keep them out of the fire picture.
        level.Nos_Particles->SetActive(false);
        for (int i = 0; i < 2; ++i) level.playerCarController->barrelDmg();
        driveFor(1.5f);
        player.Screenshot(fmt::format("effect_fire_{}", type));
    }
}

TEST(LevelPanels, OfAFirstWin) {
    Player player;
    OpenLevel(player, 1, 0);
    player.Wait(6.2f);
    Shoot(player, "level_objective");
    CloseObjective(player);
    player.Tap("Go");
    WaitToTap(player, "Got it");
    Shoot(player, "level_brake_prompt");
    // The prompt stays open while it is checked at 4:3 as well. The size goes back before the tap,
    // so the later panels are pictured at 1280 by 720.
    Screen::SetSize({1024, 768});
    Shoot(player, "level_brake_prompt_1024x768");
    Screen::SetSize({1280, 720});
    player.Tap("Got it");
    // Drives on until the vehicle has passed a distance along the course. Calls need rising
    // distances, since the condition already holds for a point that lies behind.
    const auto driveTo = [&](float along) {
        DriveCourse(player,
                    [&] { return TheCourse().DistanceAlong(M_GameManager::instance->PlayerCar->Position()) > along; });
    };
    driveTo(90);
    Shoot(player, "level_checkpoint");
    // Both this stop and the one before the finish are derived from the level's plan, so they
    // follow when the course changes.
    driveTo(TheCourse().plan->obstacles.front().From() - 8);
    Shoot(player, "level_gear_prompt");
    driveTo(TheCourse().plan->Finish() - 22);
    Shoot(player, "level_finish");
    DriveCourse(player);
    player.Wait(3);
    Shoot(player, "level_podium");
    WaitToTap(player, "Collect");
    Shoot(player, "level_bonus");
    player.Tap("Collect");
    WaitToTap(player, "Next");
    Shoot(player, "level_complete");
}

TEST(LevelPanels, OfTroubleAndGifts) {
    Player player;
    M_GameManager& level = StartLevel(player, 1, 4);
    // The vehicle starts 14 before the first part of the first obstacle and holds the throttle
    // until its health falls below 70. The picture makes no sense without that damage, hence the
    // assertion.
    SkipTo(player, TheCourse().plan->obstacles.front().PartAt(0) - 14);
    player.Hold(KeyCode::W);
    ASSERT_TRUE(player.WaitFor([&] { return level.playerCarController->CarHealth < 70; }));
    player.Release(KeyCode::W);
    player.Wait(0.2f);
    Shoot(player, "level_barrel");
    // These panels are switched on directly instead of being reached by play. Each goes off again
    // before the next comes on, so the layout check sees one at a time.
    const std::pair<const char*, Node*> panels[] = {{"level_pause", level.pausePanel},
                                                    {"level_boost_offer", level.GP_reward_panel_nos},
                                                    {"level_refill_offer", level.HealthgainPanel},
                                                    {"level_failed", level.failpanel}};
    for (const auto& [name, panel] : panels) {
        panel->SetActive(true);
        Shoot(player, name);
        panel->SetActive(false);
    }
    // The counter has to be stored before the win that is meant to bring up the gift.
    Prefs::SetInt("NewLevelsCounter", 1);
    WinQuickly(player);
    Shoot(player, "level_vehicle_gift");
}

}  // namespace
