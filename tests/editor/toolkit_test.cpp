/*
 * Checks the level editor's terrain tools against heights, weights and counts worked out
 * beforehand. The tests of whole edits take ground from a MapBench, change it with stamps, paths
 * or Generate, and read heights, texture weights, trees and placed objects back. Stamp and Line
 * aim at the same spot, (250, 250), so one height there tells how edits of both kinds combine. The
 * brush tests go a level lower and ask a StampBrush or PathBrush for its weights directly.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "game/editor/ground_snapshot.h"
#include "game/editor/placement_settings.h"
#include "game/editor/tools/brush.h"
#include "game/editor/tools/portable_math.h"
#include "support/map_bench.h"

using namespace testing;
using namespace LevelEditorTools;
using enum ModAction;

namespace {

constexpr int kPlateau = 1;
constexpr int kDirt = 3;
constexpr std::array kActions{LandscapeRaising, LandscapeLowering,  Smoothing,
                              Painting,         AddingExtraObjects, RemovingExtraObjects};
const MapSettings kHills{.seed = 7, .bumpsStrength = 0.8f, .usedExtraObjects = {{{0, 1}, {1, 1}}}};

TerrainStamp Stamp(ModAction action, float strength = 1, int extraInt = 0) {
    return {action, kPlateau, {250, 250}, 0, 60, strength, extraInt};
}

// The two points lie 50 to either side of x = 250, so the middle of the line crosses the centre
// that Stamp uses.
TerrainPath Line(ModAction action, float strength = 1, int extraInt = 0) {
    return {action, {{200, 0, 250}, {300, 0, 250}}, 30, strength, 1, extraInt};
}

TEST(Toolkit, ItsOwnTrigonometryIsRight) {
    // The range spans more than two full turns each way, so angles below zero and beyond 360 are
    // tested too.
    for (float degrees = -800; degrees < 800; degrees += 7.3f) {
        ASSERT_NEAR(portable::Sin(degrees), std::sin(degrees * M_PI / 180), 1e-7);
        ASSERT_NEAR(portable::Cos(degrees), std::cos(degrees * M_PI / 180), 1e-7);
        // The quotient is widened to double only after the float division, so both sides get the
        // same rounded argument, from -1 to just under 1.
        ASSERT_NEAR(portable::Acos(degrees / 800), std::acos(double(degrees / 800)) * 180 / M_PI, 2e-5);
    }
    EXPECT_LT(Angle(portable::Euler({20, 250, -70}), Euler(20, 250, -70)), 0.001f);
}

TEST(Toolkit, RaisesAreMeasuredFromTheGeneratedGround) {
    MapBench bench;
    MapGround& ground = bench.Flat();
    const auto middle = [&] { return bench.Data().HeightAt({250, 250}); };
    ApplyStamp(ground, Stamp(LandscapeRaising));
    EXPECT_NEAR(middle(), 275, 0.001f);
    // A half-strength path over the raised spot must leave 275 as it is. If a raise were added to
    // the current height, the spot would climb further.
    ApplyPath(ground, Line(LandscapeRaising, 0.5f));
    EXPECT_NEAR(middle(), 275, 0.001f);
    ApplyStamp(ground, Stamp(LandscapeLowering));
    EXPECT_NEAR(middle(), 250, 0.001f);

    // Summed stamps are clamped, and summed paths are not.
    bench.Finish(ApplyAllHeightStamps(bench.Flat(), std::array{Stamp(LandscapeRaising, 2), Stamp(Smoothing)}));
    // Strength 2 ends at 275, the same height that a single stamp of strength 1 reached above.
    EXPECT_NEAR(middle(), 275, 0.001f);
    bench.Finish(ApplyAllHeightPaths(bench.Flat(), std::array{Line(LandscapeRaising, 2), Line(LandscapeRaising)}));
    // The two paths together pass the 275 at which the stamps stopped.
    EXPECT_NEAR(middle(), 300, 0.001f);
}

TEST(Toolkit, SmoothingGoesInPlaceAndSparesTheLastRowAndColumn) {
    Grid<float> heights({3, 3});
    heights(0, 0) = 64;
    heights(2, 2) = 7;
    SmoothTerrain(heights);
    // The four inner cells each become the mean of those four as they stand at that moment: 64 / 4
    // = 16, then 16 / 4 = 4, then (16 + 4) / 4 = 5, then (16 + 4 + 5) / 4 = 6.25. Working on a
    // copy would give 16 four times. The 7 in the far corner enters no mean and keeps its value.
    EXPECT_THAT(heights.Values(), ElementsAre(16, 5, 0, 4, 6.25f, 0, 0, 0, 7));
}

TEST(Toolkit, APathIsStripsWithACapAtEachPointButTheLast) {
    Player player;
    const auto resources = editorResources();
    // The first point is given twice, which makes a strip of no length; it must not upset the
    // weights of the real strip after it.
    const PathBrush line({Painting, {{0, 0, 0}, {0, 0, 0}, {100, 0, 0}}, 10}, *resources);
    EXPECT_EQ(line.Weight({50, 0}), 1);
    // The weight falls from 1 on the line to 0 at half the width, which is 5 here, so it is about
    // a half at 2.5.
    EXPECT_NEAR(line.Weight({50, 2.5f}), 0.5f, 0.02f);
    EXPECT_EQ(line.Weight({50, 5}), 0);
    EXPECT_EQ(line.Weight({-2.5f, 0}), line.Weight({50, 2.5f})) << "the doubled first point adds only its cap";
    // With no cap at the last point, the strip breaks off at full weight a fraction beyond x = 100
    // instead of fading out over 5 units as it does before the first point.
    EXPECT_EQ(line.Weight({100.2f, 0}), 1);
    EXPECT_EQ(line.Weight({100.3f, 0}), 0);
    EXPECT_NEAR(line.AreaSize(), 2000.0f / 110, 0.001f);
}

TEST(Toolkit, ClippingLosesNoWeight) {
    MapBench bench;
    const auto resources = editorResources();
    const Lattice lattice = Lattice::OfHeights(*bench.Ground().terrain);
    Random random(5);
    // Coordinates from -60 to 559 put some brushes partly over the edge of the map, where their
    // area has to be clipped.
    const auto place = [&] { return Vec3{random.Int(-60, 560), 0, random.Int(-60, 560)}; };
    const auto check = [&](const Brush& brush) {
        const Coverage coverage = brush.Cover(lattice);
        Grid<float> clipped(Int2(lattice.count));
        // Cells outside the covered area keep the zero of a new grid, so a brush that reports too
        // small an area shows up as a difference from Weight.
        clipped.Paste(coverage.area.min, coverage.weights);
        int wrong = 0;
        // Weights are compared exactly, and the misses are counted so that a fault gives one
        // failure and not one for each cell.
        ForEachCell(clipped.Area(), [&](int x, int z) { wrong += clipped(x, z) != brush.Weight(lattice.At(x, z)); });
        EXPECT_EQ(wrong, 0);
    };
    for (int i = 0; i < 6; ++i) {
        check(StampBrush({Painting, i, XZ(place()), random.Float(0, 360), random.Float(2, 200)}, *resources));
        const Vec3 bend = place();
        // The bend has a segment only 3 long, shorter than the width of 4 to 39, followed by a
        // turn, so neighbouring strips and caps overlap there.
        check(PathBrush({Painting,
                         {place(), bend, bend + kRight * 3.0f, bend + Vec3(90, 0, 1), place()},
                         4 + 7.0f * float(i),
                         1,
                         i % 3},
                        *resources));
    }
}

TEST(Toolkit, EachActionChangesTheMapUnlessItHasNoExtentAndASnapshotUndoesIt) {
    MapBench bench;
    MapGround& ground = bench.Ground();
    ground.settings = kHills;
    Generate(ground);
    const std::string untouched = bench.Digest();
    // Taken once after generation and restored before each real edit, so an edit never starts from
    // what the one before it left behind.
    const GroundSnapshot snapshot(ground);
    for (const ModAction action : kActions) {
        SCOPED_TRACE(int(action));
        const int extra = action == Painting ? kDirt : 0;
        // Four edits that must come to nothing: a stamp of size 0, a path of width 0, a path with
        // a single point, and a stamp far off the map. For AddingExtraObjects the last one has
        // strength 0 as well.
        ApplyStamp(ground, {action, 0, {250, 250}, 0, 0, 1, extra});
        ApplyPath(ground, {action, {{250, 0, 250}, {300, 0, 250}}, 0, 1, 0, extra});
        ApplyPath(ground, {action, {{250, 0, 250}}, 20, 1, 0, kAddsTrees + (action == Painting)});
        ApplyStamp(ground, {action, 0, {-900, 250}, 0, 30, action == AddingExtraObjects ? 0.0f : 1, extra});
        // Heights still equal to the generated ones, and as many objects as the last ID says, mean
        // that none of the four moved the ground or placed an object out of count.
        EXPECT_EQ(bench.Data().Heights().Values(), ground.defHeights.Values());
        EXPECT_EQ(ExtraObjectsParent().ChildCount(), ground.lastPlacedExtraObjectID);
        snapshot.Restore(ground);
        ApplyStamp(ground, Stamp(action, 1, extra), true);
        // Without this check, a tool that did nothing at all would pass the undo check at the end.
        EXPECT_NE(bench.Digest(), untouched);
        snapshot.Restore(ground);
        ApplyPath(ground, Line(action, 1, extra), true);
        EXPECT_NE(bench.Digest(), untouched);
        snapshot.Restore(ground);
        EXPECT_EQ(bench.Digest(), untouched);
    }
}

TEST(Toolkit, StrewsWithinItsCountsAndCutsAtOnce) {
    MapBench bench;
    MapGround& ground = bench.Flat();
    ApplyStamp(ground, {AddingExtraObjects, 0, {250, 250}, 0, 35, 1, kAddsTrees});
    EXPECT_THAT(bench.Data().Trees(), SizeIs(17));
    ApplyStamp(ground, {AddingExtraObjects, 0, {250, 250}, 0, 50, 1, 1});
    EXPECT_EQ(ExtraObjectsParent().ChildCount(), editorResources()->extraObjectsDictionary[1].baseObjectsCount / 10);
    EXPECT_EQ(ground.lastPlacedExtraObjectID, ExtraObjectsParent().ChildCount());

    // A strength of 0 does not hold a removal back: the trees and the objects within the stamp all
    // go in one call.
    ApplyStamp(ground, {RemovingExtraObjects, kPlateau, {250, 250}, 0, 100, 0});
    EXPECT_THAT(bench.Data().Trees(), IsEmpty());
    EXPECT_EQ(ExtraObjectsParent().ChildCount(), 0);

    // i % 2 - 1 alternates between -1 and 0, so forty stamps strew trees and forty strew objects.
    // The totals must end at exactly 20000 and 5000.
    for (int i = 0; i < 80; ++i) ApplyStamp(ground, {AddingExtraObjects, kPlateau, {250, 250}, 0, 250, 10, i % 2 - 1});
    EXPECT_EQ(bench.Data().Trees().size(), 20000);
    EXPECT_EQ(ExtraObjectsParent().ChildCount(), 5000);
}

TEST(Toolkit, GenerationKeepsToItsRulesAndLeavesChanceAlone) {
    MapBench bench;
    MapGround& ground = bench.Ground();
    ground.settings = kHills;
    ground.settings.treesByEdgesOnly = ground.settings.flatCenter = ground.settings.waterEnabled = true;
    // This share of the terrain's height puts the water at 255, the level that the tree and floor
    // checks below rely on.
    ground.settings.waterHeight = 0.51f;
    // A copy of the shared generator from before the call. Both must give the same next number
    // afterwards, so Generate may not use up draws that other code depends on.
    Random untouched = Random::Shared();
    Generate(ground);
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());

    const Terrain& terrain = *ground.terrain;
    EXPECT_NEAR(bench.Data().HeightAt({250, 250}), 250, 0.05f);
    EXPECT_NEAR(bench.Data().Weights()(256, 256, editorResources()->underwaterTextureID), 0.9f, 1e-6f);
    // Tree positions are shares of the map from 0 to 1, so the centre is 0.5 and trees by the
    // edges are at least 0.4 away from it. They must also stand at the water level or above.
    EXPECT_THAT(bench.Data().Trees(), AllOf(SizeIs(1500), Each(Truly([&](const TreeInstance& tree) {
                                                return Distance(XZ(tree.position), Vec2(0.5f)) >= 0.4f &&
                                                       terrain.TreePosition(tree).y >= 255;
                                            }))));
    // Each holds for an empty list too, so Not(IsEmpty()) is needed to prove that there are cliffs
    // to judge.
    EXPECT_THAT(CliffsParent().Children(), AllOf(Not(IsEmpty()), Each(Truly([&](const Node* cliff) {
                                                     return Angle(terrain.SampleNormal(cliff->Position()), kUp) > 31.9f;
                                                 }))));

    // The ray starts half a unit above the water. It passes through open water to the ground near
    // 250, but frozen water stops it at 255.
    const auto floor = [] { return Physics::Raycast({{250, 255.5f, 250}, kDown}).value().point.y; };
    EXPECT_LT(floor(), 254);
    ground.settings.frozenWater = true;
    Generate(ground);
    EXPECT_NEAR(floor(), 255, 0.01f);
    EXPECT_EQ(bench.Data().Weights()(256, 256, editorResources()->underwaterTextureID), 0);
}

TEST(Toolkit, AnObjectSinksTheSameFromWhereverItWas) {
    MapBench bench;
    MapGround& ground = bench.Flat();
    ApplyStamp(ground, Stamp(LandscapeRaising));
    // 46 units from the centre of the raise, on its side, where the ground falls away towards
    // greater x.
    const Vec3 slope = ground.terrain->OnGround({296, 0, 250});
    auto& crag =
        Instantiate(editorResources()->propsDictionary.at(PropNamed("Crag")).source).Require<PlacementSettings>();
    std::vector<float> heights;
    // The same crag is used for all three starts, so neither its height nor what an earlier Align
    // did to it may show in the result.
    for (const float start : {0, 250, 400}) {
        crag.node.SetPosition({slope.x, start, slope.z});
        crag.Align(*ground.terrain);
        heights.push_back(crag.node.Position().y);
    }
    const float downhill = ground.terrain->SampleHeight(slope + kRight * 2.8f);
    // Makes sure the ground really drops by more than 1 over those 2.8 units; on level ground the
    // next check would say little.
    ASSERT_LT(downhill, slope.y - 1);
    // The heights must be equal to the last bit, and lie between 0.10 below and 0.02 above the
    // ground on the downhill side.
    EXPECT_THAT(heights, Each(AllOf(Eq(heights[0]), FloatNear(downhill - 0.04f, 0.06f))));
}

}  // namespace
