/*
 * Checks the capture-the-flag rules between several players: how sides are given, when the game
 * starts, and what it takes to end it. The first test runs four full games against a server
 * process. The fixture tests keep one real game and fill the room with scripted rivals, whose
 * calls can be sent at will and whose received calls can be read. Captures travel as calls between
 * the players, and the game ends only when its own verdict is matched by another player's report.
 */
#include <gmock/gmock.h>

#include <list>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/activities/flags/capture_the_flag_manager.h"
#include "game/activities/flags/flag_point.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/vehicle/player_vehicle.h"
#include "multiplayer/rival.h"
#include "support/open_map.h"
#include "support/rooms.h"
#include "support/server_process.h"

using enum CallTarget;

namespace {

CaptureTheFlagManager& TheGame() {
    return *CaptureTheFlagManager::Instance;
}

/// The colours that the flags show: "r", "b" or "-" for each.
std::string Flags() {
    std::string colors;
    for (const FlagPoint* flag : TheGame().FlagPoints) {
        // A colour that belongs to neither team gives '-', so an untouched field reads "---".
        const Color color = flag->CurrentColor();
        colors += color == TeamColor(Team::Red) ? 'r' : color == TeamColor(Team::Blue) ? 'b' : '-';
    }
    return colors;
}

/// Drives in from a few metres off, and then parks out of the next player's way.
bool Capture(Player& player, int id) {
    const Pose home = PlayerVehicle::Root()->WorldPose();
    const FlagPoint& flag = *TheGame().FlagPoints.at(id);
    // Placed 8 behind the flag, so that holding W drives the car through it.
    PlaceVehicle({flag.node.Position() + kBack * 8.0f});
    player.Hold(KeyCode::W);
    // A flag that already has the team's colour satisfies this at once, so a true result means
    // that the flag is held, not that it has just changed.
    const bool taken = player.WaitFor([&] { return flag.CurrentColor() == TeamColor(TheGame().myTeam); });
    player.Release(KeyCode::W);
    // Done after a failed attempt too, so the place at the flag is free either way.
    PlaceVehicle(home);
    return taken;
}

TEST(CaptureTheFlagOfFourGames, StartsWithTheFourthPlayerAndEndsWithOneVerdict) {
    ServerProcess server;
    RemotePlayer ann(server.Address(), "Ann"), bob(server.Address(), "Bob"), cat(server.Address(), "Cat"),
        dan(server.Address(), "Dan");
    const std::vector all{&ann, &bob, &cat, &dan};
    // Like the other functions handed to a RemotePlayer here, this one captures nothing; the
    // flag's id and the wanted colours go as arguments.
    const auto capture = [](Player& player, int id) { return Capture(player, id); };
    const auto allSee = [&](const std::string& colors) {
        return std::ranges::all_of(all, [&](RemotePlayer* game) {
            return game->Await([](Player&, const std::string& wanted) { return Flags() == wanted; }, colors);
        });
    };

    Gather({&ann}, "Map1NG", {GameType::CaptureTheFlag});
    ASSERT_TRUE(ann.Await([](Player&) { return TheGame().myTeam == Team::Red; }));
    // Taken while Ann is alone, before the game has started. The three who join later must still
    // see this flag in red.
    ASSERT_TRUE(ann.Do(capture, 0));
    EXPECT_TRUE(ann.Sees("Waiting for four players"));
    Gather({&bob, &cat, &dan}, "Map1NG", {GameType::CaptureTheFlag});
    std::vector<Team> teams;
    for (RemotePlayer* game : all) {
        ASSERT_TRUE(game->Await([](Player&) { return TheGame().GameInProgress; }));
        teams.push_back(game->Do([](Player&) { return TheGame().myTeam; }));
    }
    // Sides alternate in order of arrival.
    ASSERT_THAT(teams, testing::ElementsAre(Team::Red, Team::Blue, Team::Red, Team::Blue));
    EXPECT_TRUE(allSee("r--")) << "those who came later too";

    ASSERT_TRUE(bob.Do(capture, 1));
    ASSERT_TRUE(dan.Do(capture, 2));
    EXPECT_TRUE(allSee("rbb"));
    // Blue holds two flags and red one, so nobody has won until Dan takes flag 0 as well.
    EXPECT_FALSE(ann.Sees("WON!"));
    ASSERT_TRUE(dan.Do(capture, 0));
    for (RemotePlayer* game : all) EXPECT_TRUE(game->AwaitText("BLUE WON!"));

    ann.Tap("Leave");
    // The end of a game stops time, so leaving has to set the scale back to 1.
    EXPECT_TRUE(ann.Await([](Player&) { return Scene::Name() == "Menu" && Time::Scale() == 1; }));
}

/// The game's player is red, and so is the last rival.
struct CaptureTheFlag : testing::Test {
    void SetUp() override {
        AskForRoom("MapDesertNG", {GameType::CaptureTheFlag});
        ASSERT_TRUE(player.WaitOnline([] { return DrivingInRoom() && TheGame().myTeam == Team::Red; }));
        // The game must not be running before any of the three joins and must be running after the
        // last, which makes four with the player. A failed ASSERT here keeps the test body from
        // running.
        for (const Team team : {Team::Blue, Team::Blue, Team::Red}) {
            ASSERT_FALSE(TheGame().GameInProgress);
            rivals.emplace_back(player, server, team);
        }
        ASSERT_TRUE(TheGame().GameInProgress);
    }

