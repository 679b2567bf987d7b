// From "Menu" into a room and out again, by tapping.
#include <gmock/gmock.h>

#include <csignal>

#include "engine/scene/scene.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/multiplayer/transform_view.h"
#include "support/room_guest.h"
#include "support/rooms.h"
#include "support/server_process.h"

using namespace std::string_literals;

namespace {

// Each test gets a fresh server and two games. The server is declared first because the games need
// its address, and so it is also destroyed after them.
struct LobbyTest : testing::Test {
    static void Open(const std::vector<RemotePlayer*>& players) {
        // Every game is sent to the menu before the first of them taps.
        for (RemotePlayer* player : players) player->Do([](Player&) { Scene::Load("Menu"); });
        for (RemotePlayer* player : players) player->Tap("Play online");
    }

    // Expects the menu's page for online play to be open, and returns once the player is in a
    // room. A failed assertion leaves only this function, and the calling test runs on.
    static void Play(RemotePlayer& player, const std::string& password) {
        player.Do([](Player& self, const std::string& text) { self.Fill("Password (optional)", text); }, password);
        player.Tap("Play");
        ASSERT_TRUE(player.Await([](Player&) { return Rooms::InRoom(); }));
    }

    // The player must be in a room, as the current room is used without a check.
    static std::string RoomOf(RemotePlayer& player) {
        return player.Do([](Player&) { return Rooms::Current()->name; });
    }

    ServerProcess server;
    RemotePlayer ann{server.Address(), "Ann"}, bob{server.Address(), "Bob"};
};

TEST_F(LobbyTest, APasswordLeadsToItsRoomAndNoOtherDoes) {
    RemotePlayer eve(server.Address(), "Eve");
    Open({&ann, &bob, &eve});
    ann.Tap("Rust Basin");
    Play(ann, "mudlark");
    // Bob waits until his menu counts Ann, so that her room is known to his game before he looks
    // for it. Eve does the same below, with two players.
    ASSERT_TRUE(bob.AwaitText("1 playing now"));
    Play(bob, "mudlark");
    ASSERT_TRUE(eve.AwaitText("2 playing now"));
    // One letter differs, which must be enough to lead elsewhere.
    Play(eve, "mudlurk");

    EXPECT_EQ(RoomOf(bob), RoomOf(ann));
    EXPECT_NE(RoomOf(eve), RoomOf(ann));
    // The guest asks for Ann's room by name, past all menus, and gets the number 0, which means no
    // entry. So the refusal does not depend on the game's own search.
    EXPECT_EQ(RoomGuest(server.Address()).Enter(RoomOf(ann), {}, "mudlurk"), 0);
    ASSERT_TRUE(bob.Await([](Player&) { return DrivingInRoom() && VehicleOf("Ann"); }));
    EXPECT_EQ(bob.Do([](Player&) { return Scene::Name(); }), "MapDesertNG") << "the room's map, not his own choice";

    bob.Tap("Pause");
    bob.Tap("Leave");
    // From Ann's side both the player and his vehicle must be gone.
    EXPECT_TRUE(ann.Await([](Player&) { return Rooms::Players().size() == 1 && !VehicleOf("Bob"); }));
    EXPECT_TRUE(bob.Await([](Player& player) { return player.CanTap("Play online"); }));
    // Leaving by choice must not bring up the notice that a lost server does.
    EXPECT_FALSE(bob.Sees("connection"));
}

TEST_F(LobbyTest, AListedRaceIsJoinedOnItsTermsByWhoeverCanPayTheBet) {
    // Exactly the bet, so this also shows that having just enough will do.
    const auto earn = [](Player&) { GameState::SaveStatsData({.Money = 500}); };
    ann.Do(earn);
    Open({&ann, &bob});
    ann.Tap("Trail race");
    ann.Do([](Player& player) {
        player.Choose("Trail", "Table Top");
        player.Choose("Bet", "$500");
    });
    Play(ann, "");

    bob.Tap("Trail race");
    bob.Tap("Ann");
    ASSERT_TRUE(bob.AwaitText("You need $500"));
    // Nothing but the money changes between the two taps on Ann's race, so it was the money that
    // stood in the way.
    bob.Do(earn);
    bob.Tap("Ann");
    ASSERT_TRUE(bob.Await([](Player&) { return DrivingInRoom() && VehicleOf("Ann"); }));
    // Bob chose neither map, trail nor bet; all three values come from the room that he joined.
    EXPECT_EQ(bob.Do([](Player&) {
        return fmt::format("{} {} {}", Scene::Name(), GameState::TrailID, GameState::TrailRaceBet);
    }),
              "MapDesertNG 4 500");
}

// Unlike in the test above, Bob does not tap Ann's entry. He asks for a race with the same
// untouched settings, and the search has to bring him to her.
TEST_F(LobbyTest, TwoWhoAskForTheSameRaceMeet) {
    Open({&ann, &bob});
    for (RemotePlayer* player : {&ann, &bob}) player->Tap("Trail race");
    Play(ann, "");
    ASSERT_TRUE(bob.AwaitText("Ann"));
    Play(bob, "");
    EXPECT_EQ(RoomOf(bob), RoomOf(ann));
}

TEST_F(LobbyTest, AFriendsPasswordLeadsOntoHerCommunityMap) {
    Open({&ann, &bob});
    // Only Ann picks the map. Bob knows just the password, so the map's name in his game must have
    // come with the room.
    for (const char* control : {"Community map", "Featured", "Heron Lake", "Choose"}) ann.Tap(control);
    Play(ann, "herons");
    ASSERT_TRUE(bob.AwaitText("1 playing now"));
    Play(bob, "herons");
    // This wait gets a limit of its own, 120, as a community map has to be loaded on the way.
    ASSERT_TRUE(RemotePlayer::Eventually(
        [&] { return bob.Do([](Player&) { return DrivingInRoom() && VehicleOf("Ann"); }); }, 120));
    // Ann needs a copy of Bob's vehicle before its place can be asked for below.
    ASSERT_TRUE(ann.Await([](Player&) { return VehicleOf("Bob") != nullptr; }));
    EXPECT_EQ(bob.Do([](Player&) { return GameState::mapToDownload; }), "HeronLakes");
    EXPECT_TRUE(RemotePlayer::Eventually([&] { return Distance(PlaceOf(ann, "Bob"), PlaceOf(bob, "Bob")) < 0.5f; }));
}

TEST_F(LobbyTest, KillingTheServerSendsEveryoneToTheMenuWithANotice) {
    Gather({&ann, &bob});
    // SIGKILL cannot be caught, so the server has no chance to say goodbye, and the games must
    // find out by themselves.
    server.End(SIGKILL);
    bool annTold = false, bobTold = false;
    const auto told = [](Player& player) { return Scene::Name() == "Menu" && player.Sees("connection to the server"); };
    // Each flag stays set once its player has seen the notice, as the two may see it in different
    // rounds. The single & makes both sides run every time; with && Bob would not be asked until
    // Ann had been told.
    EXPECT_TRUE(RemotePlayer::Eventually([&] { return (annTold |= ann.Do(told)) & (bobTold |= bob.Do(told)); }, 90));
}

}  // namespace
