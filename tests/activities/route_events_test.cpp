/*
 * Tests the routes, crates and minimap of the game's own two open maps. The OpenMap tests run on
 * both maps and check the layout: routes that can be finished, starts that stand clear and gates
 * that follow the trail. The RouteEvent tests take one desert route through its whole course, from
 * lobby and countdown to finish, payment and leaderboard, against a local server. They call Arrive
 * before OpenLobby, and Finish only with a lobby open. The last two place cars and beams of light
 * and look at what the minimap shows.
 */
#include <gmock/gmock.h>

#include "content/activities/signs.h"
#include "engine/heightfield/terrain.h"
#include "engine/math/geometry.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/activities/navigation_map.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/activities/stash/stash_manager.h"
#include "game/foundation/data_store.h"
#include "game/foundation/game_state.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"
#include "platform/online/online_service.h"
#include "support/local_server.h"
#include "support/open_map.h"

namespace {

// The player member is built before the constructor's body, which enters the map, so each test
// begins with the scene and its manager instances in place.
struct OpenMap : testing::TestWithParam<const char*> {
    OpenMap() { player.Enter(GetParam()); }
    Roamer player;
};
// The map's own name serves as the test's suffix, which works because it consists of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Each, OpenMap, testing::Values("Map1NG", "MapDesertNG"), [](auto map) { return map.param; });

TEST_P(OpenMap, EveryRouteCanBeFinished) {
    StashManager::Instance->SetEnabled(false);
    const RacingManager& races = *RacingManager::Instance;
    ASSERT_GE(races.AllRoutes.size(), 4);
    for (const Route* route : races.AllRoutes) {
        SCOPED_TRACE(route->node.name);
        // Each gate must stand on the ground, within 0.1 of the terrain's height at its place.
        for (const Node* gate : route->SpawnedCheckpoints)
            EXPECT_NEAR(gate->Position().y, Terrain::Active()->SampleHeight(gate->Position()), 0.1f);
        // One vehicle drives all the routes in turn, so damage from one would otherwise be carried
        // into the next.
        PlayerVehicle::Car()->RepairVehicle();
        player.OpenLobby(*route);
        player.Tap("Start");
        // Stops the whole test on a failure, since the next lobby would otherwise be opened from
        // an unfinished race.
        ASSERT_TRUE(player.DriveRoute(*route, 24)) << "before gate " << races.CurrentCheckpoint;
        EXPECT_EQ(races.CurrentLap, route->LapsNumber);
        // A lower bound on the time: two laps of 700 must take more than 1400 / 14 = 100 s. A
        // quicker finish would suggest that gates or laps were left out.
        EXPECT_GT(races.RaceTime, route->Length() * float(route->LapsNumber) / 14);
        player.Tap("Continue");
        EXPECT_TRUE(route->Completed);
    }
}

// Starts of routes go into the list first, and each spawn point joins it after its own check. So
// spawn points are kept more than 10 away from the starts and from one another.
TEST_P(OpenMap, SpawnsAndCratesStandClear) {
    std::vector<Vec3> taken;
    for (const Route* route : RacingManager::Instance->AllRoutes) taken.push_back(route->node.Position());
    ASSERT_GE(VehicleLoader::Instance->SpawnPoints.size(), 5);
    for (const Pose& spawn : VehicleLoader::Instance->SpawnPoints) {
        for (const Vec3& other : taken) EXPECT_GT(Distance(spawn.position, other), 10);
        taken.push_back(spawn.position);
    }

    std::array<int, 4> counts{};
    for (const StashCrate* crate : StashManager::Instance->crates) {
        // Counts crates by size. A size outside the four would throw here instead of writing past
        // the array.
        ++counts.at(static_cast<size_t>(crate->Size));
        const Vec3 place = crate->node.Position();
        SCOPED_TRACE(fmt::format("the crate at {}, {}", place.x, place.z));
        // Ground under a crate may slope by less than 10 degrees.
        EXPECT_LT(Angle(Terrain::Active()->SampleNormal(place), kUp), 10);
        // The sphere's centre is raised by 1 and its radius is 3, so it always reaches the ground.
        // That is why the terrain is allowed beside the crate's own parts.
        for (const Collider* near : Physics::OverlapSphere(place + kUp, 3))
            EXPECT_TRUE(near->node.IsUnder(crate->node) || near->node.Get<Terrain>()) << near->node.name;
        // Keeps crates more than 8 from the waypoints of all the listed routes, not just the
        // nearest one.
        for (const Route* route : RacingManager::Instance->AllRoutes) {
            for (const Node* waypoint : route->Waypoints) EXPECT_GT(Distance(waypoint->Position(), place), 8);
        }
    }
    // At least 4, 4 and 6 of the first three sizes, and exactly 5 of the last.
    EXPECT_THAT(counts, testing::ElementsAre(testing::Ge(4), testing::Ge(4), testing::Ge(6), 5));
}

// The arrow points straight at the next gate: on a winding trail, gates far apart would lead up the slope inside a
// hairpin, where a truck stalls.
TEST_P(OpenMap, TheWayToEachGateKeepsToTheTrail) {
    constexpr float kStray = 6;  // m
    // Includes hidden routes, so trails that are not active in the scene are checked as well.
    for (const Route* route : Scene::FindAll<Route>(Hidden::Include)) {
        SCOPED_TRACE(route->MultiplayerTrail ? route->MultiplayerName : route->RouteName);
        std::vector<Vec3> line;
        for (const Node* waypoint : route->Waypoints) line.push_back(Flat(waypoint->Position()));
        // Gates stand at most some 42 m apart, and the trail may pass near itself further on.
        const auto nearest = [&](Vec3 place, size_t from) {
            // Looks at no more than eight waypoints, the current one included: from 10 it
            // considers 10 to 17. A later stretch of trail that happens to pass closer is thus not
            // mistaken for this one.
            size_t best = from;
            for (size_t i = from; i < std::min(line.size(), from + 8); ++i)
                if (Distance(line[i], Flat(place)) < Distance(line[best], Flat(place))) best = i;
            return best;
        };
        // The first leg begins at the first waypoint. Unless the route is a circuit, the last leg
        // ends at the last waypoint.
        std::vector<Vec3> gates{line.front()};
        for (const Node* gate : route->SpawnedCheckpoints) gates.push_back(Flat(gate->Position()));
        if (!route->Circuit) gates.push_back(line.back());
        size_t from = 0;
        for (size_t i = 0; i + 1 < gates.size(); ++i) {
            const size_t to = nearest(gates[i + 1], from);
            // Measures each waypoint of the leg against the straight line between its two gates.
            // One that lies 7 m off that line fails, as the arrow would lead away from the trail
            // there.
            for (size_t w = from; w <= to; ++w) {
                const float stray = Distance(line[w], ClosestPointOnSegment(line[w], gates[i], gates[i + 1]));
                EXPECT_LT(stray, kStray) << "between gates " << i << " and " << i + 1;
            }
            // The next leg starts at the waypoint where this one ended, so the search only moves
            // forward along the trail.
            from = to;
        }
    }
}

TEST(RouteGates, CountThroughATowerOrBesideItTellOfAMissAndHomeGoesBackToTheLastOne) {
    Roamer player;
    player.Enter("MapDesertNG");
    StashManager::Instance->SetEnabled(false);
    const RacingManager& races = *RacingManager::Instance;
    const Route& route = Roamer::RouteNamed("Route2");
    ASSERT_GE(route.SpawnedCheckpoints.size(), 3);
    const TrailerController* trailer = PlayerVehicle::Car()->myTrailer;
    ASSERT_TRUE(trailer);
    // Home moves the vehicle, and must not hitch a trailer that was standing loose.
    player.Press(KeyCode::Home);
    EXPECT_FALSE(trailer->connected) << "it was never hitched";

    // Rolled on out of the ring, the vehicle keeps the lobby for a while.
    player.OpenLobby(route);
    const Vec3 out = Flat(route.Waypoint(1).Position() - route.node.Position());
    // Stands 20 beyond the start, towards the route's second waypoint and facing that way.
    player.ParkAt(route.node.Position() + Normalized(out) * 20.0f, out);
    player.Wait(1);
    player.Tap("Start");
    // InRace holds from the tap on Start, but the timer runs only after the countdown. Home is
    // pressed in between, so it must lead back to the start without ending the race.
    ASSERT_TRUE(player.WaitFor([&] { return races.InRace; }, 1));
    player.Press(KeyCode::Home);
    EXPECT_TRUE(player.Sees("Back to the start"));
    ASSERT_TRUE(player.WaitFor([&] { return races.RaceTimerEnabled; }, 5));
    // Starts 15 before the gate, shifted sideways by aside (positive is to the right), and holds
    // the throttle for four seconds to roll past it.
    const auto driveBy = [&](int gate, float aside) {
        const Node& at = *route.SpawnedCheckpoints.at(gate);
        player.ParkAt(at.Position() - at.Forward() * 15.0f + at.Right() * aside, at.Forward());
        player.Hold(KeyCode::W);
        player.Wait(4);
        player.Release(KeyCode::W);
    };
    // Through the right tower of the first gate, and a metre and a half beyond the left one of the second.
    for (const auto& [gate, aside] : {std::pair(0, 3.7f), std::pair(1, -5.2f)}) {
        // The towers stand about 3.7 to either side. A metre and a half beyond the left one makes
        // -5.2, and five metres beyond the right one, further down, makes 8.7. All of these still
        // count.
        driveBy(gate, aside);
        // CurrentCheckpoint is the index of the gate that is due, so passing gate 0 makes it 1.
        EXPECT_EQ(races.CurrentCheckpoint, gate + 1) << aside;
    }
    const Node& third = *route.SpawnedCheckpoints.at(2);
    const Vec3 passed = route.SpawnedCheckpoints.at(1)->Position();
    // From just short of the gate that is due, Home goes back to the last one passed, facing the next, and the run
    // goes on: farther from the gate due than it was, it has not driven past it.
    player.ParkAt(third.Position() - third.Forward() * 10.0f, third.Forward());
    player.Wait(0.5f);
    player.Press(KeyCode::Home);
    player.Wait(1);
    EXPECT_TRUE(races.RaceTimerEnabled);
    EXPECT_TRUE(player.Sees("Back to the last checkpoint"));
    EXPECT_FALSE(player.Sees("Missed"));
    EXPECT_LT(Distance(XZ(PlayerVehicle::Root()->Position()), XZ(passed)), 2);
    // A dot product above 0.9 allows some 25 degrees between the vehicle's heading and the
    // direction of the third gate.
    EXPECT_GT(Dot(PlayerVehicle::Root()->Forward(), Normalized(Flat(third.Position() - passed))), 0.9f);

    // At 16 to the side the gate no longer counts. The notice must appear, and gate 2 must remain
    // the one that is due.
    player.ParkAt(third.Position() - third.Forward() * 15.0f + third.Right() * 16.0f, third.Forward());
    player.Hold(KeyCode::W);
    EXPECT_TRUE(player.WaitFor([&] { return player.Sees("Missed the checkpoint: turn back for it"); }, 8));
    player.Release(KeyCode::W);
    EXPECT_EQ(races.CurrentCheckpoint, 2);
    // Turned back for it, and out of a bend wide: five metres beyond its right tower.
    driveBy(2, 8.7f);
    EXPECT_EQ(races.CurrentCheckpoint, 3);
}

// The server is declared before the player, so it is up before the player and outlives it. An
// ASSERT inside one of these helpers ends only the helper, and the test itself goes on.
struct RouteEvent : testing::Test {
    /// By way of the menu, which logs in.
    void Arrive() {
        player.Enter("Menu");
        ASSERT_TRUE(player.WaitForReplies());
        player.Enter("MapDesertNG");
    }
    void OpenLobby() {
        player.OpenLobby(Strip());
        // The record and the prizes in the lobby may depend on replies, so tests read them only
        // after this wait.
        ASSERT_TRUE(player.WaitForReplies());
    }
    void Finish(float topSpeed) {
        player.Tap("Start");
        ASSERT_TRUE(player.DriveRoute(Strip(), topSpeed));
        // Lets the submitted time arrive before a test looks at the leaderboard or opens the lobby
        // again.
        ASSERT_TRUE(player.WaitForReplies());
    }
    // The callback fills a local vector, so the replies must be in before it is returned. Values
    // are times with the sign turned, which makes the faster run the higher value.
    std::vector<int> Leaderboard() {
        std::vector<int> values;
        OnlineService::GetLeaderboard(kKey, 0, 10, {[&](const OnlineService::Leaderboard& entries) {
                                          for (const auto& entry : entries) values.push_back(entry.value);
                                      }});
        EXPECT_TRUE(player.WaitForReplies());
        return values;
    }
    static Route& Strip() { return Roamer::RouteNamed("Route2"); }
    // In whole hundredths of a second, the unit in which records are kept: 65.43 s gives 6543.
    static int LastTime() { return RoundToInt(RacingManager::Instance->RaceTime * 100); }