    LocalServer server;
    Player player;
    // A list keeps its elements in place as it grows, so references to a rival stay valid. Being
    // last, it is also destroyed before the player and server that the rivals were built with.
    std::list<Rival> rivals;
};

TEST_F(CaptureTheFlag, EachFlagIsReportedOnceAndTwoPlayersReportsEndTheGame) {
    Rival& blue = rivals.front();
    for (const int id : {0, 1, 2}) ASSERT_TRUE(Capture(player, id));
    ASSERT_TRUE(player.WaitOnline([&] { return !blue.Heard("ReportGameOver").empty(); }));
    // Exactly three calls for three flags, so holding a flag does not report it again.
    EXPECT_THAT(blue.Heard("SetFlagCapturedRed"), testing::SizeIs(3));
    // Enter gives a positive number on success, so 0 means that the room took nobody in.
    EXPECT_EQ(RoomGuest(server.Address()).Enter(Rooms::Current()->name), 0) << "closed to a fifth";
    // The player's own report is already out, but alone it must not end the game even after a
    // second. Blue's report below is the second one needed.
    player.Wait(1);
    EXPECT_FALSE(TheGame().GameOver);

    blue.Call("ReportGameOver", AllBuffered);
    EXPECT_TRUE(player.Sees("RED WON!"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(CaptureTheFlag, ForgedCapturesAndRepeatedReportsDoNothing) {
    Rival& blue = rivals.front();
    // A blue player reports a capture for red, then one for its own side to Others instead of
    // AllBuffered, then two ids outside 0 to 2. None of them may colour a flag.
    blue.Call("SetFlagCapturedRed", AllBuffered, {0});
    blue.Call("SetFlagCapturedBlue", Others, {1});
    for (const int id : {-1, 3}) blue.Call("SetFlagCapturedBlue", AllBuffered, {id});
    EXPECT_EQ(Flags(), "---");

    // Three reports from one player count as one. The red rival's report makes two different
    // players, which is still not enough while no side holds every flag here.
    for (int i = 0; i < 3; ++i) blue.Call("ReportGameOver", AllBuffered);
    EXPECT_THAT(TheGame().PlayersReportingGameOver, testing::SizeIs(1));
    rivals.back().Call("ReportGameOver", AllBuffered);
    EXPECT_FALSE(TheGame().GameOver) << "not without this game's own verdict";
}

TEST_F(CaptureTheFlag, HoldingEveryFlagWinsEvenIfOneIsLostWithinTheFrame) {
    for (const int id : {0, 1, 2}) TheGame().SetFlagCaptured(id, Team::Blue);
    // No frame runs between the third capture and this loss, so the win has to be noticed at the
    // capture itself and not by a later look at the flags.
    TheGame().SetFlagCaptured(0, Team::Red);
    rivals.back().Call("ReportGameOver", AllBuffered);
    EXPECT_TRUE(player.WaitOnline([&] { return player.Sees("BLUE WON!"); }));
}

TEST(CaptureTheFlagSides, OneWhoCameEarlierAndHasNotChosenYetKeepsItsTurn) {
    LocalServer server;
    Player player;
    GameState::SceneName = "MapDesertNG";
    GameState::GameType = GameType::CaptureTheFlag;
    RoomGuest red(server.Address()), loading(server.Address());
    ASSERT_GT(red.Enter("Early", MultiplayerManager::GetRoomOptions()), 0);
    NetProperties redTeam;
    redTeam.Set("team", static_cast<uint8_t>(Team::Red));
    red.Send(protocol::SetProfile{.profile = {"Red", redTeam}});
    // Enters second but never sets a team. By order of arrival the sides run red, blue, red, so
    // the player, coming third, is red. Counting only the teams already chosen would show one red
    // and give blue.
    ASSERT_GT(loading.Enter("Early"), 0);

    AskForRoom("MapDesertNG", {GameType::CaptureTheFlag});
    ASSERT_TRUE(player.WaitOnline([&] {
        // A guest answers the relay only when it listens, and one that has not for half a minute is dropped.
        (void)red.Got<protocol::Joined>(), (void)loading.Got<protocol::Joined>();
        return DrivingInRoom() && TheGame().myTeam != Team::None;
    }));
    // The player must have joined the guests' room; alone in a new one it would be red as well,
    // and the next check would prove nothing.
    EXPECT_EQ(Rooms::Current()->name, "Early");
    EXPECT_EQ(TheGame().myTeam, Team::Red) << "blue is the turn of the one before";
}

TEST(FreeRoam, ShowsNoFlagsAndNoStartLights) {
    Roamer player;
    player.Enter("Map1NG");
    // Any one of the three objects being found makes the whole expression true and fails the test.
    EXPECT_FALSE(Scene::Find("Flag A") || Scene::Find("Flags") || Scene::Find("Light tree"));
}

}  // namespace
