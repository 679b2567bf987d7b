/*
 * Takes pictures of the activities on the open maps (routes, crates, lockboxes and contest
 * windows) and checks the layout at each one. The tests share a fixture with a local server and a
 * roaming player; they enter a map, bring the activity to a telling moment and shoot. Routes are
 * driven twice per run, once to a midpoint for the race picture and once to the end, while the
 * contest windows are opened directly on the HUD.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/activities/stash/stash_manager.h"
#include "game/hud/car_ui_control.h"
#include "platform/rooms/rooms.h"
#include "support/local_server.h"
#include "support/open_map.h"

namespace {

struct Activities : testing::Test {
    void Shoot(const std::string& name) {
        // A layout fault is reported without stopping, so the picture is still taken and shows
        // what is wrong.
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name;
        player.Screenshot("activities_" + name);
    }
    // Leaves the route driven to its end with the finish window open, which the caller may then
    // shoot. A failed ASSERT in here ends this helper but not the calling test.
    void ShootRun(const Route& route, const std::string& name) {
        player.OpenLobby(route);
        ASSERT_TRUE(player.WaitForReplies());
        Shoot(name + "_lobby");
        player.Tap("Start");
        player.Wait(1.8f);
        Shoot(name + "_countdown");
        // The condition stops the drive early: the current checkpoint must be number 2 and the
        // vehicle within 14 units of it, so the marker is near enough to fill the picture.
        ASSERT_TRUE(player.DriveRoute(route, 28, [&] {
            return RacingManager::Instance->CurrentCheckpoint == 2 && Race::VehicleWithin(14, *route.Target(2));
        }));
        Shoot(name + "_race");
        // The half-driven run is dropped, and the route is started again from its lobby so that
        // the second drive covers all of it.
        player.Tap("Cancel");
        player.OpenLobby(route);
        player.Tap("Start");
        ASSERT_TRUE(player.DriveRoute(route, 28));
    }

    // Declared before the player, so the server is up before the player exists and outlives it.
    LocalServer server;
    Roamer player;
};

TEST_F(Activities, ForestRoute) {
    player.Enter("Menu");
    ASSERT_TRUE(player.WaitForReplies());
    player.Enter("Map1NG");
    Shoot("camp");
    player.Press(KeyCode::M);
    ShootRun(player.RouteNamed("Route2"), "forest");
    player.Tap("OK");
    Shoot("finish_trailblazer");
    player.Tap("Continue");
    ASSERT_TRUE(player.WaitForReplies());
    // The same route a second time, because a repeated finish has a window of its own, without the
    // first run's extra step.
    ShootRun(player.RouteNamed("Route2"), "forest_again");
    Shoot("finish");
}

TEST_F(Activities, DesertRouteOnANarrowScreen) {
    Screen::SetSize({1024, 768});
    player.Enter("MapDesertNG");
    player.Press(KeyCode::M);
    ShootRun(player.RouteNamed("Route2"), "desert");
}

TEST_F(Activities, Crates) {
    player.Enter("MapDesertNG");
    StashManager& stash = *StashManager::Instance;
    const StashCrate& large = *stash.EnableCrate(CrateSize::Large);
    // Approach returns the crate's place on the screen, which is where the tap goes once the
    // picture is taken.
    const Vec2 pixel = player.Approach(large);
    Shoot("crate");
    player.TapAt(pixel);
    player.Tap("OK");
    Shoot("crate_found");
    player.Tap("Collect");

    // Makes the next lockbox due at once instead of waiting for its regular time.
    stash.nextLockboxStashShown = 0;
    ASSERT_TRUE(player.WaitFor([&] { return stash.LockboxActive(); }));
    Shoot("lockbox_notice");
    player.Tap("Go");
    player.Approach(*stash.CurrentLockbox);
    Shoot("lockbox");
    // The lockbox is left alone until it goes by itself, for up to 70 s. The short wait after that
    // catches the blast while it is still visible.
    ASSERT_TRUE(player.WaitFor([&] { return !stash.LockboxActive(); }, 70));
    player.Wait(0.15f);
    Shoot("lockbox_blast");

    player.Enter("Map1NG");
    const Vec2 find = player.Approach(*player.ShownCrates().back());
    Shoot("field_find");
    player.TapAt(find);
    // Entering the map again sets out its crates anew after the last find was taken.
    player.Enter("Map1NG");
    const auto crates = player.ShownCrates();
    // The outer star turns the iterator into a crate pointer and the inner result into the crate.
    // The list is held in a local so that the iterator stays valid.
    const Vec2 box = player.Approach(**std::ranges::find_if(crates, &StashCrate::IsMissingParts));
    Shoot("part_box");
    player.TapAt(box);
    Shoot("part_found");
}

TEST_F(Activities, Contests) {
    player.Enter("MapDesertNG");
    CarUIControl& hud = *CarUIControl::Instance;
    hud.ToggleReadyToRaceWindow(true);
    Shoot("trail_ready");
    // Each window is closed before the next one opens, so that no picture shows two at once.
    hud.ToggleReadyToRaceWindow(false);
    hud.HideShoTrailRaceFinishWindow(true, "You won!", 75.36f, CarUIControl::kDisqualified, "Dusty", "Mudlark");
    hud.HideShowOfferRestartButton(true);
    hud.HideShowRestartOffering(true);
    Shoot("trail_finish");
    hud.HideShoTrailRaceFinishWindow(false);
    hud.HideShowOtherPlayerDisconnectedWindow(true);
    Shoot("trail_opponent_left");
    hud.HideShowOtherPlayerDisconnectedWindow(false);
    hud.CaptureTheFlagGameOver(Team::Blue);
    Shoot("flag_won");
}

}  // namespace