    const std::string kKey = "MapDesertNGRoute2Truck";
    LocalServer server;
    Roamer player;
};

TEST_F(RouteEvent, WithTheServerDownAFinishPaysItsCompletionForGood) {
    // Stopped before Arrive, so that the login in the menu already fails.
    server.Stop();
    Arrive();
    ASSERT_FALSE(OnlineService::LoggedIn());
    OpenLobby();
    EXPECT_TRUE(player.Sees("$750"));
    Finish(40);
    EXPECT_TRUE(player.Sees("Completion"));
    player.Wait(2);
    player.Tap("Continue");
    // Reads the earnings back after a restart, which shows that they were saved and not just held
    // in memory.
    player.Restart();
    EXPECT_EQ(GameState::LoadStatsData(), (StatsData{750, 0, 3}));
}

TEST_F(RouteEvent, TheFirstRunBlazesTheTrailAndOnlyAFasterOneReplacesIt) {
    Arrive();
    OpenLobby();
    Finish(30);
    const int first = LastTime();
    EXPECT_TRUE(player.Sees("TRAILBLAZER! You were among the first"));
    EXPECT_EQ(GameState::LoadStatsData(), (StatsData{1500, 13, 6}));
    EXPECT_THAT(Leaderboard(), testing::ElementsAre(-first));
    // The trailblazer message has to be closed before Continue can be used.
    player.Tap("OK");
    player.Tap("Continue");

    OpenLobby();
    EXPECT_EQ(Strip().RouteRecord, first);
    EXPECT_TRUE(player.Sees("$1,050"));
    // A lower top speed than the first run's 30 makes this the slower run. It must still pay, but
    // change neither the player's best nor the leaderboard.
    Finish(18);
    EXPECT_TRUE(player.Sees("Copper"));
    EXPECT_TRUE(player.Sees(GameState::playerName()));
    // The second run adds 850, 1 and 4 to the first run's 1500, 13 and 6.
    EXPECT_EQ(GameState::LoadStatsData(), (StatsData{1500 + 850, 14, 10}));
    EXPECT_EQ(DataStore::GetInt(kKey + "Best"), first);
    EXPECT_EQ(DataStore::GetLong(kKey), first);
    EXPECT_THAT(Leaderboard(), testing::ElementsAre(-first));
    player.Tap("Continue");

    OpenLobby();
    Finish(45);
    // Faster than the first run, so its time takes the place of the old one and the board still
    // has a single entry.
    EXPECT_THAT(Leaderboard(), testing::ElementsAre(-LastTime()));
}

TEST_F(RouteEvent, TheLobbyPromisesWhatThisVehicleIsPaid) {
    Arrive();
    using enum CustomVP::VehicleType;
    // The goal for the other vehicle type stands first and pays more, so simply taking the first
    // goal would show up in the payment.
    Strip().RouteGoals = {
        {.BaseCashPayment = 9000, .VehicleType = Crawler},
        {.BaseCashPayment = 1000, .LevelUpCashIncrement = 500, .RecordTime = 6543, .VehicleType = Truck}};
    DataStore::SetLong(kKey, 6543);
    OpenLobby();
    // The record of 6543 hundredths reads as 01:05.43, and twice that, 130.86 s, as 02:10.86.
    // Other texts may be on the screen too.
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"01:05.43", "$1,000", "02:10.86", "$1,500", "$2,500"}));
    Finish(40);
    EXPECT_EQ(GameState::LoadStatsData().Money, 3000);
}

