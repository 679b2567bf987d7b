/*
 * Tests the routes that players build into their own maps: awards, stored records, the lobby at
 * each start, the light over it and the Home key. The tests in the world start a local server,
 * play a flat map with one long and one short route, and move the vehicle with JumpTo instead of
 * driving, except for one real run. The server has to exist before the players, and the map has to
 * be loaded before Races is used. Records are read back or planted through the same HTTP handler.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui.h"
#include "game/editor/level_editor_tools.h"
#include "game/editor/player_route.h"
#include "game/editor/player_route_racing_manager.h"
#include "game/foundation/game_state.h"
#include "game/hud/car_ui_control.h"
#include "game/hud/race_texts.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "platform/net/http.h"
#include "support/autopilot.h"
#include "support/local_server.h"
#include "support/map_bench.h"

using namespace testing;

namespace {

constexpr float kLevel = 250;
// The long route runs 500 along z and then 500 along x, so it is 1000 long with a right-angled
// turn at its middle checkpoint. The short one starts 200 away from it and is 100 long.
const RouteRecord kLong{"Long way", "LongWayIdA", {{100, kLevel, 100}, {100, kLevel, 600}, {600, kLevel, 600}}};
const RouteRecord kShort{"Short way", "ShortWayId", {{300, kLevel, 100}, {300, kLevel, 200}}};

/// Level and bare, with the spawn point at the start of the long route.
std::string PlainWithRoutes() {
    return LevelData{.settings = {.terrainSize = 700, .bumpsStrength = 0, .treesDensity = 0},
                     .props = {{.position = kLong.checkpoints[0]}},
                     .routes = {kLong, kShort}}
        .Serialize();
}

// Usable only once a map has been entered, since it follows the manager's instance pointer
// unchecked.
PlayerRouteRacingManager& Races() {
    return *PlayerRouteRacingManager::Instance;
}

// The frame lets the game see the vehicle at this place. Without it, two jumps in a row would skip
// the first.
void JumpTo(Player& player, Vec3 place) {
    Race::PlaceVehicle({place + kUp});
    player.Frames(1);
}

// The first wait lets a time just submitted reach the server. The second is needed because the
// callback writes into the local body, which must still exist when the reply comes.
std::string StoredRecord(Player& player, const RouteRecord& route) {
    std::string body;
    EXPECT_TRUE(player.WaitForReplies());
    Http::Send({.path = "RoutesHandlerNew.php?record&routeID=" + route.routeID},
               [&](const Http::Reply& reply) { body = reply.body; });
    EXPECT_TRUE(player.WaitForReplies());
    return body;
}

TEST(PlayerRoutes, AwardsFollowTheRecordAndTheLength) {
    using enum PlayerRouteAward::Level;
    // Against a record of 60, gold ends at 72 (1.2 times), silver at 84 (1.4 times) and bronze at
    // 120 (twice). A time exactly on a limit gets the lower award.
    for (const auto& [time, level] :
         {std::pair(71.9f, Gold), {72, Silver}, {83.9f, Silver}, {84, Bronze}, {119.9f, Bronze}, {120, Completion}})
        EXPECT_EQ(PlayerRouteAward::LevelFor(time, 60), level) << time;
    // Gold on a length of 1234 pays 1234, bronze on 5000 pays no more than 1000, and completion
    // pays 750 even for a length of 0.
    EXPECT_THAT(PlayerRouteAward::At(Gold, 1234), FieldsAre(StrEq("Gold"), 1234, 12, 40));
    EXPECT_THAT(PlayerRouteAward::At(Bronze, 5000), FieldsAre(StrEq("Bronze"), 1000, 10, 20));
    EXPECT_THAT(PlayerRouteAward::At(Completion, 0), FieldsAre(StrEq("Completion"), 750, 5, 10));
}

TEST(PlayerRoutes, TheFirstRunSetsTheRecordAndASlowerPlayerGetsSilver) {
    LocalServer server;
    float time = 0;
    std::string record;
    {
        // The first player lives in a scope of its own and is gone before the second begins. Only
        // the server carries the record over.
        Player first;
        ASSERT_TRUE(PlayCommunityMap(first, PlainWithRoutes()));
        ASSERT_TRUE(first.WaitOnline([&] { return first.Sees("Not set"); }));
        first.Tap("Start");
        ASSERT_TRUE(first.WaitFor([] { return Races().RaceTimerEnabled; }));
        // The start is not among the targets, since the map's spawn point already puts the vehicle
        // there.
        Autopilot pilot(first, {kLong.checkpoints[1], kLong.checkpoints[2]});
        pilot.topSpeed = 50;
        ASSERT_TRUE(pilot.DriveUntil([] { return !Races().RaceTimerEnabled; }, 200));
        first.Wait(1);
        // With no record to beat, the first run earns gold: 1000 for the length of 1000.
        EXPECT_EQ(GameState::LoadStatsData(), (StatsData{1000, 10, 40}));
        time = Races().RaceTime;
        record = StoredRecord(first, kLong);
        // The reply holds the record keeper's name on its first line and the time in seconds on
        // its second.
        const auto lines = text::Split(record, '\n');
        EXPECT_EQ(lines.at(0), GameState::playerName());
        EXPECT_NEAR(text::ParseFloat(lines.at(1)).value(), time, 0.001f);
    }
    Player second;
    ASSERT_TRUE(PlayCommunityMap(second, PlainWithRoutes()));
    ASSERT_TRUE(second.WaitOnline([&] { return second.Sees(ConvertTime(time)); }));
    second.Tap("Start");
    JumpTo(second, kLong.checkpoints[2]);  // Counts for nothing before the checkpoint.
    // Waits for a time between the limits of gold and silver. If the record is 30 s, gold ends at
    // 36 and silver at 42, and the jumps below begin at 39.
    ASSERT_TRUE(second.WaitFor([&] { return Races().RaceTime >= 1.3f * time; }, 300));
    JumpTo(second, kLong.checkpoints[1]);
    JumpTo(second, kLong.checkpoints[2]);
    EXPECT_TRUE(second.Sees("Silver"));
    // The second player starts from nothing, so these are the earnings of the silver run alone.
    EXPECT_EQ(GameState::LoadStatsData(), (StatsData{750, 7, 30}));
    // The slower run must leave the whole stored text as it was, name and time.
    EXPECT_EQ(StoredRecord(second, kLong), record);
    second.Tap("Continue");
    EXPECT_TRUE(PlayerVehicle::Car()->vehicleIsActive);
}

TEST(PlayerRoutes, TheStartOfEachCanBeSeenFromAfarUntilItIsRaced) {
    LocalServer server;
    Player player;
    UploadMap(player, PlainWithRoutes());
    ASSERT_TRUE(PlayCommunityMap(player, PlainWithRoutes()));
    // Gives the highest point among the indicator's lines, or 0 when the indicator is switched
    // off, so one number tells both whether the light shows and how tall it is.
    const auto beamHeight = [](const PlayerRoute& route) {
        float top = 0;
        for (const LineRenderer* beam : route.routeIndicator->GetAllInChildren<LineRenderer>()) {
            for (const Vec3& point : beam->points) top = std::max(top, point.y);
        }
        return route.routeIndicator->ActiveInHierarchy() ? top : 0;
    };
    const auto routes = LevelEditorTools::RoutesParent().GetAllInChildren<PlayerRoute>();
    ASSERT_EQ(routes.size(), 2);
    for (const PlayerRoute* route : routes) EXPECT_GT(beamHeight(*route), 40) << route->routeName;

    JumpTo(player, kShort.checkpoints[0]);
    ASSERT_TRUE(player.WaitFor([&] { return player.CanTap("Start"); }, 5));
    player.Tap("Start");
    // The order in which the routes are found is not relied on, so the raced one is picked by
    // name.
    const PlayerRoute& raced = routes[0]->routeName == kShort.routeName ? *routes[0] : *routes[1];
    EXPECT_EQ(beamHeight(raced), 0);
}

TEST(PlayerRoutes, HomeGoesBackToTheLastCheckpointAndTheRunGoesOn) {
    LocalServer server;
    Player player;
    ASSERT_TRUE(PlayCommunityMap(player, PlainWithRoutes()));
    JumpTo(player, kLong.checkpoints[0]);
    ASSERT_TRUE(player.WaitFor([&] { return player.CanTap("Start"); }, 5));
    // Puts the vehicle 25 behind the start. Half a second later the lobby must still be offered.
    JumpTo(player, kLong.checkpoints[0] + Vec3(0, 0, -25));
    player.Wait(0.5f);
    ASSERT_TRUE(player.CanTap("Start")) << "kept a while out of the ring";
    player.Tap("Start");
    ASSERT_TRUE(player.WaitFor([&] { return Races().RaceTimerEnabled; }, 5));
    // Jumps to a place, presses Home and expects the vehicle within 2 of the given checkpoint,
    // measured on the ground plane, with the notice shown and the timer still running.
    const auto homeFrom = [&](Vec3 place, Vec3 expected, const char* notice) {
        JumpTo(player, place);
        player.Press(KeyCode::Home);
        player.Wait(1);
        EXPECT_TRUE(Races().RaceTimerEnabled);
        EXPECT_TRUE(player.Sees(notice));
        EXPECT_LT(Distance(XZ(PlayerVehicle::Root()->Position()), XZ(expected)), 2) << notice;
    };
    homeFrom({100, kLevel, 300}, kLong.checkpoints[0], "Back to the start");
    // Passing this checkpoint makes it the one that the next Home returns to. Until then Home led
    // to the start.
    JumpTo(player, kLong.checkpoints[1]);
    homeFrom({400, kLevel, 600}, kLong.checkpoints[1], "Back to the last checkpoint");
    // The last checkpoint lies 500 further along x from here, so a vehicle facing it has a forward
    // x close to 1.
    EXPECT_GT(PlayerVehicle::Root()->Forward().x, 0.9f) << "facing the next";
}

TEST(PlayerRoutes, WithoutTheDrivingScreenARouteStillGetsItsRecord) {
    LocalServer server;
    Player player;
    UploadMap(player, PlainWithRoutes());
    Http::Send({.path = "RoutesHandlerNew.php?submit&playerID=Ann&time=12&routeID=" + kShort.routeID});
    ASSERT_TRUE(PlayCommunityMap(player, PlainWithRoutes()));
    // The screen has to go before the vehicle reaches the start, so that the lobby there opens
    // without it.
    CarUIControl::Instance->node.DestroyNow();
    JumpTo(player, kShort.checkpoints[0]);
    // The route is tested for null first, because it may not be set yet while the wait polls.
    ASSERT_TRUE(player.WaitOnline([] { return Races().currentRoute && Races().currentRoute->routeRecord > 0; }));
    EXPECT_EQ(Races().currentRoute->routeRecordKeeper, "Ann");
}

TEST(PlayerRoutes, EachLobbyShowsItsOwnRecordAndCancelLeavesNothingBehind) {
    LocalServer server;
    Player player;
    UploadMap(player, PlainWithRoutes());  // The server keeps times only for the routes of its maps.
    Http::Send({.path = "RoutesHandlerNew.php?submit&playerID=Ann&time=12&routeID=" + kShort.routeID});
    Http::Send({.path = "RoutesHandlerNew.php?submit&playerID=Bob&time=90&routeID=" + kLong.routeID});
    ASSERT_TRUE(PlayCommunityMap(player, PlainWithRoutes()));
    const CarUIControl& hud = *CarUIControl::Instance;

    // The long route's reply is still on its way when the vehicle reaches the short one.
    JumpTo(player, {200, kLevel, 100});
    // Halfway between the two starts, at 100 and 300, neither lobby may be open.
    EXPECT_FALSE(player.CanTap("Start"));
    JumpTo(player, kLong.checkpoints[0]);
    JumpTo(player, kShort.checkpoints[0]);
    // Waits for the placeholder to go. What replaces it must be the short route's 12, not the 90
    // from the long route's late reply.
    ASSERT_TRUE(player.WaitOnline([&] { return hud.RecordTime->text != "--Loading--"; }));
    EXPECT_EQ(hud.EventTitle->text, "Short way");
    EXPECT_EQ(hud.RecordTime->text, ConvertTime(12));

    player.Tap("Start");
    EXPECT_FALSE(PlayerVehicle::Car()->vehicleIsActive);
    player.Tap("Cancel");
    // Gives a countdown that survived the cancel time to start the timer, which the checks below
    // would notice.
    player.Wait(4);
    EXPECT_TRUE(PlayerVehicle::Car()->vehicleIsActive);
    EXPECT_FALSE(Races().RaceTimerEnabled);
    EXPECT_FALSE(hud.CurrentCheckpoint);
    // After the cancel, the lobby must come back with its record.
    EXPECT_TRUE(player.WaitOnline([&] { return player.Sees(ConvertTime(12)); }));
}

}  // namespace
