// The editor's view, and placing props, routes and mud.
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "game/editor/circle_drawer.h"
#include "game/editor/level_editor_ui.h"
#include "game/editor/player_route.h"
#include "game/editor/prop.h"
#include "support/author.h"

namespace {

using namespace LevelEditorTools;

LevelEditor& Editor() {
    return Author::Editor();
}

TEST(EditorView, OneFingerMovesItAndTwoTurnAndZoom) {
    Author author;
    const Vec2 middle = XZ(Editor().cameraTarget_TargetPos);
    author.Drag({800, 300}, {700, 300});
    const Vec2 moved = XZ(Editor().cameraTarget_TargetPos);
    EXPECT_GT(moved.x, middle.x + 50);

    // Fingers 4 and 7 make the gesture, and finger 9 is a third that must not count. The pair
    // spreads from 100 to 200 pixels, which brings the distance from 600 to 570, and its midpoint
    // shifts by 50 pixels, which turns the yaw by 10. Had finger 9 been paired with 7, the
    // midpoint would have shifted by 100.
    author.TouchAt({700, 300}, 4);
    author.TouchAt({800, 300}, 7);
    author.TouchAt({900, 500}, 9);
    author.TouchAt({1000, 400}, 9);
    author.TouchAt({900, 300}, 7);
    EXPECT_NEAR(Editor().distanceTarget, 570, 0.01f);
    EXPECT_NEAR(Editor().camXTarget, 10, 0.01f);
    // Lifting one finger of the pair leaves 4 and 9 down. Finger 4 then moves by itself, but must
    // not take up the one-finger pan again.
    author.Lift(7);
    author.TouchAt({600, 200}, 4);
    EXPECT_EQ(XZ(Editor().cameraTarget_TargetPos), moved) << "nor does the finger that stays move the view";
}

/// A drag with the right button and a turn of the wheel; gives the view's yaw, pitch and distance after.
Vec3 TurnAndScroll(Author& author, Vec2 from) {
    // The button goes down a frame before the pointer moves, so the press belongs to the starting
    // place. That place decides whether a window takes the drag.
    Input::Feed::MouseMove(from);
    Input::Feed::Key(KeyCode::MouseRight, true);
    author.Frames(1);
    Input::Feed::MouseMove(from + Vec2(10, -5));
    Input::Feed::Wheel(100);
    author.Frames(1);
    Input::Feed::Key(KeyCode::MouseRight, false);
    author.Frames(2);
    return Vec3(Editor().camXTarget, Editor().camYTarget, Editor().distanceTarget);
}

TEST(EditorView, TheRightButtonAndTheWheelWorkOffTheWindowsAndNeverTap) {
    Author author;
    author.Tap("Shape");
    // A drag that starts on a window's button leaves the view at its opening yaw 0, pitch 45 and
    // distance 600. Off the windows, the same 10 and -5 pixels turn it by 2 and 1 degrees, and the
    // wheel brings it down to 5.
    EXPECT_EQ(TurnAndScroll(author, author.PlaceOf("Raise")), Vec3(0, 45, 600));
    EXPECT_EQ(TurnAndScroll(author, {800, 360}), Vec3(2, 46, 5));
    // A right press taken for a tap would have chosen Raise in the first call and placed a stamp
    // in the second.
    EXPECT_EQ(Editor().stampState, StampState::NotPlaced);
}

TEST(EditorView, MovingAStampOrDrawingAPathHoldsIt) {
    for (const bool stamp : {true, false}) {
        SCOPED_TRACE(stamp ? "stamp" : "path");
        Author author;
        author.Tap("Shape");
        if (!stamp) author.Tap("Path");
        author.Tap("Raise");
        author.Click({250, 250});
        if (stamp) author.TouchAt(author.PlaceOf("Move the stamp"), 5);
        ASSERT_TRUE(stamp ? Editor().Dragging("MoveStamp") : Editor().pathState == PathState::Drawing);
        // These two fingers spread and shift as in a turn and zoom, while finger 5 still holds the
        // stamp or the path is still being drawn. The view has to stay at its opening values.
        author.TouchAt({800, 360}, 7);
        author.TouchAt({900, 460}, 9);
        author.TouchAt({1000, 400}, 9);
        author.TouchAt({900, 360}, 7);
        EXPECT_EQ(Vec3(Editor().camXTarget, Editor().camYTarget, Editor().distanceTarget), Vec3(0, 45, 600));
    }
}

TEST(Placing, APropIsSizedLiftedCopiedPickedAndDeleted) {
    Author author;
    author.LookAt({250, 250}, 80);
    author.Tap("Props");
    author.Tap("Follow the slope");
    author.ChooseProp("Stunts", "Kicker");
    author.Click({255, 245});
    const Ref<Prop> ramp = Editor().PlacedProp;
    ASSERT_TRUE(ramp);

    const float ring = Editor().node.Require<LevelEditorUI>().RingRadiusOf(*ramp);
    // The handle starts one ring radius from the prop along +Z. Adding (2r, -r) to (0, r) gives
    // (2r, 0), which is twice as far out and a quarter turn round, hence size 2 and yaw 90.
    author.Pull("Turn and size the prop", {2 * ring, -ring});
    EXPECT_FLOAT_EQ(ramp->node.LocalScale().x, 2);
    EXPECT_NEAR(ramp->node.WorldEuler().y, 90, 1);
    EXPECT_TRUE(author.Sees("Size: 2"));
    const Vec2 lift = author.PlaceOf("Lift the prop");
    author.Drag(lift, lift + Vec2(0, 100));
    EXPECT_NEAR(ramp->node.Position().y - Terrain::Active()->SampleHeight(ramp->node.Position()), 2, 0.15f);

    author.Tap("Duplicate");
    const Ref<Prop> copy = Editor().PlacedProp;
    // The copy stands 20 along x from the original at 255, so that the two do not coincide, and it
    // takes over size and lift.
    EXPECT_LT(Distance(XZ(copy->node.Position()), {275, 245}), 0.5f);
    EXPECT_EQ(std::pair(copy->node.LocalScale(), copy->currentLift), std::pair(Vec3(2), ramp->currentLift));

    author.Tap("Mud");
    author.TapAt(Camera::Main()->WorldToScreen(ramp->node.Position()));
    ASSERT_EQ(Editor().PlacedProp, ramp);
    // At size 2 the ring would have a radius of twice the one measured at size 1. So close to the
    // prop it has to be drawn smaller.
    author.LookAt({255, 245}, 12);
    EXPECT_LT(Editor().node.Require<LevelEditorUI>().circleDrawer->radius, 2 * ring) << "the ring fits the screen";
    author.LookAt({260, 238}, 20);
    for (const char* handle : {"Move the prop", "Lift the prop", "Turn and size the prop", "Delete the prop"})
        EXPECT_TRUE(author.CanTap(handle)) << handle << " is under a window";
    author.LookAt({255, 245}, 600);
    author.Run("Delete the prop");
    EXPECT_FALSE(ramp);
    EXPECT_TRUE(copy);
}

TEST(Placing, ARouteGetsANewIdWithItsCourseAndIsDroppedIfTooShort) {
    Author author;
    author.LookAt({250, 250}, 150);
    author.Tap("Routes");
    author.Tap("Add a route");
    for (const float x : {240, 270, 300}) author.DoubleClick({x, 250});
    const Ref<PlayerRoute> route = Editor().SelectedRoute();
    ASSERT_EQ(route->checkpoints.size(), 3);
    std::string id = route->routeID;
    // Each call compares with the id seen by the call before and then remembers the present one. A
    // call left out or added therefore changes what the next one reports.
    const auto renewed = [&] { return std::exchange(id, route->routeID) != route->routeID; };

    author.Fill("Route name", "Sprint");
    EXPECT_FALSE(renewed());
    author.Click({270, 250});
    author.Pull("Move the gate", {0, 15});
    EXPECT_LT(Distance(XZ(route->checkpoints[1]->Position()), {270, 265}), 1);
    EXPECT_TRUE(renewed());
    author.Run("Delete the gate");
    EXPECT_EQ(route->checkpoints.size(), 2);
    EXPECT_TRUE(renewed());

    // This route gets a single gate, so starting another one drops it. That other one has no gate
    // at all and is dropped on tapping the step again.
    author.Tap("Add a route");
    author.DoubleClick({250, 220});
    author.Tap("Add a route");
    author.Tap("Routes");
    EXPECT_THAT(Editor().routes, testing::ElementsAre(route));
    EXPECT_TRUE(author.CanTap("Sprint"));
}

TEST(Placing, MudPatchesKeepApartAndAreThreeAtMost) {
    Author author;
    author.LookAt({250, 250}, 250);
    author.Tap("Mud");
    author.Click({240, 250});
    EXPECT_TRUE(author.Sees("0/3"));
    author.DoubleClick({240, 250});
    author.Run("Keep the mud");
    author.DoubleClick({280, 250});
    // This refers to the editor's own list, so the checks below see each patch as it is added,
    // resized or deleted.
    const std::vector<MudStamp>& mud = Editor().mudStamps;
    ASSERT_EQ(mud.size(), 2);
    EXPECT_NEAR(Distance(mud[0].stampPosition, mud[1].stampPosition), 2 * mud[0].boundsRadius(), 2);

    author.Pull("Turn and size the mud", {0, 60});
    EXPECT_EQ(mud[1].stampSize, 40);
    author.Run("Keep the mud");
    // Two patches exist by now, so the first of these makes the third and the second has to be
    // refused.
    for (const float x : {230, 330}) author.DoubleClick({x, 175});
    EXPECT_TRUE(author.Sees("3/3"));

    author.Tap("Terrain");
    author.Click({240, 250});
    ASSERT_EQ(Editor().selectedMudStampID, 0);
    author.Run("Delete the mud");
    // Deleting entry 0 moves the rest down, so the patch that was resized to 40 is now in front.
    // The scene nodes have to follow the list.
    EXPECT_EQ(mud.front().stampSize, 40);
    EXPECT_EQ(MudStampsParent().ChildCount(), 2);
}

}  // namespace