TEST_F(RouteEvent, AShortCutPastTheGatesDoesNotFinish) {
    Arrive();
    OpenLobby();
    // Starts the race with the gamepad instead of a tap. The wait after it outlasts the countdown.
    player.Press(KeyCode::PadA);
    player.Wait(3.1f);
    // Visits a later target and the finish line without passing a gate. The timer must run on,
    // with gate 0 still due.
    for (const Node* place : {Strip().Target(1), Strip().FinishLine()}) player.ParkAt(place->Position(), kRight);
    EXPECT_TRUE(RacingManager::Instance->RaceTimerEnabled);
    EXPECT_EQ(RacingManager::Instance->CurrentCheckpoint, 0);
}

TEST_F(RouteEvent, TheCountdownHoldsTheVehicleAndEveryWayOutFreesIt) {
    Arrive();
    const RacingManager& races = *RacingManager::Instance;
    // Pressed with no lobby open, none of the three buttons may start a race.
    for (const auto button : {CarUIControl::StartRace, CarUIControl::CancelRace, CarUIControl::Continue}) button();
    EXPECT_FALSE(races.InRace);

    // One way out cancels during the countdown, the other after the route has been driven. The
    // loop opens the lobby again after the first, so anything that leaves behind would disturb the
    // second.
    const std::vector<std::function<void()>> waysOut{[&] { player.Tap("Cancel"); },
                                                     [&] {
                                                         ASSERT_TRUE(player.DriveRoute(Strip(), 40));
                                                         CarUIControl::CancelRace();
                                                     }};
    for (const auto& leave : waysOut) {
        OpenLobby();
        player.Tap("Start");
        player.Tap("Respawn");
        EXPECT_TRUE(races.InRace) << "Home is no way out: it goes back to the start";
        // Full throttle during the countdown may move the vehicle by less than 1 on the ground
        // plane, and must not damage it.
        player.Press(KeyCode::W, 2.5f);
        EXPECT_LT(Distance(XZ(PlayerVehicle::Root()->Position()), XZ(Strip().node.Position())), 1);
        EXPECT_EQ(PlayerVehicle::Car()->CarHealth, 100);
        player.Tap("Pause");
        EXPECT_FALSE(player.CanTap("Launch drone"));
        player.Tap("Resume");

        leave();
        player.Wait(2);
        // Nothing of the race may remain: no running state, no timer, no arrow target, no texts
        // and no start gate. The vehicle must be free, and the event's mark back in place.
        EXPECT_FALSE(races.InRace || races.RaceTimerEnabled || CarUIControl::Instance->CurrentCheckpoint);
        EXPECT_FALSE(player.Sees("Lap 1/1") || player.Sees("Finished") || Strip().SpawnedStart->ActiveSelf());
        EXPECT_TRUE(PlayerVehicle::Car()->vehicleIsActive && Strip().SpawnedEventMark->ActiveSelf());
    }
}

