// What happens in a level: its clock, pickups, hazards, offers and outcomes.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "career/menu_visit.h"
#include "content/activities/signs.h"
#include "content/career/levels/course.h"
#include "content/career/levels/props.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/career/level/car_triggers.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "game/career/level/scripting.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "game/garage/fleet.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/services/remote_switches.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "support/adverts.h"
#include "support/level_driver.h"

namespace {

class LevelRules : public testing::Test {
protected:
    // The static instance is read afresh on each call, so after a scene change this gives the new
    // level's manager. A test that needs the old one has to hold a Ref to it.
    static M_GameManager& Level() { return *M_GameManager::instance; }
    static CustomVP::CarController& Car() { return *Level().playerCarController; }
    static int Coins() { return DatabaseManager::GetCoins(); }

    /// Puts a prop where the vehicle stands.
    void Touch(const char* prop) {
        Instantiate(prop, Pose{Car().node.Position() + kDown * 0.5f});
        // Three frames let the contact be noticed. The level clock runs on meanwhile, which the
        // stopwatch test subtracts again.
        player.Frames(3);
    }
    void WaitForNextScene() {
        // The Ref turns false once the old manager is destroyed, so the wait ends when the old
        // level is gone, not merely when another scene has been asked for. A failed ASSERT here
        // leaves only this helper, and the test goes on.
        const Ref<M_GameManager> left = Level();
        ASSERT_TRUE(player.WaitFor([&] { return !left; }, 30));
        player.Frames(2);
    }
    /// With the card that follows every failure.
    void ExpectOneFailure(const std::string& reason) {
        // The advert after the failure is watched first. If the failure were raised again on later
        // frames, another advert would come up within the twelve seconds below.
        ASSERT_TRUE(WatchAdvert(player));
        EXPECT_TRUE(player.Sees(reason));
        EXPECT_FALSE(player.WaitFor(AdvertOnScreen, 12));
        EXPECT_TRUE(player.CanTap("Try again"));
    }

