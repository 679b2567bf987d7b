/*
 * Photographs the community maps, first the browser with its lists and then a drive on one of
 * them, against a local server. Each test fills the server through the game's own calls, then
 * moves through the screens by tapping. As every list comes over the network, the tests wait for
 * replies before they tap what a reply brings. The browser test stops the server last, to show the
 * failure message.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/storage/paths.h"
#include "game/editor/player_route.h"
#include "game/editor/player_route_racing_manager.h"
#include "game/maps/level_web_handler.h"
#include "game/maps/map_lists.h"
#include "support/local_server.h"
#include "support/map_bench.h"
#include "support/open_map.h"

namespace {

class Community : public testing::Test {
protected:
    void Shoot(const std::string& name) {
        // The picture waits for outstanding replies, and then a few frames more so that what
        // arrived is laid out and drawn.
        ASSERT_TRUE(player.WaitForReplies());
        player.Frames(3);
        player.Screenshot("community_" + name);
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name;
    }
    // Returns what the upload gives back, which the tests pass on to rate the map or list it as
    // their own.
    std::string Publish(const char* name, const char* description, const char* author, bool visible = true) {
        const LevelData map{.mapName = name, .mapDescription = description, .mapVisible = visible, .author = author};
        return UploadMap(player, map.Serialize());
    }

    // The server comes before the player, whose menu may ask it for data from the start.
    LocalServer server{{.featuredFolder = Paths::Asset("featured_maps")}};
    Roamer player{"Menu"};
};

TEST_F(Community, Browser) {
    LevelWebHandler::ChangeMapRating(Publish("Axle Breaker", "Ledges all the way up.", "RustyIbex204"), true);
    LevelWebHandler::ChangeMapRating(Publish("Deep Trouble", "Bring a winch.", "MuddyOtter771"), false);
    // Published as not visible, so it is looked for under My maps further down rather than among
    // the public ones.
    LevelEditorTools::AddMapToMyMaps(Publish("Back yard", "Not finished yet.", "LuckyYak350", false));
    LevelEditorTools::AddMapToFavs("HeronLakes");
    player.Tap("Community maps");
    ASSERT_TRUE(player.WaitForReplies());
    player.Tap("Heron Lake");
    Shoot("featured");
    Screen::SetSize({1024, 768});
    Shoot("featured_4x3");
    Screen::SetSize({1280, 720});
    // Each tap may send a request, so the replies are awaited before the next control is used.
    for (const char* control : {"All", "Name", "Heron Lake"}) {
        player.Tap(control);
        ASSERT_TRUE(player.WaitForReplies());
    }
    Shoot("all");
    player.Tap("My maps");
    ASSERT_TRUE(player.WaitForReplies());
    player.Tap("Back yard");
    Shoot("own");
    // The tap on Newest now finds no server, which leads to the offer to try again. Nothing after
    // this point can use the network.
    server.Stop();
    player.Tap("Newest");
    ASSERT_TRUE(player.WaitOnline([&] { return player.Sees("Try again"); }));
    Shoot("failed");
}

TEST_F(Community, Driving) {
    // Another player's time is stored before the map is opened, so the lobby has a result to list.
    Http::Send({.path = "RoutesHandlerNew.php?submit&playerID=SwiftGecko118&time=58.4&routeID=ShoreLoopA"});
    player.Tap("Community maps");
    ASSERT_TRUE(player.WaitForReplies());
    player.Tap("Heron Lake");
    player.Tap("Play");
    ASSERT_TRUE(WaitForCommunityMap(player));
    const Pose start = PlayerRouteRacingManager::Instance->routes.at(0)->checkpoints.at(0)->WorldPose();
    // Parks 12 units behind the first checkpoint of the first route, facing the way it points,
    // which opens the lobby. The offset is in the checkpoint's own space, so it holds however the
    // route is turned.
    player.ParkAt(start * Vec3(0, 0, -12), start.rotation * kForward);
    Shoot("lobby");
    player.Tap("Rate this map");
    player.Tap("Vote up");
    Shoot("map_menu");
    player.Tap("Close");
    player.Tap("Start");
    player.Wait(3);
    // The wait outlasts the countdown before the throttle is pressed for 2 s.
    player.Press(KeyCode::W, 2);
    Shoot("race");
}

}  // namespace
