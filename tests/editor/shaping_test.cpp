// Generating the ground and shaping it, by pointer alone.
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/editor/prop.h"
#include "support/author.h"
#include "support/local_server.h"
#include "support/map_bench.h"

namespace {

using namespace LevelEditorTools;

LevelEditor& Editor() {
    return Author::Editor();
}

/// Turns the view to a strewn object, and clicks it.
void ClickObject(Author& author, const Node& object) {
    // The view is turned first, because the pixel depends on the camera. The click goes to the
    // middle of the collider's bounds, since the node's own position need not lie on the visible
    // body.
    const Ref<const Node> target = object;
    author.LookAt(XZ(object.Position()), 50);
    author.TapAt(Camera::Main()->WorldToScreen(target->GetInChildren<Collider>()->WorldBounds().Center()));
    author.Wait(1);
}

// There must be at least one strewn object, as back() on an empty list is undefined.
Node& LastObject() {
    return ExtraObjectsParent().GetAllInChildren<Prop>().back()->node;
}

TEST(Shaping, PreviewingAndCancellingChangesNothing) {
    Author author;
    author.Tap("Shape");
    author.Tap("Plateau");
    author.Tap("Add");
    // One stamp stays applied, and the previews below are placed close to it, so cancelling must
    // bring back shaped ground and not merely the generated one.
    author.Click({260, 250});
    author.Run("Apply");
    const std::string before = GroundDigest();
    const int objects = Editor().ground.lastPlacedExtraObjectID;

    for (const std::string tool : {"Stamp", "Path"}) {
        author.Tap(tool);
        for (const std::string action : {"Raise", "Lower", "Smooth", "Paint", "Add", "Add boulders", "Cut"}) {
            SCOPED_TRACE(tool + " " + action);
            // Only the first word names the button, so "Add boulders" taps Add. Without a space
            // find gives npos and the whole name is used.
            author.Tap(action.substr(0, action.find(' ')));
            if (action.starts_with("Add")) author.Choose("Objects", action == "Add" ? "Trees" : "Boulders");
            EXPECT_FALSE(author.CanTap("Preview"));
            tool == "Stamp" ? author.Click({270, 255}) : author.Draw({{220, 230}, {270, 255}, {380, 300}});
            author.Run("Preview");
            const std::string previewed = GroundDigest();
            EXPECT_NE(previewed, before);
            // A second preview has to start from the ground as it was before the first, otherwise
            // the change would be applied twice.
            author.Run("Preview");
            EXPECT_EQ(GroundDigest(), previewed);
            author.Run(tool == "Stamp" ? "Discard the stamp" : "Discard the path");
            EXPECT_EQ(GroundDigest(), before);
        }
    }

    author.Tap("Raise");
    author.Draw({{220, 230}, {300, 260}});
    author.Run("Preview");
    author.Tap("Mud");
    EXPECT_EQ(GroundDigest(), before) << "leaving the step cancels too";
    // The object counter must go back too, or the next objects would get other numbers than in a
    // rebuild.
    EXPECT_EQ(Editor().ground.lastPlacedExtraObjectID, objects);
    EXPECT_EQ(Editor().stamps.size() + Editor().paths.size(), 1);
}

TEST(Shaping, AStrokeTooShortIsDroppedAndOneTooLongEndsItself) {
    Author author;
    author.Tap("Shape");
    author.Tap("Path");
    author.Draw({{250, 250}, {253, 250}});
    EXPECT_EQ(Editor().pathState, PathState::NotDrawn);

    const Vec3 view = Editor().cameraTarget_TargetPos;
    author.Click({200, 150});
    // Going to and fro between x 200 and 207 while z rises by 1 makes each step about 7.07 long,
    // so the stroke fills up within a small area. The stroke should end itself at 101 points, and
    // the limit of 300 only keeps the loop from running on if it does not.
    for (int i = 0; Editor().pathState == PathState::Drawing && i < 300; ++i)
        author.TouchAt(Author::PixelOf({200 + 7 * (i % 2), 150 + i}));
    EXPECT_EQ(Editor().pathState, PathState::FinishedDrawing);
    EXPECT_EQ(Editor().pathPositions.size(), 101);
    EXPECT_LT(Distance(XZ(Editor().cameraTarget_TargetPos), XZ(view)), 0.01f) << "drawing does not move the view";
}

TEST(Shaping, NewSettingsWaitUntilTheResetIsConfirmed) {
    Author author;
    author.Tap("Mud");
    author.DoubleClick({300, 250});
    author.Tap("Terrain");
    author.Slide("Size", 0.1f);
    author.Run("Generate");
    ASSERT_EQ(Editor().ground.settings.terrainSize, 370);
    EXPECT_EQ(Editor().mudStamps.size(), 1) << "mud alone survives, without a warning";
    // The view moves to the middle of the new terrain, half of 370.
    EXPECT_LT(Distance(XZ(Editor().cameraTarget_TargetPos), Vec2(185)), 0.1f);

    author.Wait(1);
    // A spawn point is work that would be lost, so from here on new settings have to ask first.
    author.AddSpawnPoints({200, 100}, 1);
    const MapSettings settings = Editor().ground.settings;
    const std::string ground = GroundDigest();
    author.Tap("Terrain");
    author.Tap("Random");
    author.Run("Random terrain");
    author.Run("Keep my map");
    EXPECT_EQ(Editor().ground.settings, settings);
    EXPECT_EQ(GroundDigest(), ground);

    author.Run("Random terrain");
    author.Run("Start afresh");
    // The ground is made from the settings in their stored form, so the map now and a later
    // rebuild start from the same values.
    EXPECT_EQ(Editor().ground.settings, Editor().pendingSettings.AsStored());
    EXPECT_NE(GroundDigest(), ground);
    EXPECT_EQ(PropsParent().ChildCount() + MudStampsParent().ChildCount() + Editor().mudStamps.size(), 0);
}

TEST(Shaping, AnObjectOfAPreviewCannotBePickedUntilItIsApplied) {
    Author author;
    author.Tap("Shape");
    author.Tap("Add");
    author.Choose("Objects", "Boulders");
    author.Click({260, 250});
    const int before = ExtraObjectsParent().ChildCount();
    author.Run("Preview");
    // Makes sure that the preview has strewn something, so that the last object is one of its own
    // and not one from the generated ground.
    ASSERT_GT(ExtraObjectsParent().ChildCount(), before);
    ClickObject(author, LastObject());
    EXPECT_EQ(Editor().levelCreationStep, LevelCreationStep::Modifying);
    EXPECT_EQ(PropsParent().ChildCount(), 0);

    author.Run("Apply");
    // Applied objects are picked from outside the shaping step. The click then turns the object
    // into a prop of its own.
    author.Tap("Terrain");
    ClickObject(author, LastObject());
    EXPECT_EQ(PropsParent().ChildCount(), 1);
}

TEST(Shaping, ARebuildLeavesOutTheVeryObjectsThatWereTaken) {
    const auto places = [] {
        std::vector<std::pair<float, float>> all;
        for (const Prop* object : ExtraObjectsParent().GetAllInChildren<Prop>())
            all.emplace_back(object->node.Position().x, object->node.Position().z);
        return all;
    };
    LocalServer server;
    Author author;
    const auto strew = [&](bool byPath, float z) {
        author.LookAt({250, 250}, 400);
        author.Tap("Shape");
        author.Tap(byPath ? "Path" : "Stamp");
        author.Tap("Add");
        author.Choose("Objects", "Boulders");
        byPath ? author.Draw({{220, z}, {350, z}}) : author.Click({280, z});
        const int before = ExtraObjectsParent().ChildCount();
        author.Run("Apply");
        // At least two new objects are needed, so that some are left beside the one taken. Only
        // then would leaving out the wrong one show.
        ASSERT_GT(ExtraObjectsParent().ChildCount(), before + 1);
        author.Tap("Props");
    };
    const auto rebuildsAlike = [&] {
        const auto before = places();
        ASSERT_TRUE(author.Publish());
        author.Reopen();
        EXPECT_EQ(places(), before);
    };
    author.AddSpawnPoints({230, 130}, 8);

    // The path comes first here and last in a rebuild.
    strew(true, 200);
    // The taken object has a number among those of the path. The stamp applied next comes before
    // the paths in a rebuild, so that number must move up by the count of objects it adds: with
    // paths from 10 and three new objects, 12 becomes 15.
    ClickObject(author, LastObject());
    strew(false, 290);
    ASSERT_EQ(Editor().ignoredExtraObjectIDs.size(), 1);
    rebuildsAlike();

    strew(false, 350);
    // This time the object comes after a reopening, and the earlier ignored number has to stay
    // right beside the new one.
    ClickObject(author, LastObject());
    ASSERT_EQ(Editor().ignoredExtraObjectIDs.size(), 2);
    rebuildsAlike();
    // Both taken objects come back as props, and the eight spawn points are not counted among
    // them.
    EXPECT_EQ(LevelEditor::CountProps(), 2);
}

}  // namespace