    Player player;
};

// The seconds are rounded before they are split into minutes: 59.6 becomes 60 and shows as 01:00,
// not 00:60. Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2, and 119.5 gives
// 120.
TEST(LevelClock, RoundsHalvesToEvenAndCarries) {
    const std::pair<float, const char*> rows[] = {{125, "02:05"},  {59.6f, "01:00"}, {119.5f, "02:00"},
                                                  {0.5f, "00:00"}, {1.5f, "00:02"},  {2.5f, "00:02"}};
    for (const auto& [seconds, text] : rows) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

TEST_F(LevelRules, ObjectiveHoldsTheClockAndTheControls) {
    OpenLevel(player, 2, 9);
    player.Wait(5.5f);
    EXPECT_FALSE(player.CanTap("OK"));
    EXPECT_TRUE(player.Sees(Level().levelinfo->ObjectiveText));
    // Compared exactly, because not even one frame may be taken off the clock while the objective
    // is open.
    EXPECT_EQ(Level().timeLeft, Level().levelinfo->LevelTime);
    EXPECT_FALSE(Car().vehicleIsActive);
    EXPECT_TRUE(Car().LowGear);
    // Opening index 9 of mode 2 is enough to store the unlock of mode 3. The check stands before
    // any driving, so no win is involved.
    EXPECT_EQ(Prefs::GetInt("Mode3unlock"), 1);

    CloseObjective(player);
    player.Wait(2);
    EXPECT_NEAR(Level().timeLeft, float(Level().levelinfo->LevelTime) - 2, 0.1f);
    EXPECT_TRUE(Car().vehicleIsActive);
    EXPECT_EQ(Camera::Main()->node.name, "Main Camera");
    EXPECT_GE(Camera::Main()->farClip, 100);
}

TEST_F(LevelRules, PickupsCountOnceEach) {
    StartLevel(player, 1, 6);
    const int coins = Coins();
    Touch(props::kCoin);
    // The vehicle stays at the coin for three frames, yet one coin's 25 is added, not 75.
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(Level().coinsTextGameplay->text, std::to_string(coins + 25));

    const float time = Level().timeLeft;
    Touch(props::kStopwatch);
    // The bonus is 5 seconds, less the three frames that Touch lets pass.
    EXPECT_NEAR(Level().timeLeft, time + 5 - 3 * Time::kFrame, 0.01f);

    // The level has to begin with less than a fifth of the gauge. Otherwise the warning and the
    // refill below would prove nothing.
    ASSERT_LT(Level().FuelFillerBar->fillAmount, 0.2f);
    EXPECT_TRUE(player.Sees("Low fuel"));
    Touch(props::kFuelCan);
    player.Wait(7);
    EXPECT_GT(Level().FuelFillerBar->fillAmount, 0.98f);
    EXPECT_EQ(Level().FuelCounterText->text, "1");
    EXPECT_FALSE(player.Sees("Low fuel"));
}

TEST_F(LevelRules, ThreeBarrelsBringOneRefillAndTheNextEndsTheLevel) {
    StartLevel(player, 1, 1);
    // From 65 to 30 a barrel takes 35. The same loss again would give -5, but the health stops at
    // 0.
    for (const float health : {65, 30, 0}) {
        Touch(props::kBarrel);
        EXPECT_EQ(Car().CarHealth, health);
        // The limit is inclusive: no fire at 65, fire at 30 and at 0.
        EXPECT_EQ(Level().PlayerCar->Require<M_CarController>().fire->Playing(), health <= 30);
    }
    EXPECT_EQ(Time::Scale(), 0);
    // One coin short of the price. The refusal must leave the health at 0 and the offer open,
    // since the same button is tapped again below.
    Prefs::SetInt("Coins", 1199);
    TapWhenReady(player, "Repair to 25% for 1200");
    EXPECT_TRUE(player.Sees("not have enough"));
    EXPECT_EQ(Car().CarHealth, 0);

    Prefs::SetInt("Coins", 1200);
    player.Tap("Repair to 25% for 1200");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Car().CarHealth, 25);
    player.Wait(1);
    // The repaired 25 is less than the 35 a barrel takes, so one more touch wrecks the vehicle.
    // This time the failure must come at once, without a second repair offer.
    Touch(props::kBarrel);
    ExpectOneFailure("wrecked");

    player.Tap("Try again");
    WaitForNextScene();
    CloseObjective(player);
    // The single refill belongs to one attempt: after a restart the third barrel brings the offer
    // again.
    for (int i = 0; i < 3; ++i) Touch(props::kBarrel);
    TapWhenReady(player, "Repair to 60%");
    ASSERT_TRUE(WatchAdvert(player));
    EXPECT_EQ(Car().CarHealth, 60);
    // The fire is looked at one frame after the repair. At 60 the health is above the limit of 30,
    // so it has to be out.
    player.Frames(1);
    EXPECT_FALSE(Level().PlayerCar->Require<M_CarController>().fire->Playing());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelRules, RunningOutOfTimeFailsOnce) {
    // StartLevel hands back the level's manager, so the clock can be cut short in the same
    // statement.
    StartLevel(player, 1, 1).timeLeft = 2;
    ASSERT_TRUE(player.WaitFor([] { return Level().isGameOver; }));
    // The level ends with half a second left, which is where ClockText already shows 00:00.
    EXPECT_NEAR(Level().timeLeft, 0.5f, 0.02f);
    ExpectOneFailure("out of time");
}

TEST_F(LevelRules, RunningOutOfFuelFailsOnce) {
    // Leaves a hundredth of the gauge, so that the drive ends for want of fuel before it can reach
    // the finish.
    StartLevel(player, 1, 1).FuelFillerBar->fillAmount = 0.01f;
    DriveCourse(player);
    ExpectOneFailure("out of fuel");
}

TEST_F(LevelRules, AFallReturnsToTheLastCheckpoint) {
    StartLevel(player, 1, 2);
    const Obstacle bridge = TheCourse().plan->obstacles.front();
    // Stops the drive 20 m short of the obstacle. The checkpoint lies 30 to 60 m short of it, so
    // it has been passed by then and is the one a fall returns to.
    DriveCourse(player, [&] { return TheCourse().DistanceAlong(Car().node.Position()) > bridge.From() - 20; });
    const Vec3 checkpoint = Level().resetPosition->Position();
    EXPECT_NEAR(TheCourse().DistanceAlong(checkpoint), bridge.From() - 45, 15);

    // Six metres to the side of the obstacle's middle there is nothing to carry the vehicle, and
    // it drops.
    SkipTo(player, bridge.at, 6);
    ASSERT_TRUE(player.WaitFor([&] { return player.Sees("Back to the last checkpoint"); }));
    // Gives the respawn time to finish. The position is compared and the controls are tried only
    // afterwards.
    player.Wait(2.6f);
    EXPECT_LT(Distance(Car().node.Position(), checkpoint), 1.5f);
    EXPECT_TRUE(player.CanTap("Throttle"));
}

TEST_F(LevelRules, OffTheTrailOrFacingBackAnArrowPointsToTheTrailAheadButNotPastTheNextCheckpoint) {
    StartLevel(player, 0, 0);
    const Course& course = TheCourse();
    const CarUIControl& hud = *CarUIControl::Instance;
    const float checkpoint = course.DistanceAlong(course.checkpoints.at(0)->Position());
    struct Case {
        float along, right, turn;
        bool shown;
        float aim;  ///< Along the trail, where the arrow points.
    };
    // The arrow aims 20 m ahead, so from 200 it points at 220, whether the vehicle is 14 m off the
    // trail or turned right round on it. Eight metres before the checkpoint that would be 12 m
    // past it, so the aim stops at the checkpoint. Three metres to the side still counts as on the
    // trail.
    for (const Case& place : {Case{200, 0, 0, false},
                              {200, 14, 0, true, 220},
                              {200, 0, 180, true, 220},
                              {checkpoint - 8, -14, 0, true, checkpoint},
                              {250, 3, 0, false}}) {
        SCOPED_TRACE(fmt::format("{:.0f} m along, {:.0f} m to the right", place.along, place.right));
        SkipTo(player, place.along, place.right);
        // The turn is added to the trail's own direction at that place, so 0 faces the way on and
        // 180 faces back, however the trail bends.
        Car().node.SetRotation(course.At(place.along).rotation * Euler(0, place.turn, 0));
        player.Frames(3);
        EXPECT_EQ(hud.CheckpointArrow->node.ActiveInHierarchy(), place.shown);
        if (!place.shown) continue;
        ASSERT_TRUE(hud.CurrentCheckpoint);
        const Vec3 aim = hud.CurrentCheckpoint->Position();
        EXPECT_NEAR(course.DistanceAlong(aim), place.aim, 2.5f);
        // Heights are dropped on both sides. What counts is that the aim lies on the middle of the
        // trail, not at the same offset as the vehicle.
        EXPECT_LT(Distance(Flat(aim), Flat(course.At(course.DistanceAlong(aim)).position)), 0.5f) << "off the trail";
    }
}

TEST_F(LevelRules, ARespawnSetsATumblingVehicleDownUprightAtTheCheckpointFacingTheWayOn) {
    // Rolling over, and spinning round in the air as after a jump taken askew.
    for (const Vec3 spin : {kForward * 8.0f, kUp * 4.0f}) {
        SCOPED_TRACE(fmt::format("spin {} {} {}", spin.x, spin.y, spin.z));
        StartLevel(player, 1, 1);
        player.Wait(1);
        Car().m_Rigidbody->velocity = kUp * 6.0f;
        // The spin is given along the vehicle's own axes and turned into world axes here, so
        // forward means rolling whichever way the vehicle faces.
        Car().m_Rigidbody->angularVelocity = Car().node.Rotation() * spin;
        Level().ResetCarImidiate();
        player.Wait(2.5f);
        EXPECT_LT(Distance(Car().node.Position(), Level().resetPosition->Position()), 1.5f);
        // A value of 0.9 allows a lean of about 26 degrees, enough for a vehicle still settling on
        // its springs but not for one on its side.
        EXPECT_GT(Dot(Car().node.Up(), kUp), 0.9f);
        EXPECT_LT(Angle(Flat(Car().node.Forward()), Flat(Level().resetPosition->Forward())), 10);
    }
}

TEST_F(LevelRules, HomeTakesTheVehicleBackToTheStartBeforeTheFirstCheckpointEvenInTheTutorial) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        StartLevel(player, 1, level);
        player.Wait(1);
        // No checkpoint has been reached yet, so the place to return to is the start. It is noted
        // after a second, when the vehicle has come to rest.
        const Vec3 start = Car().node.Position();
        SkipTo(player, 60);
        player.Press(KeyCode::Home);
        player.Frames(2);
        EXPECT_TRUE(player.Sees("Back to the last checkpoint"));
        player.Wait(2.6f);
        EXPECT_LT(Distance(Car().node.Position(), start), 1.5f);
    }
}

