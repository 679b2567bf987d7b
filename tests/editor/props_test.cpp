/*
 * Checks props, their joints and debris, and player routes directly on a test bench, mostly by
 * casting rays at the colliders they put into the physics scene. A prop is made from an index or
 * from a record, and its record, put through AsStored, has to make the same prop again. DoSnapping
 * joins road ends, PreBakeProp readies a prop for a test drive, CancelPreBake takes that back, and
 * BakeProp is final, since it removes the Prop component. Props left standing would be hit by
 * later rays, so the tests destroy those in the way before they go on.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "game/editor/player_route.h"
#include "game/editor/prop.h"
#include "support/map_bench.h"

using namespace testing;
using namespace LevelEditorTools;

namespace {

Prop& Place(const std::string& name, Vec3 position, float heading = 0) {
    Prop& prop = Prop::Create(PropNamed(name));
    prop.node.SetWorldPose({position, Euler(0, heading, 0)});
    return prop;
}

Vec3 JointOf(const Prop& prop, int index) {
    return prop.snapPoints.at(index).transform->Position();
}

// The ray starts at height 300 and ignores the height of the place, so it finds the topmost
// surface there. With nothing below, value() throws and the test fails.
RaycastHit Below(Vec3 place) {
    return Physics::Raycast({{place.x, 300, place.z}, kDown}).value();
}

TEST(Props, EachIsPickedByARayAndComesBackFromItsText) {
    MapBench bench;
    for (int id = 0; id < std::ssize(editorResources()->propsDictionary); ++id) {
        Prop& prop = Prop::Create(id);
        SCOPED_TRACE(prop.propName);
        // From id 28 on the heading passes a full turn, and the record has to bring it back into
        // range: id 30 gives 390, which is stored as 30.
        prop.node.SetWorldPose({{100, 260, 100}, Euler(10, float(13 * id), 350)});
        prop.ToggleExtra1(true);
        EXPECT_THAT(Physics::OverlapSphere(prop.node.Position(), 9),
                    Contains(Truly([&](const Collider* solid) { return solid->node.IsUnder(prop.node); })));
        PropRecord record = AsStored(prop.Record());
        EXPECT_EQ(record.propID, id);
        EXPECT_EQ(record.angles, Vec3(10, 13 * id % 360, 350));
        Prop& copy = Prop::Create(record);
        // Storing a second time must give exactly the same angles, so that a map saved again and
        // again does not drift.
        EXPECT_EQ(AsStored(copy.Record()).angles, record.angles);
        EXPECT_TRUE(copy.extra1Enabled && !copy.extra0Enabled);
        copy.BakeProp();
        PropsParent().DestroyNow();
    }
}

TEST(Props, TheStakesOnAStuntBankAreDrivenThroughButItsTopHoldsAVehicleUp) {
    MapBench bench;
    for (const auto& [name, along, top] : {std::tuple("Table top", -5.0f, 2.5f), std::tuple("Whoops", 9.6f, 0.6f)}) {
        SCOPED_TRACE(name);
        const Vec3 base{100, 251, 100};
        Prop& bank = Place(name, base);
        bank.BakeProp();
        // Across the bank, through a pair of stakes, a little above the top.
        const Vec3 from = base + Vec3(-10, top + 0.5f, along);
        // For the table top the ray runs at height 251 + 2.5 + 0.5 = 254 from x 90 to 110. Any
        // collider left on a stake would stop it.
        EXPECT_FALSE(Physics::Raycast({from, kRight}, 20)) << "a stake stands in the way";
        EXPECT_NEAR(Below(base + Vec3(0, 0, along)).point.y, base.y + top, 0.2f);
        // Both banks stand on the same base, so the first would be in the way of the second one's
        // rays.
        PropsParent().DestroyNow();
    }
}

TEST(Props, RoadsEaseTogetherBendToMeetAndLetGo) {
    MapBench bench;
    Prop& first = Place("Road", {100, 251, 100});
    Prop& second = Place("Road", {100, 251.5f, 122.4f});
    EXPECT_TRUE(second.DoSnapping());
    EXPECT_NEAR(JointOf(second, 0).z - JointOf(first, 1).z, 1.6f, 0.001f);
    EXPECT_EQ(second.node.Position().y, 251.5f) << "a loose end keeps its height";

    // One call goes only part of the way: a road turned 20 degrees about its joint comes back to
    // 14, not to 0. The edges meet all the same, because the affectors bend both decks to a common
    // place.
    second.node.RotateAround(JointOf(second, 0), kUp, 20);
    second.DoSnapping();
    EXPECT_NEAR(second.node.WorldEuler().y, 14, 0.2f);
    EXPECT_LT(Distance(first.snapPoints[1].leftAffector->Position(), second.snapPoints[0].rightAffector->Position()),
              0.001f);
    EXPECT_EQ(first.ClosestFreeSnapPoint(JointOf(first, 1)), &first.snapPoints[0]);

    Prop& third = Place("Road", {100, 251, 120.5f});
    Prop& bridge = Place("Bridge", {100, 251, 81.5f});
    EXPECT_FALSE(third.DoSnapping()) << "the joint is taken";
    EXPECT_FALSE(bridge.DoSnapping()) << "it is of another type";
    // It overlaps the second road and would hide the joint from the rays cast below.
    third.node.DestroyNow();

    // The bend is stored, and both a test drive and the game get a deck without a gap.
    const Vec3 outside = first.snapPoints[1].leftAffector->Position() + kRight;
    Prop& copy = Prop::Create(AsStored(second.Record()));
    EXPECT_LT(Distance(copy.snapPoints[0].rightAffector->Position(), second.snapPoints[0].rightAffector->Position()),
              0.001f);
    copy.node.DestroyNow();
    second.PreBakeProp();
    // The material is held by its own pointer, because it is still compared after BakeProp has
    // removed the prop it came from.
    const std::shared_ptr<PhysicsMaterial> paving = first.physicMaterial;
    first.PreBakeProp();
    for (float along = -1.5f; along < 1.5f; along += 0.1f)
        EXPECT_EQ(Below(outside + kForward * along).collider->material, paving) << along;
    first.CancelPreBake();
    second.CancelPreBake();
    EXPECT_EQ(Below(first.node.Position()).collider, first.placementCollider);

    // Ten further on, the joint is out of reach. Letting go has to clear both sides, and the bent
    // edge of the first road returns to its default place although only the second was moved.
    second.node.Move(kForward * 10.0f);
    EXPECT_FALSE(second.DoSnapping());
    EXPECT_EQ(first.snappedPointsCount() + second.snappedPointsCount(), 0);
    EXPECT_EQ(first.snapPoints[1].leftAffector->LocalPosition(), first.snapPoints[1].leftAffectorDefPos);

    // The node outlives the Prop component, so it is taken before baking and used in place of the
    // prop afterwards.
    const Node& road = first.node;
    first.BakeProp();
    EXPECT_EQ(road.Get<Prop>(), nullptr);
    EXPECT_EQ(road.FindDeep("SnapPoint"), nullptr);
    EXPECT_EQ(Below(road.Position()).collider->material, paving);
}

TEST(Props, DebrisFollowsItsSeedIsBoundedAndSettlesOnce) {
    MapBench bench;
    const auto poses = [](const Prop& prop) {
        std::vector<Vec3> places;
        for (const Node* piece : prop.debrisParent->Children()) places.push_back(piece->Position());
        return places;
    };
    PropRecord record{
        .propID = PropNamed("Rock garden"), .position = {100, 250, 100}, .debrisSeed = 417, .debrisCount = 5};
    Prop& garden = Prop::Create(record);
    Prop& copy = Prop::Create(record);
    EXPECT_THAT(poses(garden), AllOf(SizeIs(5), Eq(poses(copy))));
    // The count comes from a record and may be any int, so Apply has to limit it instead of making
    // two billion pieces.
    record.debrisCount = 2000000000;
    copy.Apply(record);
    EXPECT_THAT(poses(copy), SizeIs(copy.maxDebrisCount));
    // The copy stands in the same place, and its pieces would be in the way when those of the
    // garden settle.
    copy.node.DestroyNow();

    garden.PreBakeProp();
    const std::vector<Vec3> settled = poses(garden);
    // Cancelling and preparing again must give the places already found. Settling anew from there
    // would shift the debris with each test drive.
    garden.CancelPreBake();
    garden.PreBakeProp();
    for (size_t i = 0; i < settled.size(); ++i) EXPECT_LT(Distance(poses(garden)[i], settled[i]), 0.001f);
}

TEST(PlayerRoute, StandsOnTheGroundAndShowsWhatEachModeNeeds) {
    MapBench bench;
    CreateMudIndicator({.stampPosition = {100, 0, 130}, .stampSize = 20}, *bench.Flat().terrain);
    PlayerRoute& route = PlayerRoute::Create();
    FrameBudget budget;
    // The heights 240 and 270 are off the flat ground at 250, and the second gate stands over the
    // mud indicator. All three still have to come out at 250.
    bench.Finish(route.Rebuild({"Loop", "kLmNoPqRsT", {{100, 240, 100}, {100, 270, 130}, {140, 250, 130}}}, budget));
    EXPECT_EQ(route.Serialize(), "Loop|kLmNoPqRsT|100;250;100|100;250;130|140;250;130|");
    EXPECT_NEAR(route.RouteLength(), 70, 0.01f);
    // The course arrives heading 0 and leaves heading 90, so the middle gate faces halfway between
    // them.
    EXPECT_NEAR(route.checkpoints[1]->WorldEuler().y, 45, 0.01f);
    // Lists the visible nodes that have an origin, and tap targets by name. A tap target left
    // showing would therefore break both of the exact lists below.
    const auto shown = [&] {
        std::vector<std::string> names;
        route.node.Visit(
            [&](Node& node) {
                if (node.origin || node.name == "TapTarget") names.push_back(node.name);
            },
            Hidden::Skip);
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("RouteIndicator"));
    route.ToggleCheckpoints(true);
    EXPECT_THAT(shown(), ElementsAre("RouteStart", "RouteCheckpoint", "RouteFinish"));
    route.UnBakeRoute();
    EXPECT_EQ(
        Below(route.checkpoints[2]->Position()).collider->node.GetInParents<PlayerRouteCheckpoint>()->checkpointID, 2);
}

}  // namespace