TEST_F(RouteEvent, AWreckSetsOffRepairedAndAnyOtherDamageStays) {
    Arrive();
    // A health of 0 is set to 100 at the start, while 40 stays 40. The race is cancelled each time
    // so that the next lobby can open.
    for (const auto [before, after] : {std::pair(0.0f, 100.0f), std::pair(40.0f, 40.0f)}) {
        PlayerVehicle::Car()->CarHealth = before;
        OpenLobby();
        player.Tap("Start");
        EXPECT_EQ(PlayerVehicle::Car()->CarHealth, after);
        player.Tap("Cancel");
    }
}

TEST_F(RouteEvent, AHitchedTrailerComesToTheStart) {
    Arrive();
    TrailerController& trailer = *PlayerVehicle::Car()->myTrailer;
    // Hitched before the lobby opens, so the trailer has to be brought along when the vehicle is
    // put at the start.
    trailer.Attach();
    OpenLobby();
    Finish(30);
    EXPECT_TRUE(trailer.connected);
    // An upward y above 0.9 means that the trailer leans by less than some 26 degrees and has not
    // tipped over.
    EXPECT_GT(trailer.node.Up().y, 0.9f);
}

TEST(Minimap, TheMarkerLiesWhereTheVehicleIsAndPointsWhereItHeads) {
    Roamer player;
    player.Enter("MapDesertNG");
    player.Press(KeyCode::M);
    NavigationMap& map = *Scene::FindFirst<NavigationMap>();
    // Both headings have length 1, as the comparison with the normalised direction of the marker
    // requires.
    for (const auto& [place, heading] : {std::pair{Vec2(400, 171), Vec2(1, 0)}, {Vec2(400, 415), Vec2(-0.6f, 0.8f)}}) {
        player.ParkAt(AtHeight(place, 0), AtHeight(heading, 0));
        const Rect sheet = map.MapBackgroundImage->element.ScreenRect();
        const ui::Element& marker = map.PlayerMarker->element;
        // The sheet covers 640 of the world each way: x = 400 lies at 0.625 of its width, so on a
        // sheet 320 pixels wide the marker belongs 200 pixels from the left.
        EXPECT_LT(Distance(marker.ScreenRect().Center(), sheet.min + place / 640.0f * sheet.Size()), 1.5f);
        // Maps the marker's own x axis to the screen and takes the difference of two points, which
        // leaves its direction without its position.
        EXPECT_LT(Distance(Normalized(marker.placed.ToScreen({1, 0}) - marker.placed.ToScreen({})), heading), 0.05f);
    }
    EXPECT_TRUE(map.MapBackgroundImage->texture && map.MapElementsImage->texture);

    // First more cars, then fewer, so that markers must be removed as well as added.
    for (const int others : {3, 1}) {
        // Children of the map without the markers of the cars now listed. This number must stay
        // the same whatever the count of cars.
        const int before = map.MapBackgroundImage->node.ChildCount() - static_cast<int>(map.OtherCars.size());
        map.OtherCars.assign(others, Roamer::RouteNamed("Route1").node);
        player.Frames(2);
        EXPECT_EQ(map.MapBackgroundImage->node.ChildCount(), before + others);
        EXPECT_EQ(map.OtherCarsMarkers.back()->element.offset, map.PlaceOnMap(map.OtherCars.back()->Position()));
    }
}