TEST_F(LevelRules, TheRespawnKeyDoesNothingOnceTheLevelHasEnded) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        StartLevel(player, 1, 1);
        player.Wait(1);
        // Ends the level by calling the manager directly, so that both outcomes are tested from
        // the same standing start.
        won ? Level().levelwin() : Level().levelFail();
        player.Frames(2);
        // Moves the respawn point 20 m ahead. A respawn that still worked would then shift the
        // vehicle far beyond the metre allowed below; with the point left near the vehicle it
        // could pass unnoticed.
        Level().resetPosition->SetPosition(Car().node.Position() + Car().node.Forward() * 20.0f);
        const Vec3 at = Car().node.Position();
        // Whether the driving panel is shown may differ between a win and a loss, so its state is
        // noted and only a change counts as an error.
        const bool controls = Level().gameplayPanel->ActiveSelf();
        player.Press(KeyCode::M);
        player.Wait(2.6f);
        EXPECT_LT(Distance(Car().node.Position(), at), 1);
        EXPECT_EQ(Level().gameplayPanel->ActiveSelf(), controls);
    }
}

TEST_F(LevelRules, BoostTakesAwayDragForTenSeconds) {
    StartLevel(player, 2, 0);
    player.Wait(1);
    // Without drag to begin with, the checks for its absence and return would prove nothing.
    ASSERT_GT(Car().m_Rigidbody->drag, 0);
    Touch(props::kBoost);
    EXPECT_EQ(Time::Scale(), 0);
    TapWhenReady(player, "Take it");
    ASSERT_TRUE(WatchAdvert(player));
    player.Frames(1);
    // Drag must stay away for 9.5 seconds and be back within one more, which places the end of the
    // boost between 9.5 and 10.5 seconds.
    EXPECT_FALSE(player.WaitFor([] { return Car().m_Rigidbody->drag > 0; }, 9.5f));
    EXPECT_TRUE(player.WaitFor([] { return Car().m_Rigidbody->drag > 0; }, 1));
}

