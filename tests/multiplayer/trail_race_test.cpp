/*
 * Plays trail races from readiness to payout, first between two remote games and then between a
 * local player and a scripted rival whose network calls the tests send by hand. In the fixture,
 * Meet opens the room and brings in the rival, GetReady makes both sides ready, and StartRace also
 * waits for the start; after that a test drives, or places the vehicle at the gates one by one.
 * Saved money links the tests: it is set to a known purse and read back as a difference, which
 * shows whether the stake was taken, won, lost or returned.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/activities/route.h"
#include "game/activities/trail_race/light_tree.h"
#include "game/activities/trail_race/trail_race_manager.h"
#include "game/foundation/trails.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/player_vehicle.h"
#include "multiplayer/rival.h"
#include "support/autopilot.h"
#include "support/rooms.h"
#include "support/server_process.h"

using namespace std::string_literals;
using enum CallTarget;
using enum TrailRaceManager::TrailRaceState;

namespace {

constexpr int kTheStrip = 3;
// Enough for one bet but not for two: after a loss 300 is left. That is why the test that runs
// several races in a row saves the purse anew before each.
constexpr int kPurse = 800;
constexpr int kBet = 500;

TrailRaceManager& TheRace() {
    return *TrailRaceManager::Instance;
}

// Relative to the purse: 300 in the saved data gives -500, a stake taken or lost; 800 gives 0;
// 1300 gives 500, a win.
int Winnings() {
    return GameState::LoadStatsData().Money - kPurse;
}

float MetresFrom(const Node& place) {
    return Distance(Flat(PlayerVehicle::Root()->Position()), Flat(place.Position()));
}

// Steers along the route's waypoints, starting with the one that ends the first leg. The last
// point lies 60 m beyond the finish line, so that the vehicle crosses the line at speed instead of
// stopping on it. The limit grows with the trail: a route 300 long gets 150.
bool DriveToTheFinish(Player& player, float topSpeed) {
    const Route& route = *TheRace().currentRoute;
    std::vector<Vec3> line;
    for (int leg = 1; leg <= route.LegCount(); ++leg) line.push_back(route.Waypoint(leg).Position());
    line.push_back(route.FinishLine()->TransformPoint(kForward * 60.0f));
    Autopilot pilot(player, line);
    pilot.topSpeed = topSpeed;
    return pilot.DriveUntil([] { return TheRace().heat.iFinished; }, route.Length() / 2);
}

/// Down the tree: pre-stage, stage, the three ambers and the green.
std::string Lit(const LightSet& lane) {
    // A lane becomes a string of six characters that a test can compare at once: "oo...o" means
    // pre-stage, stage and green are lit and the ambers are out.
    std::string lamps;
    for (const Glow* lamp : {lane.PreStageLights[1], lane.StageLights[1], lane.Countdown3Light, lane.Countdown2Light,
                             lane.Countdown1Light, lane.StartLight})
        lamps += lamp->brightness > 0 ? 'o' : '.';
    return lamps;
}

TEST(TrailRaceOfTwoGames, TheWinnerTakesTheLosersBetAndBothCanRaceAgain) {
    ServerProcess server;
    RemotePlayer ann(server.Address(), "Ann"), bob(server.Address(), "Bob");
    // Both need money before they get ready, since the stake is taken from the saved data.
    for (RemotePlayer* game : {&ann, &bob}) game->Do([](Player&) { GameState::SaveStatsData({.Money = kPurse}); });
    Gather({&ann, &bob}, "MapDesertNG", {GameType::TrailRace, kTheStrip, kBet});
    for (RemotePlayer* game : {&ann, &bob}) game->Tap("Ready");
    for (RemotePlayer* game : {&ann, &bob})
        ASSERT_TRUE(game->Await([](Player&) { return TheRace().heat.RaceStarted; }));

    // Ann's drive blocks its caller until she has finished, so it runs on a second thread while
    // this one follows Bob.
    auto leader = std::async([&] { return ann.Do([](Player& player) { return DriveToTheFinish(player, 70); }); });
    // By distance and not by time, so that he stays behind her however slowly either game runs.
    ASSERT_TRUE(bob.Await([](Player&) { return MetresFrom(VehicleOf("Ann")->node) > 100; }));
    EXPECT_TRUE(bob.Do([](Player& player) { return DriveToTheFinish(player, 70); }));
    EXPECT_TRUE(leader.get());

    ASSERT_TRUE(ann.AwaitText("You won!"));
    ASSERT_TRUE(bob.AwaitText("You lost!"));
    // The loser's 500 move across: Ann ends with 1300 and Bob with 300.
    EXPECT_EQ(ann.Do([](Player&) { return Winnings(); }), kBet);
    EXPECT_EQ(bob.Do([](Player&) { return Winnings(); }), -kBet);

    bob.Tap("Offer restart");
    ann.Tap("Accept");
    for (RemotePlayer* game : {&ann, &bob}) ASSERT_TRUE(game->AwaitText("Ready to race?"));
    // After the restart each stands on a start of their own again, Ann on the first and Bob on the
    // second.
    EXPECT_LT(ann.Do([](Player&) { return MetresFrom(*TheRace().currentRoute->Player1StartPos); }), 1);
    EXPECT_LT(bob.Do([](Player&) { return MetresFrom(*TheRace().currentRoute->Player2StartPos); }), 1);

    // Her leaving makes him the host.
    ann.Tap("Pause");
    ann.Tap("Leave");
    // Left alone, Bob is moved from the second start to the first and the race waits for a
    // newcomer.
    ASSERT_TRUE(bob.Await([](Player&) { return TheRace().trailRaceState == WaitingForOtherPlayer; }));
    EXPECT_LT(bob.Do([](Player&) { return MetresFrom(*TheRace().currentRoute->Player1StartPos); }), 1);
}

// The rival is optional because it can be created only once the player is in a room, and because a
// test may replace it with another. Declared last, it is destroyed before the player and the
// server that it refers to.
struct TrailRace : testing::Test {
    // The order matters: the purse is saved before the room is asked for, and the rival joins only
    // when the player is driving in it. The rival then has to report that it is loaded before
    // readiness means anything.
    void Meet(int trail = kTheStrip) {
        GameState::SaveStatsData({.Money = kPurse});
        AskForRoom(Trails::GetByID(trail)->MapName, {GameType::TrailRace, trail, kBet});
        ASSERT_TRUE(player.WaitOnline(DrivingInRoom));
        rival.emplace(player, server);
        rival->Call("OtherPlayerTotallyLoaded", OthersBuffered, {"Rival"s});
        player.Wait(1);
    }

    void GetReady() {
        player.Tap("Ready");
        rival->Call("OtherPlayerReadyToRace", Others);
    }

    // On return the countdown is over and the stake has been taken, so Winnings gives -500.
    void StartRace(int trail = kTheStrip) {
        Meet(trail);
        GetReady();
        ASSERT_TRUE(player.WaitFor([] { return TheRace().heat.RaceStarted; }));
    }

    // Puts the vehicle just above the gate instead of driving there; the short wait lets the game
    // notice it.
    void VisitTarget(int gate) {
        Race::PlaceVehicle(TheRace().currentRoute->Target(gate)->WorldPose() * Pose{kUp});
        player.Wait(0.2f);
    }

    void Finish() {
        // The bound is inclusive because the finish is the target after the last checkpoint: with
        // three checkpoints, gates 0, 1 and 2 are followed by 3, the finish.
        for (int gate = 0; gate <= TheRace().currentRoute->CheckpointsNumber; ++gate) VisitTarget(gate);
        player.Wait(0.5f);
    }

    void RivalFinishes(float time) { rival->Call("OpponentFinishedTrailRace", Others, {time}); }

    LocalServer server;
    Player player;
    std::optional<Rival> rival;
};

struct EveryTrail : TrailRace, testing::WithParamInterface<int> {};
// One test for each trail, with IDs running from 0 to one less than the number of trails.
INSTANTIATE_TEST_SUITE_P(, EveryTrail, testing::Range<int>(0, Trails::trails.size()));

TEST_P(EveryTrail, HoldsAVehicleOnItsStartAndCanBeDrivenToItsFinish) {
    StartRace(GetParam());
    EXPECT_LT(MetresFrom(*TheRace().currentRoute->Player1StartPos), 1);
    // An upward component of 0.94 is a tilt of about 20 degrees, the most that a start may have.
    EXPECT_GT(PlayerVehicle::Root()->Up().y, 0.94f);
    // Driven at 22 instead of the 70 of the race above, since this has to work on all trails and
    // not just on the strip.
    ASSERT_TRUE(DriveToTheFinish(player, 22)) << "at gate " << TheRace().CurrentCheckpoint;
    EXPECT_TRUE(player.Sees("Waiting for opponent"));
    EXPECT_FALSE(CarUIControl::Instance->CurrentCheckpoint);
}

TEST_F(TrailRace, TheTreeFollowsReadinessAndTheCountdownHoldsTheVehicle) {
    Meet();
    const LightTree& tree = *TheRace().currentRoute->lightTree;
    const auto lanes = [&] { return Lit(tree.Player1Lights) + " " + Lit(tree.Player2Lights); };
    EXPECT_EQ(lanes(), "o..... o.....");
    player.Tap("Ready");
    EXPECT_EQ(lanes(), "oo.... o.....");
    // The player alone being ready costs nothing; the stake is taken once both are.
    EXPECT_EQ(Winnings(), 0);

    rival->Call("OtherPlayerReadyToRace", Others);
    rival->Call("OtherPlayerReadyToRace", Others);
    EXPECT_EQ(Winnings(), -kBet) << "one stake, however often the opponent says that it is ready";
    // Held through the whole countdown, so that a vehicle which is not held in place would leave
    // the start before the green.
    player.Hold(KeyCode::W);
    // Each pattern has 1.1 seconds to follow the one before. With "oooo.." two ambers are lit,
    // with "ooooo." all three, and with "oo...o" the green has replaced them. Both lanes must
    // agree.
    for (const std::string lamps : {"oooo..", "ooooo.", "oo...o"})
        ASSERT_TRUE(player.WaitFor([&] { return lanes() == lamps + " " + lamps; }, 1.1f)) << lamps;
    EXPECT_LT(MetresFrom(*TheRace().currentRoute->Player1StartPos), 1);
    player.Wait(2);
    EXPECT_GT(MetresFrom(*TheRace().currentRoute->Player1StartPos), 5);
}

TEST_F(TrailRace, GatesCountOnlyInOrderAndARespawnReturnsToTheLastOne) {
    StartRace();
    // Gate 0 counts and makes gate 1 the next. Gate 2 and the finish are then out of turn, so the
    // checkpoint stays at 1 and the race is not over.
    for (const int gate : {0, 2, TheRace().currentRoute->CheckpointsNumber}) VisitTarget(gate);
    EXPECT_EQ(TheRace().CurrentCheckpoint, 1);
    EXPECT_FALSE(TheRace().heat.iFinished);
    // Gate 0 is the last one passed, so that is where the vehicle returns.
    player.Tap("Respawn");
    EXPECT_LT(MetresFrom(*TheRace().currentRoute->Target(0)), 1);
}

TEST_F(TrailRace, TheFinishCountsJustBesideItsTowers) {
    StartRace();
    // Stops one short of the finish, which the check below confirms before the vehicle is placed
    // beside it.
    for (int gate = 0; gate < TheRace().currentRoute->CheckpointsNumber; ++gate) VisitTarget(gate);
    EXPECT_FALSE(TheRace().heat.iFinished);
    // Eight metres to the right of its middle: some four beyond its tower.
    Race::PlaceVehicle(TheRace().currentRoute->FinishLine()->WorldPose() * Pose{{8, 1, 0}});
    player.Wait(0.3f);
    EXPECT_TRUE(TheRace().heat.iFinished);
}

TEST_F(TrailRace, DrivenOnPastTheGateThatIsDueThePlayerIsTold) {
    StartRace();
    VisitTarget(0);
    // Fifteen metres short of it and sixteen to its right, facing the way through it.
    Race::PlaceVehicle(TheRace().currentRoute->Target(1)->WorldPose() * Pose{{16, 1, -15}});
    // Driving straight on takes the vehicle past the gate far to its side. The hint has to appear
    // within 8 seconds, and the gate stays due.
    player.Hold(KeyCode::W);
    EXPECT_TRUE(player.WaitFor([&] { return player.Sees("Missed the checkpoint: turn back for it"); }, 8));
    player.Release(KeyCode::W);
    EXPECT_EQ(TheRace().CurrentCheckpoint, 1);
}

TEST_F(TrailRace, TheTwoTimesDecideTheResultAndTheMoney) {
    struct Case {
        bool rivalFirst;
        // A function and not a number, because some of the rival's times depend on the time the
        // player has just driven.
        std::function<float(float)> rivalsTime;
        const char* result;
        int winnings;
    };
    // An equal time loses, and a disqualified rival loses to a finished player. The last two cases
    // have the rival report first: 0.5 beats the player, 100 does not.
    const std::vector<Case> cases{
        {false, [](float mine) { return mine + 1; }, "You won!", kBet},
        {false, [](float) { return RaceWindows::kDisqualified; }, "You won!", kBet},
        {false, [](float mine) { return mine; }, "You lost!", -kBet},
        {true, [](float) { return 0.5f; }, "You lost!", -kBet},
        {true, [](float) { return 100.0f; }, "You won!", kBet},
    };
    Meet();
    for (const Case& race : cases) {
        // Gives the index of the case in a failure message; it works because the loop variable
        // refers to the element itself.
        SCOPED_TRACE(&race - cases.data());
        GameState::SaveStatsData({.Money = kPurse});
        GetReady();
        player.Wait(3.1f);
        // The player's time is not known yet, so 0 is passed; the cases with the rival first
        // ignore it.
        if (race.rivalFirst) RivalFinishes(race.rivalsTime(0));
        Finish();
        RivalFinishes(race.rivalsTime(TheRace().heat.raceTimer));
        // A later report must not replace the first. In the cases that are lost, a time of 1000
        // would turn the result into a win.
        RivalFinishes(1000);
        EXPECT_TRUE(player.Sees(race.result));
        EXPECT_EQ(Winnings(), race.winnings);
        // Accepting the offer leads back to waiting for readiness, which the next round needs.
        rival->Call("RestartOffered", Others);
        player.Tap("Accept");
        player.Wait(1);
    }

    // 499 is one short of the bet, so getting ready is refused and the race stays where it was.
    GameState::SaveStatsData({.Money = kBet - 1});
    GetReady();
    EXPECT_TRUE(player.Sees("Not enough money!"));
    EXPECT_EQ(TheRace().trailRaceState, WaitingForReadiness);
}

TEST_F(TrailRace, WhoeverIsNotHomeHalfAMinuteAfterTheOtherIsDisqualified) {
    StartRace();
    RivalFinishes(12);
    EXPECT_TRUE(player.Sees("Rival finished!"));
    // At 29 seconds after the rival's report the player may still finish; the next wait goes to
    // 30.2 and past the limit.
    player.Wait(29);
    EXPECT_FALSE(TheRace().heat.iFinished);
    player.Wait(1.2f);
    EXPECT_TRUE(player.Sees("You're disqualified!"));
    ASSERT_TRUE(player.WaitOnline([&] { return !rival->Heard("OpponentFinishedTrailRace").empty(); }));
    // The player's own game tells the rival about the disqualification, with -1 in place of a
    // time.
    EXPECT_EQ(rival->Heard("OpponentFinishedTrailRace")[0], std::vector<NetValue>{-1.0f});
    rival->Leave();
    EXPECT_EQ(Winnings(), -kBet) << "an opponent who has reported a time may go";
}

TEST_F(TrailRace, CallsAtTheWrongMomentChangeNothing) {
    Meet();
    // A time reported before the race has started. Had it, or one of the two sent during the race,
    // been accepted, the player's finish below would bring a result instead of the wait for the
    // opponent.
    RivalFinishes(1);
    GetReady();
    player.Wait(3.1f);
    RivalFinishes(0);
    RivalFinishes(-7);
    rival->Call("RestartOffered", Others);
    rival->Call("RestartAccepted", Others);
    EXPECT_TRUE(TheRace().heat.RaceStarted);
    Finish();
    EXPECT_TRUE(player.Sees("Waiting for opponent"));
    EXPECT_FALSE(player.CanTap("Accept"));
}

TEST_F(TrailRace, AnOpponentWhoLeavesWithoutATimeGivesTheStakeBack) {
    StartRace();
    Finish();
    player.Tap("Spectate");
    EXPECT_EQ(CameraController::Instance->forcedTarget.Get(), &VehicleOf("Rival")->node);
    // Must release the camera that was following the rival's vehicle, which is about to go.
    rival->Leave();
    EXPECT_FALSE(CameraController::Instance->forcedTarget);
    EXPECT_TRUE(player.Sees("You won!"));
    // The win pays nothing, since the rival reported no time: the 500 come back and no more.
    EXPECT_EQ(Winnings(), 0);

    player.Tap("Back to menu");
    ASSERT_TRUE(player.WaitOnline([] { return Scene::Name() == "Menu" && !Rooms::InRoom(); }));
}

TEST_F(TrailRace, ALostServerGivesTheStakeBack) {
    StartRace();
    // Makes sure that the stake was really taken, so that the 0 at the end shows a refund.
    ASSERT_EQ(Winnings(), -kBet);
    server.Stop();
    ASSERT_TRUE(player.WaitOnline([] { return Scene::Name() == "Menu"; }));
    EXPECT_EQ(Winnings(), 0);
}

TEST_F(TrailRace, LeftDuringTheCountdownOneCanWaitForAnotherOrFinishAlone) {
    Meet();
    GetReady();
    rival->Leave();
    EXPECT_EQ(Winnings(), 0);
    player.Tap("Wait for another");
    // Longer than the countdown would have lasted, so a race that was still counting down would
    // have started by now.
    player.Wait(4);
    EXPECT_EQ(TheRace().trailRaceState, WaitingForOtherPlayer) << "the countdown has stopped";

    // The room has to be open again before a second rival can enter.
    ASSERT_TRUE(player.WaitOnline([] { return Rooms::Current()->open; }));
    rival.emplace(player, server);
    rival->Call("OtherPlayerTotallyLoaded", OthersBuffered, {"Second"s});
    player.Wait(1);
    GetReady();
    rival->Leave();
    // Without an opponent the race runs on to a win, but the stake has already been returned, so
    // the balance stays at 0.
    player.Tap("Finish alone");
    player.Wait(3.1f);
    Finish();
    EXPECT_TRUE(player.Sees("You won!"));
    EXPECT_EQ(Winnings(), 0);
}

}  // namespace
