// Prizes, texts, and the laying out and drawing of routes.
#include <gmock/gmock.h>

#include "engine/heightfield/terrain.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui.h"
#include "game/activities/navigation_map.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/foundation/game_state.h"
#include "game/hud/race_texts.h"
#include "support/player.h"

namespace {

using enum CustomVP::VehicleType;

// Members are built in the order they are declared, before the constructor's body runs. So the
// player exists before either node is created, and the body can fill the terrain and the manager
// although both are declared below it.
struct Routes : testing::Test {
    Routes() {
        terrain.data = std::make_shared<Heightfield>(65, Vec3(200, 10, 200));
        terrain.data->SetLayers({{.name = "Grass"}});
        terrain.node.Add<TerrainCollider>().Set(terrain.data);
        manager.mapName = "Flat";
    }

    // Builds a route whose own node stands at the first place, with one waypoint for each place.
    // The list must not be empty, since front() is read at once. Nothing is laid out here: tests
    // set further fields first and then call UpdateRoute themselves.
    Route& Through(const std::vector<Vec2>& places, int gates = 0) {
        auto& route = manager.node.AddChild("Route", AtHeight(places.front(), 1)).Add<Route>();
        for (const Vec2& place : places)
            route.Waypoints.emplace_back(manager.node.AddChild("Waypoint", AtHeight(place, 4)));
        route.CheckpointsNumber = gates;
        route.CheckpointsTemplates = {Assets::Require<Template>("Routes/Gate")};
        return route;
    }