TEST_F(LevelRules, MagnetPullsInCoinsWithinTwelveMetres) {
    // With this switch on, the advert follows the touch directly. The boost test and the other
    // magnet test have to tap "Take it" first.
    RemoteSwitches::Activate({{RemoteSwitches::kPickupAdvert, true}});
    StartLevel(player, 1, 1);
    // The two coins stand half a metre inside and outside the twelve metres, and straight
    // overhead, where the vehicle cannot drive into them.
    const Node& near = Instantiate(props::kCoin, Pose{Car().node.Position() + kUp * 11.5f});
    const Node& far = Instantiate(props::kCoin, Pose{Car().node.Position() + kUp * 12.5f});
    const int coins = Coins();
    Touch(props::kMagnet);
    // The coin within reach is still there before the advert has been watched, so the magnet does
    // not work until it is paid for.
    EXPECT_TRUE(near.ActiveSelf());
    ASSERT_TRUE(WatchAdvert(player));
    player.Wait(2);
    EXPECT_FALSE(near.ActiveSelf());
    EXPECT_TRUE(far.ActiveSelf());
    EXPECT_EQ(Coins(), coins + 25);
}

TEST_F(LevelRules, OnlyTheFirstWayOnPaysForAWin) {
    StartLevel(player, 0, 0);
    WinQuickly(player);
    TapWhenReady(player, "Skip");
    const int coins = Coins();
    const int prize = Level().levelinfo->LevelPrice;
    TapWhenReady(player, "Double it");
    ASSERT_TRUE(WatchAdvert(player));
    // Doubling has already settled the win. The three other ways on are now called directly, as a
    // hasty player might set them off, and none may pay or move the level on again.
    Level().Next();
    Level().EarnedXreward();
    Level().IncrementLevelOnHomeIfItNeedTo();
    WaitForNextScene();
    // Coins were read before the choice, so the difference is exactly twice the prize: not three
    // times, and not doubled again.
    EXPECT_EQ(Coins(), coins + 2 * prize);
    EXPECT_EQ(Level().currentLevel, 1);
    EXPECT_EQ(Career::Frontier(0), 1);
    EXPECT_EQ(Prefs::GetInt("LevelNo"), 1);
}

