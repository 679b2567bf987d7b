/*
 * Plays the featured maps that ship with the assets, served by a local server from their own
 * folder. Each run goes from the menu through a card to the map, where routes are driven by an
 * autopilot, crates are tapped or a vote is given. The parameterized test repeats its drive for
 * every map named at the instantiation, while the others pick one map by name.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "engine/ui/ui.h"
#include "game/activities/stash/custom_map_stash.h"
#include "game/editor/player_route.h"
#include "game/editor/player_route_racing_manager.h"
#include "game/foundation/game_state.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/car_ui_control.h"
#include "game/maps/community_maps_menu.h"
#include "game/maps/map_element.h"
#include "support/autopilot.h"
#include "support/local_server.h"
#include "support/map_bench.h"
#include "support/open_map.h"

using namespace testing;

namespace {

// The TEST_F cases share this fixture but have no parameter, so GetParam may be called only in
// TEST_P.
class FeaturedMaps : public TestWithParam<const char*> {
protected:
    void Browse() {
        player.Tap("Community maps");
        ASSERT_TRUE(player.WaitForReplies());
    }
    // The ASSERTs here and in Browse end only their own method, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Play(const std::string& name) {
        Browse();
        player.Tap(name);
        player.Tap("Play");
        ASSERT_TRUE(WaitForCommunityMap(player));
    }
    static const MapElement& Card(int index) { return *Scene::FindFirst<CommunityMapsMenu>()->mapElements.at(index); }

    LocalServer server{{.featuredFolder = Paths::Asset("featured_maps")}};
    Roamer player{"Menu"};
};

TEST_P(FeaturedMaps, HaveWhatAMapNeedsAndRoutesThatCanBeDriven) {
    ASSERT_NO_FATAL_FAILURE(Play(GetParam()));
    EXPECT_THAT(VehicleLoader::Instance->SpawnPoints, SizeIs(8));
    EXPECT_THAT(Scene::FindFirst<LevelBuilder>()->map.mudStamps, Not(IsEmpty()));
    ASSERT_THAT(PlayerRouteRacingManager::Instance->routes, Not(IsEmpty()));
    for (const PlayerRoute* route : PlayerRouteRacingManager::Instance->routes) {
        const std::vector<Vec3> line = route->Record().checkpoints;
        player.ParkAt(line[0], line[1] - line[0]);
        player.Tap("Start");
        player.Wait(3);
        // The car is already parked on the first checkpoint and facing the second, so the
        // autopilot is given the rest only.
        Autopilot pilot(player, {line.begin() + 1, line.end()});
        ASSERT_TRUE(pilot.DriveUntil([] { return CarUIControl::Instance->playerRouteFinishWindow->ActiveSelf(); }, 240))
            << route->routeName << ", after checkpoint " << pilot.PointsPassed();
        EXPECT_EQ(pilot.TimesStuck(), 0) << route->routeName;
        // The drive above ends when the finish window is active, so the window is dealt with
        // before the next route starts.
        player.Tap("Continue");
    }
}
// These must match the names on the cards, since Play finds the card by tapping that text.
INSTANTIATE_TEST_SUITE_P(, FeaturedMaps, Values("Frostbite Pass", "Heron Lake", "Scorpion Speedway"));

TEST_F(FeaturedMaps, OneOfThreeCratesPaysWhenTapped) {
    ASSERT_NO_FATAL_FAILURE(Play("Scorpion Speedway"));
    const auto crates = Scene::FindAll<CustomMapCrate>();
    ASSERT_THAT(crates, SizeIs(3));
    const CustomMapCrate& crate = *crates.front();
    EXPECT_THAT(crate.m_money, AllOf(Ge(300), Lt(1000)));

    const Vec2 pixel = player.Approach(crate);
    // In drone mode a pickup pays nothing, and the saved stats stay at their defaults. The tap
    // that follows, with the mode off again, is then the only source of the money and gold checked
    // below.
    VehicleLoader::Instance->droneMode = true;
    CustomMapStashManager::PickupCrate(*crates.front());
    VehicleLoader::Instance->droneMode = false;
    EXPECT_EQ(GameState::LoadStatsData(), StatsData{});

    player.TapAt(pixel);
    EXPECT_TRUE(player.Sees(fmt::format("We've given you ${} and {} gold!", crate.m_money, crate.m_gold)));
    EXPECT_EQ(GameState::LoadStatsData(), (StatsData{crate.m_money, crate.m_gold, 0}));
    EXPECT_THAT(Scene::FindAll<CustomMapCrate>(), SizeIs(2));
}

TEST_F(FeaturedMaps, AVoteCountsOnceAndStaysAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Play("Frostbite Pass"));
    player.Tap("Rate this map");
    player.Tap("Add to favourites");
    player.Tap("Vote up");
    // Lets the vote reach the server before the restart, as the rating read at the end comes from
    // there.
    ASSERT_TRUE(player.WaitForReplies());

    player.Restart("Menu");
    ASSERT_NO_FATAL_FAILURE(Play("Frostbite Pass"));
    player.Press(KeyCode::M);
    EXPECT_TRUE(player.CanTap("In favourites"));
    // Having voted up takes away both buttons, so the vote can be neither repeated nor turned
    // round.
    EXPECT_FALSE(player.CanTap("Vote up"));
    EXPECT_FALSE(player.CanTap("Vote down"));

    player.Restart("Menu");
    Browse();
    EXPECT_EQ(Card(0).rating, 1);
    EXPECT_TRUE(Card(0).activeStar->ActiveSelf());
    for (const int card : {0, 1, 2}) EXPECT_NE(Card(card).mapPicImage->texture, nullptr);
}

}  // namespace
