// The first minutes of the game, from the splash screen to the second level, by taps, keys and the gamepad alone.
#include <gmock/gmock.h>

#include "content/career/levels/course.h"
#include "content/start_up/start_up.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "support/level_driver.h"

namespace {

// Each control is waited for before it is tapped, so the list has to follow the order in which the
// screens offer them.
void TapThrough(Player& player, std::initializer_list<const char*> controls) {
    for (const char* control : controls) TapWhenReady(player, control);
}

void LearnThePedals(Player& player, const M_GameManager& level) {
    player.Wait(2);
    EXPECT_TRUE(player.Sees("Hold the tall pedal"));
    // Two seconds of play have gone by and the whole LevelTime is still left: the clock must not
    // run while the first prompt is unanswered.
    EXPECT_EQ(level.timeLeft, level.levelinfo->LevelTime);
    EXPECT_FALSE(player.CanTap("Brake"));
    EXPECT_FALSE(player.CanTap("Steer left"));

    // The pedal that answers the first prompt drives on, and the brake is taught on the move, where it stops.
    const Vec3 start = level.PlayerCar->Position();
    // W stays down through the wait, so the second prompt has to come while the car is moving. The
    // time scale of 1 then shows that the prompt does not pause the game.
    player.Hold(KeyCode::W);
    ASSERT_TRUE(player.WaitFor([&] { return player.Sees("Brake and steer"); }, 6));
    EXPECT_GT(level.playerCarController->Speed, 10);
    EXPECT_EQ(Time::Scale(), 1);
    player.Release(KeyCode::W);
    player.Hold(KeyCode::S);
    EXPECT_TRUE(player.WaitFor([&] { return level.playerCarController->Speed < 1; }, 4));
    player.Release(KeyCode::S);
    EXPECT_FALSE(player.Sees("Brake and steer"));
    // Speed is negative in reverse, so a car rolling backwards would pass the wait for less than 1
    // as well. The way covered, projected on the car's heading, tells the two apart: 5 m ahead
    // gives 5, 5 m back gives -5.
    EXPECT_GT(Dot(level.PlayerCar->Position() - start, level.PlayerCar->Forward()), 2) << "it backed past the start";
    player.Press(KeyCode::W, 2);
    EXPECT_GT(level.playerCarController->Speed, 10);
}

Rect PlaceOnScreen(const Node& node) {
    return node.Require<ui::Element>().ScreenRect();
}

/// A card shown on the move leaves the guide arrow, the chevrons at the screen's edges and the trail ahead in view.
void ExpectTheWayInView(const M_GameManager& level, const Node& card) {
    CarUIControl& hud = *CarUIControl::Instance;
    const std::vector<Ref<Node>> arrows{Ref(hud.CheckpointArrow->node), hud.LeftSideArrow, hud.RightSideArrow};
    // Each of them shows only at times, and stands where it always does.
    const bool race = hud.InRaceUI->ActiveSelf();
    // The parent is switched on before the arrows are measured, and each arrow is switched on only
    // for its own check. Both then return to the state they were found in, since the same drive
    // goes on afterwards.
    hud.InRaceUI->SetActive(true);
    const Rect cover = PlaceOnScreen(card);
    for (const Ref<Node>& arrow : arrows) {
        const bool shown = arrow->ActiveSelf();
        arrow->SetActive(true);
        EXPECT_FALSE(cover.Overlaps(PlaceOnScreen(*arrow))) << arrow->name;
        arrow->SetActive(shown);
    }
    hud.InRaceUI->SetActive(race);
    const Course& course = TheCourse();
    const float along = course.DistanceAlong(level.PlayerCar->Position());
    constexpr float kLookAhead = 80;  // Metres.
    // Samples the course at 5, 10 and so on up to 80 m beyond the car, sixteen points in all. A
    // point counts only with a positive z, because one behind the camera has no true place in the
    // picture.
    for (float ahead = 5; ahead <= kLookAhead; ahead += 5) {
        const Vec3 pixel = Camera::Main()->WorldToScreen(course.At(along + ahead).position);
        EXPECT_FALSE(pixel.z > 0 && cover.Contains(Vec2(pixel))) << "the trail " << ahead << " m ahead";
    }
}

// Takes the car along the course in two legs, each ended by a condition: first when the reset
// point is no longer the level's start, then when the gear card appears. The car must already be
// moving freely, as LearnThePedals leaves it.
void LearnTheTrail(Player& player, const M_GameManager& level) {
    EXPECT_TRUE(player.Sees("Follow the coins"));
    player.Wait(6.5f);
    EXPECT_FALSE(player.Sees("Follow the coins")) << "read, it clears the way ahead";
    DriveCourse(player, [&] { return level.resetPosition != level.levelinfo->LevelStartPoint; });
    EXPECT_FALSE(player.Sees("Follow the coins"));
    EXPECT_FALSE(player.CanTap("Range"));

    DriveCourse(player, [&] { return level.GearTut->ActiveSelf(); });
    EXPECT_TRUE(player.Sees("Press G for low range"));
    player.Wait(0.5f);
    ExpectTheWayInView(level, *level.GearTut);
    // The camera button is out of reach while the gear card is up and comes back once G has
    // dismissed it, as the last check here confirms.
    EXPECT_FALSE(player.CanTap("Camera"));
    player.Press(KeyCode::G);
    EXPECT_TRUE(level.playerCarController->LowGear);
    EXPECT_FALSE(level.GearTut->ActiveSelf());
    EXPECT_TRUE(player.CanTap("Camera"));
}

TEST(NewPlayer, LearnsToDriveWinsAndGoesOnToTheSecondLevel) {
    Player player(kSplashScene);
    TapThrough(player, {"Accept", "Continue", "Play", "Ranchhand", "Select", "Jungle", "Start", "OK"});
    // A Ref and not a plain reference, because the manager goes away with its scene. The test
    // later expects this to have become false, which proves that the tutorial was really left.
    const Ref<M_GameManager> tutorial = M_GameManager::instance;
    LearnThePedals(player, *tutorial);
    LearnTheTrail(player, *tutorial);
    DriveCourse(player);

    // Read before Collect is tapped, so that the reward can be checked as a difference. With 1200
    // coins here and a prize of 500, the second level must start with 6700.
    const int coins = DatabaseManager::GetCoins();
    const int prize = tutorial->levelinfo->LevelPrice;
    EXPECT_GT(coins, 1000);
    TapThrough(player, {"Collect"});
    WaitToTap(player, "Next");
    // The place is looked up once, as the button may be gone after the first tap. The second tap
    // and Enter imitate an impatient player, and must neither skip a level nor pay the prize
    // twice: currentLevel has to be 1 and the sum exact.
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
    // The same sum as before the restart, so the reward was saved and is not paid again.
    EXPECT_EQ(DatabaseManager::GetCoins(), coins + 5000 + prize);
}

}  // namespace