TEST_F(LevelRules, OnlyNextBurstsTheCoinsAndLetsGoOfTheMagnet) {
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        // A first win that begins with this counter at 1 gives a vehicle and shows a card for it.
        // Setting it to 0 in each round keeps that card out of the way of the buttons tapped here.
        Prefs::SetInt("NewLevelsCounter", 0);
        // The first round wins the frontier level and so raises the frontier. Asking for it again
        // makes the second round a first win too, not a replay.
        StartLevel(player, 0, Career::Frontier(0));
        Level().is_Magnet = true;
        WinQuickly(player);
        TapWhenReady(player, "Skip");
        TapWhenReady(player, doubled ? "Double it" : "Next");
        if (doubled) ASSERT_TRUE(WatchAdvert(player));
        player.Frames(1);
        const Node& coins = *Level().CoinsAnimation;
        EXPECT_TRUE(coins.ActiveSelf());
        // The coins' node is shown either way, so it is the particles that tell the two ways on
        // apart.
        EXPECT_EQ(coins.GetInChildren<ui::ParticleBurst>()->Playing(), !doubled);
        const Ref<M_GameManager> level = Level();
        player.Wait(2.1f);
        // The magnet flag can be read only while the old level exists, so the level must outlast
        // these 2.1 seconds before the next scene replaces it.
        ASSERT_TRUE(level);
        EXPECT_EQ(level->is_Magnet, doubled);
        WaitForNextScene();
    }
}

TEST_F(LevelRules, HomeAfterAWinPaysAndTheLastLevelLeadsToTheMenu) {
    // Puts the frontier at index 8, so winning that level is a first win and raises it to 9.
    Career::RaiseFrontier(3, 8);
    // Index 8 is left by Home, which must still pay and raise the frontier from 8 to 9. Index 9 is
    // the last level: Next has no further level to open, and the frontier stays at 9.
    for (const auto& [index, button] : {std::pair(8, "Home"), {9, "Next"}}) {
        Prefs::SetInt("NewLevelsCounter", 0);
        StartLevel(player, 3, index);
        WinQuickly(player);
        TapWhenReady(player, "Skip");
        const int expected = Coins() + Level().levelinfo->LevelPrice;
        TapWhenReady(player, button);
        ASSERT_TRUE(player.WaitForScene(Career::kMenuScene)) << button;
        EXPECT_EQ(Coins(), expected) << button;
        EXPECT_EQ(Career::Frontier(3), 9) << button;
    }
}

TEST_F(LevelRules, AFirstWinGivesTheNextUnownedVehicleAndAReplayNothing) {
    Prefs::SetInt("NewLevelsCounter", 1);
    StartLevel(player, 0, 0);
    const FleetEntry& owned = *Level().CarsOnLevelReward.at(0);
    const FleetEntry& gift = *Level().CarsOnLevelReward.at(1);
    // The first vehicle on the reward list is already owned, so the gift has to pass over it to
    // the second.
    Career::GiveVehicle(int(owned.group), owned.index);
    WinQuickly(player);
    EXPECT_FALSE(Level().levelinfo->CutscenCar->Require<CustomVP::CarController>().vehicleIsActive);
    // Checked before the card is answered: the win itself hands the vehicle over, and the card
    // decides only whether it is driven next.
    EXPECT_TRUE(Career::Owns(int(gift.group), gift.index));
    TapWhenReady(player, "Drive it next");
    TapWhenReady(player, "Next");
    WaitForNextScene();
    EXPECT_EQ(Level().PlayerCar->Require<VehicleDataManager>().VehicleID, gift.id);

    StartLevel(player, 0, 0);
    WinQuickly(player);
    // On a replay the completion panel is there straight after the win, with no "Skip" to tap
    // first.
    EXPECT_TRUE(Level().CompletePanel->ActiveSelf());
    // The counter went from 1 to 2 with the first win. A replay that counted would have made it 3.
    EXPECT_EQ(Prefs::GetInt("NewLevelsCounter"), 2);
}

