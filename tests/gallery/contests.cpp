// Trail races and capture the flag, against a real second game.
#include <gmock/gmock.h>

#include "game/activities/flags/capture_the_flag_manager.h"
#include "game/activities/flags/flag_point.h"
#include "game/activities/route.h"
#include "game/activities/trail_race/trail_race_manager.h"
#include "game/foundation/trails.h"
#include "game/garage/fleet.h"
#include "support/local_server.h"
#include "support/open_map.h"
#include "support/rooms.h"

namespace {

// Common ground for both kinds of contest: a local server, one roaming player, and a way into a
// room that ends with the player driving there.
struct Contests : testing::Test {
    void Shoot(const std::string& name) {
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name;
        player.Screenshot(name);
    }

    void Enter(const std::string& map, const RoomWish& wish) {
        // The player gets exactly the stake, so a room with a bet can be afforded whatever was
        // saved before.
        GameState::SaveStatsData({.Money = wish.bet});
        AskForRoom(map, wish);
        // Joining runs over the network, so this waits for the state itself and not for a fixed
        // time.
        ASSERT_TRUE(player.WaitOnline(DrivingInRoom));
        player.Wait(2);
    }

    LocalServer server;
    Roamer player;
};

struct TrailStart : Contests, testing::WithParamInterface<int> {};
// One test for each trail, numbered from 0. Range leaves out its end, so the last number is size -
// 1.
INSTANTIATE_TEST_SUITE_P(, TrailStart, testing::Range<int>(0, Trails::trails.size()));

TEST_P(TrailStart, FromReadinessToTheResult) {
    const RoomWish wish{GameType::TrailRace, GetParam(), 500};
    const std::string map = Trails::GetByID(wish.trail)->MapName;
    const std::string name = fmt::format("trail_race_{}_", wish.trail);
    // Trail 0 is played through to the result with all its pictures. The others stop after the
    // start, which differs from trail to trail.
    const bool inFull = wish.trail == 0;
    RemotePlayer bob(server.Address(), "Bob");
    Enter(map, wish);
    if (inFull) Shoot(name + "waiting");

    // This runs in the other game, so the lambda captures nothing and receives the map and the
    // wish as arguments. Bob gets the same stake and asks for the same room.
    bob.Do(
        [](Player&, const std::string& where, RoomWish what) {
            GameState::SaveStatsData({.Money = what.bet});
            // Gives Bob a different vehicle on each trail: entry 1 of the fleet on trail 0, entry
            // 2 on trail 1. The fleet must therefore hold more vehicles than there are trails.
            GameState::CurrentVehicleID = Fleet::All().at(1 + what.trail).id;
            AskForRoom(where, what);
        },
        map, wish);
    ASSERT_TRUE(player.WaitOnline([&] { return player.CanTap("Ready"); }));
    bob.Tap("Ready");
    bob.Do([](Player& other) { other.Wait(2); });
    const TrailRaceManager& race = *TrailRaceManager::Instance;
    // Bob's tap has to cross the network before this game knows of it; only then is the ready
    // picture true.
    ASSERT_TRUE(player.WaitOnline([&] { return race.heat.OtherPlayerReady; }));
    player.Wait(2);
    if (inFull) Shoot(name + "ready");
    player.Tap("Ready");
    player.Wait(inFull ? 3.1f : 2.1f);
    Shoot(name + "start");
    if (!inFull) return;

    // Stops driving as soon as this player's finish is recorded, while Bob has not finished.
    ASSERT_TRUE(player.DriveRoute(*race.currentRoute, 22, [&] { return race.heat.iFinished; }));
    Shoot(name + "finish");
    // Bob never drives, so his leaving is what settles the race and brings up the result.
    bob.Quit();
    ASSERT_TRUE(player.WaitOnline([&] { return player.Sees("You won!"); }));
    Shoot(name + "won");
}

TEST_F(Contests, CaptureTheFlag) {
    for (const std::string map : {"Map1NG", "MapDesertNG"}) {
        // Each map starts from a fresh game, so no room or flag carries over from the one before.
        player.Restart();
        Enter(map, {GameType::CaptureTheFlag});
        CaptureTheFlagManager& game = *CaptureTheFlagManager::Instance;
        // One flag for each team, so the pictures show both colours beside any flags that are
        // still free.
        game.SetFlagCaptured(0, Team::Red);
        game.SetFlagCaptured(1, Team::Blue);
        player.Tap("Map");
        for (const FlagPoint* flag : game.FlagPoints) {
            // Stands 13 units short of the flag and 4 to its left, facing along the world's
            // forward axis, so every flag appears at the same place in its picture.
            player.ParkAt(flag->node.Position() + Vec3(-4, 0, -13), kForward);
            Shoot(fmt::format("flag_{}_{}", map, flag->FlagPointID));
        }
    }
}

}  // namespace
