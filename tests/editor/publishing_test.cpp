// Test drives, and the way of a map to the server and back.
#include <gmock/gmock.h>

#include "content/editor/editor_scene.h"
#include "engine/scene/scene.h"
#include "game/editor/player_route.h"
#include "game/editor/player_route_racing_manager.h"
#include "game/editor/prop.h"
#include "game/foundation/game_state.h"
#include "game/ground/surface_manager.h"
#include "game/maps/map_lists.h"
#include "game/vehicle/player_vehicle.h"
#include "support/author.h"
#include "support/local_server.h"
#include "support/map_bench.h"

namespace {

using namespace LevelEditorTools;

LevelEditor& Editor() {
    return Author::Editor();
}

/// What a rebuild has to give again.
struct Survey {
    Survey() {
        for (const Prop* prop : PropsParent().GetAllInChildren<Prop>()) props.push_back(prop->Record());
        for (const Prop* object : ExtraObjectsParent().GetAllInChildren<Prop>()) objects.push_back(object->Record());
    }

    // The grids and trees are held by value, so a survey still describes the old ground after the
    // map has been reopened. These initializers run before the constructor's body gathers the
    // records.
    Grid<float> heights = Terrain::Active()->data->Heights();
    Grid<float> weights = Terrain::Active()->data->Weights();
    std::vector<TreeInstance> trees = Terrain::Active()->data->Trees();
    std::vector<PropRecord> props, objects;
};

// Runs over the values of the first grid, so the second must have at least as many. Empty grids
// give 0.
float Largest(const Grid<float>& a, const Grid<float>& b) {
    float largest = 0;
    for (size_t i = 0; i < a.Values().size(); ++i) largest = std::max(largest, std::abs(a.Values()[i] - b.Values()[i]));
    return largest;
}

// Records are compared by position in the list, so the order has to survive as well as the
// contents. Angles go through DeltaAngle, because 359.9 and 0.1 are only 0.2 apart.
void ExpectAlike(const std::vector<PropRecord>& made, const std::vector<PropRecord>& rebuilt) {
    ASSERT_EQ(rebuilt.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(rebuilt[i].propID, made[i].propID);
        EXPECT_LT(Distance(rebuilt[i].position, made[i].position), 0.001f);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(DeltaAngle(rebuilt[i].angles[axis], made[i].angles[axis]), 0, 1);
    }
}

// A rebuild places all stamps before the paths, so the stamps are applied first here too. Slider
// values and places with odd fractions would show any digits lost in storing.
void ShapeInTheBuildersOrder(Author& author) {
    const char* const kActions[] = {"Raise", "Lower", "Smooth", "Paint", "Add", "Cut"};
    author.Tap("Shape");
    author.Slide("Strength", 0.437f);
    Vec2 place(230.4f, 300.7f);
    for (const char* action : kActions) {
        author.Tap(action);
        // The place moves on before each click, so the first stamp lands at (245.7, 304.8) and
        // each later one is 15.3 and 4.1 further on.
        author.Click(place += Vec2(15.3f, 4.1f));
        author.Pull("Turn and size the stamp", {7.3f, 4.6f});
        author.Pull("Move the stamp", {-3.3f, 2});
        author.Run("Apply");
    }
    author.Tap("Path");
    author.Slide("Width", 0.313f);
    float z = 160;
    for (const char* action : kActions) {
        author.Tap(action);
        z += 30.3f;
        author.Draw({{220.5f, z}, {280, z + 9}, {340, z}});
        author.Run("Apply");
    }
}

void JoinTwoRoads(Author& author) {
    author.LookAt({250, 130}, 110);
    author.Tap("Props");
    for (const Vec2& place : {Vec2(255, 118), Vec2(275, 140)}) {
        author.ChooseProp("Roads", "Road");
        author.Click(place);
    }
    const Prop& road = *Editor().PlacedProp;
    ASSERT_EQ(road.snappedPointsCount(), 0);
    // The pull takes the second road from (275, 140) to about (256, 139), with its near end by the
    // far end of the road at (255, 118). Unlike a single call of DoSnapping, the drag has to close
    // the gap to under 0.1. Heights are left out of the comparison, as a loose end keeps its own.
    author.Pull("Move the prop", {-19, -1});
    EXPECT_EQ(road.snappedPointsCount(), 1);
    const Prop& first = PropsParent().Child(0).Require<Prop>();
    EXPECT_LT(Distance(XZ(road.snapPoints[0].transform->Position()), XZ(first.snapPoints[1].transform->Position())),
              0.1f);
}

TEST(Publishing, AMapMadeByPointerIsRebuiltAsItWas) {
    LocalServer server;
    Author author;
    author.LookAt({250, 250}, 400);
    ShapeInTheBuildersOrder(author);
    ASSERT_EQ(std::pair(Editor().stamps.size(), Editor().paths.size()), (std::pair<size_t, size_t>(6, 6)));
    JoinTwoRoads(author);
    author.ChooseProp("Buildings", "Cabin");
    author.Click({280, 125});
    author.Pull("Turn and size the prop", {4, 0});
    author.LookAt({260, 110}, 200);
    // Eight spawn points are what an upload asks for, so with fewer the map could not be published
    // below.
    author.AddSpawnPoints({235, 90}, 8);
    author.Tap("Routes");
    author.Tap("Add a route");
    for (const float x : {240, 300}) author.DoubleClick({x, 160});
    author.Tap("Mud");
    author.DoubleClick({320, 130});
    // A test drive comes before the survey, so whatever it failed to put back would show up as a
    // difference after the rebuild.
    author.Tap("Test drive");
    author.Wait(1);
    author.Tap("Back to editing");

    const Survey made;
    ASSERT_TRUE(author.Publish());
    author.Reopen();
    const Survey rebuilt;
    // Heights are stored as fractions of the terrain height. The factor turns the largest
    // difference into world units before it is held against the limit.
    EXPECT_LT(Largest(made.heights, rebuilt.heights) * LevelEditorResources::kTerrainHeight, 0.001f);
    EXPECT_LT(Largest(made.weights, rebuilt.weights), 0.01f);
    // The trees are compared by index below, so unequal counts have to stop the test here.
    ASSERT_EQ(rebuilt.trees.size(), made.trees.size());
    for (size_t i = 0; i < made.trees.size(); ++i) ASSERT_EQ(XZ(rebuilt.trees[i].position), XZ(made.trees[i].position));
    ExpectAlike(made.objects, rebuilt.objects);
    ExpectAlike(made.props, rebuilt.props);
    EXPECT_EQ(Editor().routes.at(0)->checkpoints.size(), 2);
    EXPECT_EQ(Editor().mudStamps.size(), 1);
}

TEST(Publishing, ACutInAReopenedMapIsRebuiltAsItWasThoughObjectsWereTakenOver) {
    LocalServer server;
    Author author;
    author.LookAt({250, 250}, 300);
    // Marks every third object, ids 0, 3, 6 and so on, as taken over without clicking them one by
    // one. They are still standing now and are first left out when the map is reopened.
    author.AddSpawnPoints({230, 250}, 8);
    for (int id = 0; id < Editor().ground.lastPlacedExtraObjectID; id += 3)
        Editor().ignoredExtraObjectIDs.push_back(id);
    ASSERT_TRUE(author.Publish());
    author.Reopen();

    // Counted after reopening, when the marked objects are gone, so that only the cut can lower
    // the number.
    const size_t before = Survey().objects.size();
    author.Tap("Shape");
    author.Tap("Cut");
    Editor().stampSize = 250;
    Editor().PlaceStamp({250, 0, 250});
    author.Run("Apply");
    const Survey made;
    // A cut that removed nothing would make the comparison after the second rebuild pass without
    // proving anything.
    ASSERT_LT(made.objects.size(), before);
    ASSERT_TRUE(author.Publish());
    author.Reopen();
    // The cut was made among objects whose numbers have gaps. If the gaps shifted the numbering,
    // the rebuild would leave out or keep the wrong ones.
    ExpectAlike(made.objects, Survey().objects);
}

TEST(Publishing, TestDrivesNeedASpawnPointAndLeaveTheGroundAsItWas) {
    Author author;
    author.Run("Test drive");
    EXPECT_TRUE(author.Sees("You need at least one spawn point!"));
    author.AddSpawnPoints({260, 200}, 1);
    author.Tap("Mud");
    author.DoubleClick({260, 260});
    // Taken with the mud already placed, because the mud's ground is made for each drive and has
    // to be gone again after it.
    const std::string before = GroundDigest();
    const Ref<Node> spawn = GetSpawnPoints().front();

    for (int drive = 0; drive < 3; ++drive) {
        author.Tap("Test drive");
        author.Wait(1);
        EXPECT_LT(Distance(PlayerVehicle::Root()->Position(), spawn->Position()), 2);
        // Both halves must be false, so during the drive the spawn marker is hidden and there is
        // mud to drive in.
        EXPECT_FALSE(spawn->ActiveSelf() || SurfaceManager::Instance->MudTerrains().empty());
        author.Press(KeyCode::W, 3);
        EXPECT_GT(Distance(PlayerVehicle::Root()->Position(), spawn->Position()), 5);
        if (drive == 2) author.Tap("Pause");
        // The first two drives end by the button and the last through the pause menu. Either way
        // the ground, the marker and the mud must be back as they were.
        author.Run(drive == 2 ? "Leave" : "Back to editing");
        ASSERT_TRUE(author.CanTap("Test drive"));
        EXPECT_EQ(GroundDigest(), before);
        EXPECT_TRUE(spawn->ActiveSelf() && SurfaceManager::Instance->MudTerrains().empty());
    }
}

TEST(Publishing, ARaceEndsWithTheTestDrive) {
    Author author;
    author.LookAt({250, 250}, 200);
    author.AddSpawnPoints({260, 220}, 1);
    author.Tap("Routes");
    author.Tap("Add a route");
    for (const float z : {230, 290}) author.DoubleClick({260, z});
    for (int drive = 0; drive < 2; ++drive) {
        author.Tap("Test drive");
        // On the second round this shows that ending the first drive also ended its race.
        EXPECT_FALSE(PlayerRouteRacingManager::Instance->InRace);
        ASSERT_TRUE(author.WaitFor([&] { return author.CanTap("Start"); }));
        author.Tap("Start");
        // The race is left once after half a second and once after five, so that stopping is tried
        // both just after the start and well into the race.
        author.Wait(drive == 0 ? 0.5f : 5);
        ASSERT_TRUE(PlayerRouteRacingManager::Instance->InRace);
        author.Run("Back to editing");
    }
}

TEST(Publishing, AMapKeepsItsWorkAndItsIdThroughFailureReopeningAndRemoval) {
    LocalServer server;
    Author author;
    author.LookAt({250, 250}, 300);
    author.AddSpawnPoints({230, 250}, 7);
    author.Tap("Publish");
    author.Fill("Map name", "Seven");
    author.Fill("Description", "One short");
    // One spawn point short, the map can be neither uploaded nor removed, as it is not on the
    // server yet.
    EXPECT_TRUE(author.Sees("7/8"));
    EXPECT_FALSE(author.CanTap("Upload") || author.CanTap("Remove"));
    author.AddSpawnPoints({230, 220}, 1);

    ASSERT_TRUE(author.Publish("Keep hidden"));
    const std::string id = Editor().mapID;
    EXPECT_TRUE(IsMapMadeMyMe(id));
    // With the server down the upload has to fail without marking the map visible, and the eight
    // spawn points must still be in the editor.
    server.Stop();
    EXPECT_FALSE(author.Publish("Make visible"));
    EXPECT_FALSE(Editor().mapVisible);
    EXPECT_EQ(GetSpawnPoints().size(), 8);

    server.Restart();
    author.Tap("Leave the editor");
    author.Tap("Leave");
    ASSERT_TRUE(author.WaitForScene("Menu"));
    author.Tap("Community maps");
    ASSERT_TRUE(author.WaitForReplies());
    author.Tap("My maps");
    ASSERT_TRUE(author.WaitOnline([&] { return author.CanTap("Hollow Ridge"); }));
    author.Tap("Hollow Ridge");
    author.Tap("Edit");
    ASSERT_TRUE(author.WaitOnline([&] { return author.CanTap("Shape"); }));
    EXPECT_TRUE(author.Sees("Uploaded"));
    ASSERT_TRUE(author.Publish("Make visible"));
    // Publishing the reopened map must update the entry on the server. A different id would mean
    // that a second map had been made.
    EXPECT_EQ(Editor().mapID, id);
    author.Reopen();
    author.Tap("Publish");
    EXPECT_TRUE(author.Sees("Visible") && author.Sees("Hollow Ridge"));

    author.Tap("Remove");
    author.Tap("Remove from server");
    ASSERT_TRUE(author.WaitOnline([&] { return author.Sees("Your map was successfully removed from server!"); }));
    // Removal has to clear both the player's own list of maps and the editor's flag, or the map
    // would still pass as uploaded.
    EXPECT_FALSE(IsMapMadeMyMe(id) || Editor().mapUploaded);
}

TEST(Publishing, TheMenuOpensANewMapWhateverWasOpenLast) {
    Player player("Menu");
    // Stands for the id left by a map opened earlier. If New map kept it, the editor would open
    // with that id instead of an empty one.
    GameState::mapToDownload = "abcdefghij";
    player.Tap("New map");
    ASSERT_TRUE(player.WaitForScene(kLevelEditorScene));
    ASSERT_TRUE(player.WaitFor([&] { return player.CanTap("Shape"); }));
    EXPECT_TRUE(Editor().mapID.empty());
}

}  // namespace