TEST_F(LevelRules, TheGaugesAndCountersGrowFaintWhileTheFinishOrACheckpointStandsBehindThem) {
    StartLevel(player, 3, 0);
    const Camera& camera = *Camera::Main();
    const std::vector<signs::Beam*> marks = signs::Beam::All();
    ASSERT_GE(marks.size(), 2) << "the finish and a checkpoint";
    // Each mark but one out of sight behind the camera, and that one a few metres off, behind a place on the screen.
    const auto place = [&](signs::Beam& shown, Vec2 pixel) {
        for (signs::Beam* mark : marks) mark->node.SetPosition(camera.node.Position() - camera.node.Forward() * 200.0f);
        shown.across = 0;  // So near, the edges of a banner would stand elsewhere on the screen.
        const float middle = (shown.from + shown.to) / 2;
        // The ray fixes where the middle of the beam has to be, 6 m from the camera, while the
        // node is its foot. For a beam from 0 to 4 the middle is 2, so the node goes 2 m below
        // that point.
        shown.node.SetPosition(camera.ScreenToRay(pixel).At(6) - kUp * middle);
        player.Wait(0.5f);
    };
    const auto shade = [](const ui::Text& text) {
        (void)text.element.ScreenRect();
        return text.element.placed.alpha;
    };
    const Rect screen{{}, Vec2(camera.PixelSize())};
    for (signs::Beam* mark : {marks.front(), marks.back()}) {
        for (const ui::Text* part : {&*CarUIControl::Instance->SpeedText, &*Level().LevelNumberInGameplay}) {
            // With the mark at the centre of the screen, clear of both texts, full strength is
            // expected. This shows that the fading depends on the place and is also undone.
            place(*mark, screen.Center());
            EXPECT_EQ(shade(*part), 1);
            place(*mark, part->element.ScreenRect().Center());
            EXPECT_NEAR(shade(*part), 0.3f, 0.01f) << part->text << " over " << mark->node.Parent()->name;
        }
    }
}

TEST_F(LevelRules, HomeFromAFailedOrLeftLevelBringsNoPrizeWheel) {
    StartLevel(player, 0, 0).timeLeft = 1;
    ASSERT_TRUE(WatchAdvert(player));
    TapWhenReady(player, "Home");
    ASSERT_TRUE(player.WaitForScene(Career::kMenuScene));
    // A wheel that opened a moment after the menu would be missed without this second.
    player.Wait(1);
    EXPECT_FALSE(MainMenu::Instance->SpinWheel->ActiveSelf());

    StartLevel(player, 1, 0);
    player.Press(KeyCode::Escape);
    TapWhenReady(player, "Home");
    ASSERT_TRUE(player.WaitForScene(Career::kMenuScene));
    player.Wait(1);
    EXPECT_FALSE(MainMenu::Instance->SpinWheel->ActiveSelf());
    EXPECT_TRUE(player.CanTap("Play"));
}

TEST_F(LevelRules, AVehicleWonAndPassedOverShowsNoLockInTheShowroom) {
    Prefs::SetInt("NewLevelsCounter", 1);
    StartLevel(player, 0, 0);
    const FleetEntry& gift = *Level().CarsOnLevelReward.at(0);
    WinQuickly(player);
    TapWhenReady(player, "Later");
    TapWhenReady(player, "Home");
    ASSERT_TRUE(player.WaitForScene(Career::kMenuScene));
    // Going home after a win does bring the prize wheel, unlike after a failed or abandoned level.
    // It has to be closed before the menu can be used.
    WaitToTap(player, "Spin");
    player.Press(KeyCode::Escape);
    TapWhenReady(player, "Play");
    WaitToTap(player, gift.name);
    EXPECT_FALSE(CardLocked(int(gift.group), gift.index));
    // The neighbour's lock shows that the win opened a single card, and that the lock is drawn at
    // all.
    EXPECT_TRUE(CardLocked(int(gift.group), gift.index + 1));
}