    Player player;
    Terrain& terrain = Node::Create("Terrain").Add<Terrain>();
    RouteManager& manager = Node::Create("Routes").Add<RouteManager>();
};

TEST_F(Routes, PayByVehicleRecordAndTime) {
    struct Case {
        CustomVP::VehicleType type;
        int record;
        bool trailblazer;
        int time, winches;
        std::string level;
        std::array<int, 3> cashGoldXp;
    };
    // Neighbouring rows show how much the record matters. With a record of 2999, a time of 9000
    // earns just Completion, while a record of 3000 and a time of 3500 earn Gold. A truck and a
    // side-by-side with the same numbers differ in cash alone, 750 against 500.
    const std::vector<Case> cases{
        {Truck, 10000, false, 10000, 0, "Gold", {1600, 4, 7}},
        {Truck, 10000, true, 12000, 0, "Gold", {1500, 3, 6}},
        {Truck, 10000, false, 11001, 1, "Silver", {1400, 2, 5}},
        {Truck, 10000, false, 20000, 0, "Copper", {1300, 1, 4}},
        {Truck, 2999, false, 9000, 0, "Completion", {750, 0, 3}},
        {SideBySide, 2999, false, 9000, 0, "Completion", {500, 0, 3}},
        {SideBySide, 3000, false, 3500, 0, "Gold", {825, 0, 6}},
        {Crawler, 0, true, 9000, 0, "Gold", {1950, 14, 8}},
        {Crawler, 24001, false, 90000, 0, "Completion", {2500, 1, 5}},
        {ATV, 18001, false, 90000, 0, "Completion", {1250, 0, 3}},
        {Bike, 0, false, 9000, 0, "Completion", {400, 0, 3}},
    };
    Route& route = Through({{10, 10}, {20, 10}});
    for (const Case& run : cases) {
        // The trace is the row's index, found by subtracting addresses. This works because run
        // refers to the element within the vector; a copy would give a meaningless number.
        SCOPED_TRACE(&run - cases.data());
        route.RouteRecord = run.record;
        route.TrailblazerEligible = run.trailblazer;
        const RoutePayment paid = route.GetRoutePayment(run.type, run.time, run.winches, 0);
        EXPECT_EQ(paid.AwardLevelString(), run.level);
        // The inner parentheses keep the preprocessor from splitting the braced list at its
        // commas. The array's type is deduced, so the three amounts must share one type.
        EXPECT_EQ((std::array{paid.Cash, paid.AllGold(), paid.XP}), run.cashGoldXp);
    }
}

TEST(RaceTexts, ReadAsPlayersExpect) {
    // The race clock cuts off rather than rounds, so 59.99 stays at 59 seconds and 9 tenths, and
    // its minutes run past 59. ConvertTime drops whole hours instead: 3725.5 seconds are 62
    // minutes and 5.5 seconds, written as 02:05.50.
    const std::vector<std::pair<std::string, std::string>> cases{{RaceClockText(59.99f), "0:59:9"},
                                                                 {RaceClockText(75.36f), "1:15:3"},
                                                                 {RaceClockText(3600), "60:00:0"},
                                                                 {ConvertTime(75.36f), "01:15.36"},
                                                                 {ConvertTime(6543 / 100.0f), "01:05.43"},
                                                                 {ConvertTime(3725.5f), "02:05.50"},
                                                                 {MoneyText(5), "$05"},
                                                                 {MoneyText(750), "$750"},
                                                                 {MoneyText(1'212'500), "$1,212,500"}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    EXPECT_EQ(TrailNumber("Route12"), 12);
    EXPECT_EQ(TrailNumber("Hill climb"), 0);
}

TEST_F(Routes, GatesDivideTheCourseEvenlyAndNoneIsLost) {
    Route& route = Through({{20, 20}, {50, 20}, {120, 20}});
    // The course is 100 long, in legs of 30 and 70, and the gates must be spaced over the whole of
    // it. Three gates stand at 45, 70 and 95. With nine, the third falls exactly on the middle
    // waypoint, where a gate could be lost between two legs.
    for (int gates = 1; gates <= 30; ++gates) {
        route.CheckpointsNumber = gates;
        route.UpdateRoute();
        // The same route is laid out again in each round, so an exact count also shows that the
        // gates of the round before are gone. It must hold before Target is asked for each gate.
        ASSERT_EQ(route.CheckpointsHolder->ChildCount(), gates);
        for (int i = 0; i < gates; ++i)
            EXPECT_LT(Distance(route.Target(i)->Position(), Vec3(20 + 100.0f * (i + 1) / (gates + 1), 0, 20)), 0.01f);
    }

    Route& circuit = Through({{20, 20}, {60, 20}, {60, 60}, {20, 60}}, 7);
    circuit.Circuit = true;
    circuit.UpdateRoute();
    // The closing leg counts too: four sides of 40 make 160, so seven gates stand 20 apart. The
    // last is 140 along, halfway down the side that leads back to the start, and faces along it.
    EXPECT_LT(Distance(circuit.Target(6)->Position(), Vec3(20, 0, 40)), 0.01f);
    EXPECT_LT(Angle(circuit.Target(6)->Forward(), kBack), 1);
}

TEST_F(Routes, FencesStandBesideStraightsAndRoundCorners) {
    Route& route = Through({{20, 20}, {40, 20}, {60, 20}, {60, 60}});
    const TemplatePtr post = Assets::Require<Template>("Routes/Post");
    route.RopeFencedSegments = {{4, post, 1}, {4, post, 9}, {4, nullptr, 0}};
    route.UpdateRoute();
    ASSERT_EQ(route.SpawnedRopes.size(), 2);
    const std::vector<Vec3> rope = route.SpawnedRopes[0]->Require<LineRenderer>().points;
    EXPECT_LT(Distance(rope[0], Vec3(40, 1, 24)), 0.01f);
    // At the corner the rope keeps its distance of 4 along the bisector, not from each side: 4
    // times the sine of 45 degrees is 2.83, which gives 60 - 2.83 and 20 + 2.83.
    EXPECT_LT(Distance(rope[1], Vec3(57.17f, 1, 22.83f)), 0.01f);
    route.CreateFenceForAllWaypoints();
    // This route asks for no gates, so all 18 children of the holder belong to fences.
    EXPECT_EQ(route.CheckpointsHolder->ChildCount(), 3 * (4 + 2));
}

TEST_F(Routes, PaintingReachesTheEdgeAndCanBeUndone) {
    // The course ends 60 beyond the terrain, which is 200 wide, so painting has to stop at the
    // edge and still cover the ground just before it.
    Route& route = Through({{100, 100}, {260, 100}});
    route.RouteTexture = route.StampTexture = std::make_shared<Texture>(Int2(4));
    // A walk along the course that simply added a step of zero would never end, yet the drawing
    // below has to finish.
    route.StampStep = 0;
    route.DrawTexture();
    // The fixture gives the terrain a single layer, number 0, so a 1 here must be a layer that the
    // drawing added.
    EXPECT_EQ(terrain.data->MainLayerAt({100, 100}), 1);
    EXPECT_EQ(terrain.data->MainLayerAt({199, 100}), 1);
    // Paint that ran past the end of one row of cells could show up at the start of a following
    // row, which is why a point near the opposite edge is looked at.
    EXPECT_EQ(terrain.data->MainLayerAt({5, 103}), 0);
    EXPECT_EQ(terrain.data->MainLayerAt({150, 130}), 0);
    route.UndoDrawingTexture();
    EXPECT_EQ(terrain.data->MainLayerAt({100, 100}), 0);
}

TEST_F(Routes, TheGameTypeDecidesWhichOnesRun) {
    const std::vector<std::pair<GameType, size_t>> cases{
        {GameType::FreeRoam, 1}, {GameType::TrailRace, 2}, {GameType::CaptureTheFlag, 0}};
    for (const auto& [type, running] : cases) {
        // The type is set before the managers are made, and the routes are in place before the
        // frame that lets them be collected.
        GameState::GameType = type;
        const auto& races = Node::Create("Races").Add<RacingManager>();
        Node& map = Node::Create("Map");
        for (const bool forTwo : {false, true}) map.AddChild("Route").Add<Route>().MultiplayerTrail = forTwo;
        map.Add<RouteManager>().mapName = "Map";
        player.Frames(1);
        EXPECT_EQ(races.AllRoutes.size(), running);
    }
}

TEST_F(Routes, AreDrawnOnTheMapAsFarAsItReaches) {
    Through({{1, 1}, {230, 1}}).RouteColor = kBlack;
    NavigationMap& map = Node::Create("Map").Add<NavigationMap>();
    map.MapElementsImage = map.MapBackgroundImage = ui::AddElement(map.node, "Picture").node.Add<ui::Image>();
    map.EventStamp = std::make_shared<Texture>(Int2(16));
    map.BakeMap();
    // Returns the positions of pixels with any opacity, relative to the area's corner, so black
    // ones count as well. The area's far edge is not part of it.
    const auto drawn = [&](GridRect area) {
        std::vector<Int2> pixels;
        ForEachCell(area, [&](int x, int y) {
            if (map.texture->pixels(x, y).a > 0) pixels.push_back(Int2(x, y) - area.min);
        });
        return pixels;
    };
    EXPECT_EQ(drawn({{390, 0}, {400, 400}}).size(), 10);
    // At two pixels a metre the start lies on pixel 2. A stamp of 16 centred there spans -6 to 9,
    // of which columns 0 to 9 and rows 3 to 9 are within this area, which begins below the route's
    // line.
    EXPECT_EQ(drawn({{0, 3}, {400, 400}}).size(), 10 * 7);  // What is inside of the start's stamp.

    map.DrawBresenhamsAlghorytmLine({50, 50}, {55, 52}, kWhite);
    // One pixel for each column, both ends included, with the row rounded from 2/5 of the column:
    // 0, 0.4, 0.8, 1.2, 1.6 and 2 become 0, 0, 1, 1, 2 and 2.
    EXPECT_EQ(drawn({{50, 50}, {60, 60}}), (std::vector<Int2>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
}

}  // namespace