TEST(Minimap, GrowsFaintWhileABeamOfLightStandsBehindIt) {
    Roamer player;
    player.Enter("MapDesertNG");
    player.Press(KeyCode::M);
    const ui::Element& map = CarUIControl::Instance->Map->Require<ui::Element>();
    // Every beam but one out of sight behind the camera, and that one at a place on the screen.
    const auto place = [&](Vec2 pixel) {
        const Camera& camera = *Camera::Main();
        const std::vector<signs::Beam*> beams = signs::Beam::All();
        ASSERT_FALSE(beams.empty());
        // Moves all the beams 200 behind the camera first, so that only the one placed next can
        // affect the map.
        for (signs::Beam* beam : beams) beam->node.SetPosition(camera.node.Position() - camera.node.Forward() * 200.0f);
        beams.front()->node.SetPosition(camera.ScreenToRay(pixel).At(60));
        // Gives the map time to fade to its new strength before it is read.
        player.Wait(0.5f);
    };
    const Rect screen{{}, Vec2(Camera::Main()->PixelSize())};
    place(screen.Center());
    EXPECT_EQ(map.alpha, 1);
    place(map.ScreenRect().Center());
    EXPECT_NEAR(map.alpha, 0.3f, 0.01f);
    // Moving the beam away again must bring the map back to full strength, so the fade works in
    // both directions.
    place(screen.Center());
    EXPECT_EQ(map.alpha, 1);
}

}  // namespace