TEST_F(LevelRules, PauseHoldsTheClockAndTheSteeringChoiceLasts) {
    StartLevel(player, 0, 0);
    player.Tap("Change controls");
    EXPECT_FALSE(player.CanTap("Steer left"));
    player.Press(KeyCode::Escape);
    const float time = Level().timeLeft;
    // The tip has to come and go while the level is paused, since neither may let the clock run
    // on. The time is compared exactly for the same reason.
    ASSERT_TRUE(player.WaitFor(TipBesideOnScreen));
    ASSERT_TRUE(player.WaitFor(std::not_fn(TipBesideOnScreen)));
    player.Wait(1);
    EXPECT_EQ(Level().timeLeft, time);
    TapWhenReady(player, "Restart");
    WaitForNextScene();
    CloseObjective(player);
    // The restart built a new scene, so the choice can only have come from what was stored.
    EXPECT_TRUE(player.CanTap("Steering wheel"));
    EXPECT_FALSE(player.CanTap("Steer left"));
}

TEST_F(LevelRules, AManualGearboxGetsTheShifterAndChangesUp) {
    // Of the first two vehicles of type 0, index 0 shifts by itself and index 1 by hand, so the
    // shifter is checked both absent and present.
    for (const int vehicle : {0, 1}) {
        DatabaseManager::SetVehicleType(0);
        DatabaseManager::SetCurrentVehicle(vehicle);
        StartLevel(player, 1, 1);
        const bool manual = Car().transmissionType == CustomVP::TransmissionType::Manual;
        EXPECT_EQ(manual, vehicle == 1) << Career::Vehicle().name;
        EXPECT_EQ(player.CanTap("Shift up"), manual) << Career::Vehicle().name;
        if (!manual) continue;
        player.Press(KeyCode::W, 2);
        player.Press(KeyCode::X);
        player.Frames(2);
        EXPECT_EQ(Level().playerEngine->Gear, 1);
    }
}

TEST_F(LevelRules, APauseEndedAtOnceBringsNoAdvertOverTheDriving) {
    StartLevel(player, 0, 0);
    player.Press(KeyCode::Escape);
    player.Frames(3);
    player.Press(KeyCode::Escape);
    // Long enough for a tip or advert set off by the short pause to turn up late over the driving.
    player.Wait(1);
    EXPECT_FALSE(AdvertOnScreen() || TipBesideOnScreen());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelRules, ThePausesTipLeavesThePauseToBeWorkedAndConfirmResumesButDoesNotCloseACardThatPays) {
    StartLevel(player, 0, 0);
    player.Press(KeyCode::Escape);
    ASSERT_TRUE(player.WaitFor(TipBesideOnScreen));
    EXPECT_FALSE(AdvertOnScreen());
    EXPECT_TRUE(player.CanTap("Resume"));
    // Enter stands for Resume here: it must close both the tip and the pause and set time going
    // again.
    player.Press(KeyCode::Enter);
    player.Frames(2);
    EXPECT_FALSE(TipBesideOnScreen() || Level().pausePanel->ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);

    Touch(props::kMagnet);
    TapWhenReady(player, "Take it");
    ASSERT_TRUE(player.WaitFor(AdvertOnScreen));
    // The same key during an advert that pays must not cut it short, or the magnet would be lost.
    player.Press(KeyCode::Enter);
    ASSERT_TRUE(WatchAdvert(player));
    EXPECT_TRUE(Level().is_Magnet);
}

TEST_F(LevelRules, TypewriterTypesWhilePausedButItsButtonWaitsForGameTime) {
    Node& label = Node::Create("Label");
    Node& button = Node::Create("Button");
    button.SetActive(false);
    label.Add<ui::Text>().text = "Go on";
    auto& typewriter = label.Add<PauseAnimation>();
    typewriter.textComponent = label.Require<ui::Text>();
    typewriter.OkButton = button;
    int endings = 0;
    typewriter.OnTextEndEvent.Add([&] { ++endings; });
    Time::SetScale(0);
    // Player time goes on although game time stands still. After 0.17 seconds two of the five
    // characters are out.
    player.Wait(0.17f);
    EXPECT_EQ(typewriter.textComponent->text, "Go");
    player.Wait(5);
    // The text was complete long before the five seconds were over, so an ending reported on every
    // frame would show up as a count above 1.
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(button.ActiveSelf());
    Time::SetScale(1);
    // The five seconds spent at scale 0 did not count towards the button. Its delay, at most 4.1
    // seconds, begins to pass only now.
    player.Wait(4.1f);
    EXPECT_TRUE(button.ActiveSelf());
}

}  // namespace
