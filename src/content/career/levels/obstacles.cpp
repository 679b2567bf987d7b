// Every kind of thing that a course can hold: how it shapes the land, and what is then built on it.
#include <span>

#include "content/career/levels/course.h"
#include "content/career/levels/props.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/shapes/shapes.h"
#include "game/career/level/car_triggers.h"
#include "game/career/level/pickups.h"
#include "game/career/level/scripting.h"

namespace {

using enum TrailFeature::Kind;
using Risk = ObstacleKind::Risk;

constexpr float kHalfWidth = 4;  // Of the route, in metres.
// Metres to the side, passed to Course::Swerve with the sign of the half that is left open. It is
// about the middle of that half.
constexpr float kSwerve = 2.1f;

// Seeded by the position in whole metres, so an obstacle looks the same each time its level is
// built: one at 120.4 always uses seed 120. Moving an obstacle by a metre, or changing the order
// of the draws, reshuffles its stones.
Random DiceFor(const Obstacle& obstacle) {
    return Random(RoundToInt(obstacle.at));
}

// The collider must be on the node itself, so this has to follow whatever adds it.
void MakeOf(Node& thing, const char* material) {
    thing.Require<Collider>().material = Assets::Require<PhysicsMaterial>(material);
}

/// A mesh in the world's space, to be driven over.
void AddBedrock(Course& course, Mesh shape) {
    // Dark risers show a driver where the steps are.
    for (Vertex& vertex : shape.vertices) vertex.color = Color(vertex.color).Shade(Lerp(0.55f, 1.1f, vertex.normal.y));
    // Drawing and collision share one mesh, so what is seen is what the wheels touch. Its vertices
    // are already in world space, which is why the node is given no pose.
    const auto mesh = std::make_shared<Mesh>(std::move(shape));
    Node& rock = course.node.AddChild("Bedrock");
    AddMesh(rock, mesh);
    rock.Add<MeshCollider>().Set(mesh);
    MakeOf(rock, "Physics/Rock");
}

// ---- The lie of the land

void LayCoins(Course& course, const Obstacle& obstacle) {
    // One coin for every 8 metres but at least three: a span of 40 gives 5, while one of 14 would
    // give 2 and is raised to 3.
    course.AddCoins(obstacle.From(), obstacle.To(), std::max(RoundToInt(obstacle.Span() / 8), 3));
}

void ShapeLake(LevelPlan& plan, const Obstacle& lake) {
    // The length serves as the width of the water about a single point, and the size as its depth.
    // On snow the same lake is frozen.
    plan.recipe.water.push_back({.kind = plan.place == "snow" ? WaterRecipe::Kind::Ice : WaterRecipe::Kind::Water,
                                 .points = {XZ(plan.route.PointAt(lake.at))},
                                 .width = lake.length,
                                 .depth = lake.size});
}

/// The route's own markers end at the shore.
void FlagLake(Course& course, const Obstacle& lake) {
    // Starts on the near shore and stops before the far one: over 44 metres the pairs stand at 0,
    // 8, 16, 24, 32 and 40.
    for (float along = lake.From(); along < lake.To(); along += 8) {
        for (const float right : {-kHalfWidth, kHalfWidth}) course.Put("Trail/Flag", course.OnGround(along, right));
    }
    LayCoins(course, lake);
}

void ShapeHill(LevelPlan& plan, const Obstacle& hill) {
    constexpr float kRadius = 80;
    // The landform's radius is fixed, so the obstacle's length affects only the stretch that gets
    // coins. The size is the height.
    plan.recipe.landforms.push_back({XZ(plan.route.PointAt(hill.at)), kRadius, hill.size, 0.12f});
    // Needs a plan with at least two entries in `camp`, as `at(1)` throws otherwise.
    plan.AddLandmark(plan.camp.at(1), hill.at, 11 * hill.side);
}

void ShapeIce(LevelPlan& plan, const Obstacle& ice) {
    // Changes only what the ground is made of; its shape stays as it was.
    plan.AddFeature({.kind = Surface, .at = ice.at, .length = ice.length, .layer = "Ice"});
}

void ShapeSand(LevelPlan& plan, const Obstacle& drift) {
    // The waves come from the Whoops ground in the table, so this adds just the layer of sand over
    // the same stretch.
    plan.AddFeature({.kind = Surface, .at = drift.at, .length = drift.length, .layer = "Sand"});
}

// ---- Gaps and ramps

void CatchFalls(Course& course, const Obstacle& gap) {
    constexpr float kDrop = 1.5f;
    const Pose middle = course.At(gap.at);
    // Lowered by half its height as well as by kDrop, so that its top is 1.5 metres below the
    // route. With a size of 5 the centre is 4 metres down and the box reaches from 1.5 to 6.5,
    // which leaves a vehicle on the deck out of it.
    Node& volume = course.node.AddChild("Ravine", middle.position + kDown * (kDrop + gap.size / 2), middle.rotation);
    // Three metres shorter than the gap, which keeps it 1.5 metres from either bank: a gap of 11
    // gets a box of 8. A wheel that dips at the edge does not count as a fall.
    volume.Add<BoxCollider>().Set({24, gap.size, gap.length - 3}).SetTrigger();
    volume.tag = LevelTag::kRespawn;
}

void SpanGap(Course& course, const Obstacle& gap, const std::string& deck) {
    // It rests on both banks, whose bumps would otherwise leave a step at one end.
    const Vec3 near = course.At(gap.From() - 1).position;
    const Vec3 far = course.At(gap.To() + 1).position;
    // Centred between two points a metre inside the banks and turned along the line that joins
    // them, so the deck slopes when one bank is higher than the other.
    MakeOf(course.Put(deck, {(near + far) / 2.0f, LookRotation(far - near)}), "Physics/Hard");
    CatchFalls(course, gap);
    course.AddCoins(gap.From(), gap.To(), 3, 0.2f);
}

void BuildBridge(Course& course, const Obstacle& gap) {
    SpanGap(course, gap, "Trail/LogBridge");
}

void BuildPlanks(Course& course, const Obstacle& gap) {
    SpanGap(course, gap, props::kPlankBridge);
}

/// With coins along the flight.
void AddRamp(Course& course, float lip, float height, float width) {
    constexpr float kModelHeight = 1.3f;
    constexpr float kModelLength = 6;
    // `lip` is the high end, and the model is placed by its middle, so it goes half its length
    // back.
    Pose pose = course.At(lip - kModelLength / 2);
    // The height is taken at the foot, 6 metres before the lip, so that the ramp meets the ground
    // where a vehicle drives on to it.
    pose.position.y = course.At(lip - kModelLength).position.y;
    // `height` is in metres and is turned into a scale, 1.2 giving about 0.92, while `width` is a
    // scale already.
    MakeOf(course.Put("Trail/Ramp", pose, {width, height / kModelHeight, 1}), "Physics/Hard");
    // The arc grows with the ramp: for a height of 1.2 the coins hang at 1.2, 1.68, 1.56 and 0.84
    // metres, the last of them 9 metres past the lip.
    for (const auto& [beyond, lift] : {std::pair{0.0f, 1.0f}, {3.0f, 1.4f}, {6.0f, 1.3f}, {9.0f, 0.7f}})
        course.AddCoin(lip + beyond, lift * height);
}

void BuildRamp(Course& course, const Obstacle& ramp) {
    // With the lip 4 metres before the middle, the ramp takes up the stretch from 10 to 4 metres
    // before it, and the last coin is 5 metres after it.
    AddRamp(course, ramp.at - 4, ramp.size, 1.1f);
}

void ShapeLeap(LevelPlan& plan, const Obstacle& gap) {
    // Level ground for 15 metres on either side of the gap, to run up on and to land on. A gap of
    // 7 gives a stretch of 37.
    plan.AddFeature({.kind = Level, .at = gap.at, .length = gap.length + 30});
}

void BuildLeap(Course& course, const Obstacle& gap) {
    // The lip is right at the edge of the gap. Its height is fixed, because the size of a leap is
    // the depth of the fall.
    AddRamp(course, gap.From(), 1.2f, 1.6f);
    CatchFalls(course, gap);
}

// ---- Things to climb over

void BuildLogs(Course& course, const Obstacle& logs) {
    Random random = DiceFor(logs);
    for (int i = 0; i < logs.count; ++i) {
        // Applied in the frame of the route: each log is sunk 6 centimetres, so that it does not
        // hover over uneven ground, and turned by up to 18 degrees either way.
        const Pose askew{kDown * 0.06f, Euler(0, random.Float(-18, 18), 0)};
        MakeOf(course.Put("Trail/Log", course.At(logs.PartAt(i)) * askew, {1.7f, 1, 1}), "Physics/Hard");
        course.AddCoin(logs.PartAt(i), 0.2f);
    }
}

/// Big boulders down both sides, so that the way leads through the obstacle and not round it.
void LineWithRocks(LevelPlan& plan, const Obstacle& obstacle, float gap, const char* shape, float scale) {
    Random random = DiceFor(obstacle);
    // The spacing follows the scale and not the size drawn for each rock: 3.84 metres at a scale
    // of 1.6, and 5.52 at 2.3.
    for (float along = obstacle.From(); along <= obstacle.To(); along += 2.4f * scale) {
        for (const float side : {-1.0f, 1.0f}) {
            const float size = scale * random.Float(0.75f, 1.2f);
            // The rock's own size is added to half the gap, so a larger one stands further out and
            // does not close the way. For a gap of 4.8, sizes of 1.73 and 2.76 put the centres at
            // about 4.13 and 5.16 metres.
            plan.AddLandmark(plan.Rock(shape), along, side * (gap / 2 + size), random.Float(0, 360), size);
        }
    }
}

void FlankWithBoulders(LevelPlan& plan, const Obstacle& obstacle) {
    // The gap of 9.5 metres is wider than the route's 8, so these rocks stand just outside it.
    LineWithRocks(plan, obstacle, 9.5f, "Boulder", 1.6f);
}

void BuildRocks(Course& course, const Obstacle& bed) {
    constexpr float kSlabTop = 0.54f;  // Of the model.
    Random random = DiceFor(bed);
    for (float along = bed.From(); along < bed.To(); along += 0.9f) {
        const float scale = random.Float(0.3f, 0.65f);
        // The slabs differ in height, from 0.6 of the size up to all of it, so none is taller than
        // the bed's size.
        const float height = bed.size * random.Float(0.6f, 1);
        const Quat turn = Euler(0, random.Float(0, 360), 0);
        const Vec3 foot = course.OnGround(along, random.Float(-kHalfWidth, kHalfWidth)).position;
        // Divided by the height of the model's top, so that the slab ends up `height` metres tall:
        // 0.36 needs a scale of about 0.67.
        MakeOf(course.Put(course.plan->Rock("Slab"), {foot, turn}, {scale, height / kSlabTop, scale}), "Physics/Rock");
    }
    course.AddCoins(bed.From(), bed.To(), 4, 0.2f);
}

/// Roughly a box about the origin, with its corners knocked off.
Mesh Flagstone(Vec3 size, Random& random) {
    shapes::Outline outline;
    // The corners are for a square from -1 to 1, hence the halved size. Each is moved in or out
    // along its own direction, so no two stones match, and one may come out up to 15 percent too
    // big.
    for (const Vec2& corner :
         {Vec2(-1, -0.8f), {-0.4f, -1}, {0.5f, -1}, {1, -0.8f}, {1, 0.8f}, {0.4f, 1}, {-0.5f, 1}, {-1, 0.8f}})
        outline.push_back(corner * XZ(size) / 2.0f * random.Float(0.95f, 1.15f));
    // The outline is extruded along its own depth, so a quarter turn about the x axis lays it flat
    // and makes `size.y` the height.
    return shapes::Builder().Add(shapes::Extrude(outline, size.y, 0.1f), Compose({}, Euler(90, 0, 0))).Build();
}

/// Steps of overlapping flagstones, `count` up and as many down.
void BuildLedges(Course& course, const Obstacle& stair) {
    constexpr float kStoneWidth = 2.6f;
    constexpr float kBuried = 0.6f;
    // The top step is shared by the way up and the way down, so a count of 2 gives 3 treads and
    // not 4.
    const int treads = 2 * stair.count - 1;
    const float tread = stair.Span() / float(treads);
    Random random = DiceFor(stair);
    shapes::Builder stones;
    for (int i = 0; i < treads; ++i) {
        const float along = stair.From() + tread * (float(i) + 0.5f);
        // Rises to the middle and falls again: with a size of 0.38 and 3 treads the tops are at
        // 0.38, 0.76 and 0.38.
        const float top = stair.size * float(std::min(i + 1, treads - i));
        // Five columns with their centres up to 5.2 metres out, so the stair is wider than the
        // route and cannot be dodged within it.
        for (int column = -2; column <= 2; ++column) {
            const float height = top + kBuried + random.Float(-0.04f, 0.04f);
            const Color tone = course.plan->stoneColor.Shade(random.Float(0.78f, 1.05f));
            const Pose pose = course.At(along + random.Float(-0.3f, 0.3f), kStoneWidth * float(column));
            // Each stone is larger than its cell, so that the shifts and cut corners leave no
            // holes. Its centre is set so that the base lies 0.6 metres under the ground, which
            // hides gaps on a slope, and the top comes within 4 centimetres of `top`.
            stones.Add(Flagstone({kStoneWidth + 0.7f, height, tread + 1.4f}, random), {tone},
                       pose.position + kUp * (height / 2 - kBuried), pose.rotation);
        }
        course.AddCoin(along, top);
    }
    AddBedrock(course, stones.Build());
}

/// A slab that heaves one side of the route up, and lets it down again.
void BuildCamber(Course& course, const Obstacle& slab) {
    constexpr int kSections = 14;
    const auto riseAt = [&](float along) {
        // Nothing at either end and full over the middle third: for a length of 36 it grows over
        // the first 12 metres, holds for 12 and falls over the last 12.
        const float swell = SmoothRamp(0, slab.length / 3, slab.length / 2 - std::abs(along - slab.at));
        // The size is the tilt in degrees, turned into the rise across the whole route: 14 degrees
        // over 8 metres is about 2 metres.
        return 2 * kHalfWidth * std::tan(slab.size * kDegToRad) * swell;
    };
    Random random = DiceFor(slab);
    std::vector<shapes::Path> rings;
    for (int i = 0; i <= kSections; ++i) {
        const float along = Lerp(slab.From(), slab.To(), float(i) / kSections);
        shapes::Path& ring = rings.emplace_back();
        // A cross-section: x in half-widths towards the raised side, y as a share of the rise. The
        // first five points lie on one straight line, from 0 at the low edge of the route to 1 at
        // the high edge, and go a little beyond both. The last one brings the outer flank down.
        for (const Vec2& point :
             {Vec2(-1.2f, -0.1f), {-0.5f, 0.25f}, {0, 0.5f}, {0.5f, 0.75f}, {1.2f, 1.1f}, {1.7f, 0}}) {
            // Every point is sunk by 8 to 20 centimetres. Where the rise is 0 the slab therefore
            // starts below the ground, and wheels meet no step.
            const float height = point.y * riseAt(along) + random.Float(-0.2f, -0.08f);
            ring.push_back(course.At(along, slab.side * kHalfWidth * point.x).position + kUp * height);
        }
        // Closes the ring deep under the outer side, which gives the slab a body below the ground.
        // Every ring needs the same number of points for the loft.
        ring.push_back(course.At(along, slab.side * 2 * kHalfWidth).position + kDown * 3.0f);
        // Every other ring, which makes seven coins. The middle of the route is raised by half the
        // full rise.
        if (i % 2 == 1) course.AddCoin(along, riseAt(along) / 2);
    }
    Mesh rock = shapes::Loft(rings, shapes::Ends::Capped, 1);
    // Has to be done before AddBedrock, which darkens the steep faces by multiplying the colours
    // it finds.
    for (Vertex& vertex : rock.vertices) vertex.color = course.plan->stoneColor.Shade(random.Float(0.8f, 1));
    AddBedrock(course, rock);
}

// ---- Things to steer round

/// Rows that shut the right half of the route and the left half in turn.
void BuildSlalom(Course& course, const Obstacle& slalom, const std::string& model, std::span<const float> places) {
    // Row 0 stands on the obstacle's own side and the next on the other. With a side of 1 and
    // three rows, the models go right, left, right and the swerves left, right, left.
    const auto sideOf = [&](int row) { return row % 2 ? -slalom.side : slalom.side; };
    for (int row = 0; row < slalom.count; ++row) {
        const float along = slalom.PartAt(row);
        for (const float place : places) {
            // The turn is worked out from the row and the place, which gives variety without dice.
            const Pose turned{{}, Euler(0, 70 * (place + float(row)), 0)};
            course.Put(model, course.OnGround(along, sideOf(row) * place) * turned, Vec3(slalom.size));
        }
        course.Swerve(along, -sideOf(row) * kSwerve, slalom.length);
    }
    // Enough for one at every row and one between each two: three rows get five coins.
    course.AddCoins(slalom.PartAt(0), slalom.PartAt(slalom.count - 1), 2 * slalom.count - 1);
}

void BuildBarrels(Course& course, const Obstacle& slalom) {
    // Distances from the middle of the route. The outer barrel is beyond its edge, so going round
    // on the shut side is no short cut. The array is temporary, and the span is good only until
    // the call returns.
    BuildSlalom(course, slalom, props::kBarrel, std::array{2.2f, 5.2f});
}

void BuildTyres(Course& course, const Obstacle& slalom) {
    // Four stacks 1.3 metres apart make a closer wall than the barrels do, starting 0.8 metres
    // from the middle.
    BuildSlalom(course, slalom, "Trail/TyreStack", std::array{0.8f, 2.1f, 3.4f, 4.7f});
}

void BuildBoulders(Course& course, const Obstacle& slalom) {
    BuildSlalom(course, slalom, course.plan->Rock("Boulder"), std::array{1.9f, 4.4f});
}

void ShapeNarrows(LevelPlan& plan, const Obstacle& slot) {
    // Here the size is the clear width between the rocks, and not a height.
    LineWithRocks(plan, slot, slot.size, "Block", 2.3f);
}

void ShapeArch(LevelPlan& plan, const Obstacle& arch) {
    plan.AddLandmark(plan.Rock("Arch"), arch.at, 0);
}

/// A wall of them, with coins behind it.
void BuildCrates(Course& course, const Obstacle& wall) {
    constexpr int kRows = 3;
    for (int row = 0; row < kRows; ++row) {
        // Rows of 4, 3 and 2, nine crates in all.
        const int count = kRows + 1 - row;
        for (int i = 0; i < count; ++i) {
            // In crate sizes: each row is centred on the route with a tenth of a crate between
            // neighbours, so the row of 4 starts at -1.65. The small drop presses the wall into
            // the ground.
            const Vec3 place{1.1f * (float(i) - float(count - 1) / 2), float(row) - 0.05f, 0};
            // A fixed pattern of turns from -6 to 6 degrees: the first crate of the bottom row
            // gets -6 and the second 1.
            const Pose stacked{place * props::kCrateSize, Euler(0, float((7 * i + 5 * row) % 13 - 6), 0)};
            course.Put(props::kCrate, course.At(wall.From()) * stacked);
        }
    }
    course.AddCoins(wall.From() + 4, wall.To(), 3);
}

// ---- Things that move

void ShapeCliff(LevelPlan& plan, const Obstacle& fall) {
    // Three crags cover the whole stretch that the stones come from. The angle is taken from the
    // position, so they do not all show the same face.
    for (const float along : {fall.From(), fall.at, fall.To()})
        plan.AddLandmark(plan.Rock("Crag"), along, 14 * fall.side, 17 * along, 1.5f);
}

void BuildRockfall(Course& course, const Obstacle& fall) {
    constexpr float kWarning = 34;
    Random random = DiceFor(fall);
    Node& slide = course.node.AddChild("Rockfall");
    auto& release = slide.Add<EnableInTime>();
    release.EnableInterval = 0.22f;
    for (int i = 0; i < fall.count; ++i) {
        const Pose ledge = course.OnGround(fall.PartAt(i), 9 * fall.side);
        // Starts 6 to 8 metres above the ground, 9 metres out on the cliff's side.
        Node& stone = Instantiate(props::kRollingStone, ledge * Pose{kUp * random.Float(6, 8)}, &slide);
        stone.Require<MeshRenderer>().material = Material::Lit(course.plan->stoneColor);
        auto& body = stone.Require<Rigidbody>();
        // The side turns left into the direction of the route: stones on the right are thrown
        // left, and those on the left are thrown right.
        body.velocity = ledge.rotation * kLeft * (fall.side * random.Float(5.5f, 8));
        body.angularVelocity = ledge.rotation * kForward * (5 * fall.side);
        release.ItemsToEnable.emplace_back(stone);
    }
    // Keeps the stones hanging until the tripwire is crossed; otherwise they would have fallen
    // before the driver came. The callback may refer to `slide` after this function returns,
    // because the node belongs to the course.
    slide.SetActive(false);
    course.AddTripwire("Loose stones", fall.From() - kWarning).Add<FallingStones>().EnterEvent.Add([&slide] {
        slide.SetActive(true);
    });
    LayCoins(course, fall);
}

/// It comes down across one half of the route.
void BuildTreefall(Course& course, const Obstacle& fall) {
    constexpr float kWarning = 42;
    constexpr float kFallTime = 1.7f;
    // The foot is a tree's height and 0.3 metres from the middle, so the fallen top stops just
    // short of it and the other half stays open.
    const Pose foot = course.OnGround(fall.at, fall.side * (props::kSnagHeight + 0.3f));
    const Vec3 lying = Normalized(course.At(fall.at).position + kUp * 0.45f - foot.position);
    // Measured to a point 0.45 metres above the route instead of taken as 90 degrees, so that the
    // tree comes to rest properly when its foot is higher or lower than the trail. The sign makes
    // it fall towards the route from either side.
    const float angle = fall.side * Angle(kUp, lying);

    Node& site = course.node.AddChild("Treefall", foot.position, foot.rotation);
    Node& tree = Instantiate(props::kSnag, &site);
    auto& animator = site.Add<Animator>();
    // Off at first, so that the tree stands until it is set going.
    animator.SetEnabled(false);
    animator.Add("Fall", kFallTime).tracks.emplace_back([&tree, angle](float seconds) {
        const float t = seconds / kFallTime;
        // Squaring the time makes the fall start slowly: halfway through, the easing has only
        // reached 0.25. At the end it is 1, which leaves the tree at exactly `angle`.
        tree.SetLocalEuler({0, 0, angle * Eased(Ease::OutBounce, t * t)});
    });
    Node& tripwire = course.AddTripwire("Rotten tree", fall.at - kWarning);
    tripwire.SetParent(&site);
    tripwire.Add<TriggerForCaution>();
    // Towards the half that the tree does not reach, over the obstacle's whole length.
    course.Swerve(fall.at, -fall.side * kSwerve, fall.length);
    course.AddCoins(fall.at - 10, fall.at + 10, 5);
}

// ---- Pickups

/// `size` is how far out of the way it lies.
template <const char* const& kModel>
void BuildPickup(Course& course, const Obstacle& pickup) {
    // A size of 0 puts it in the middle of the route, and 3.2 still leaves it within the
    // half-width of 4. The model is a template argument by reference, since a string literal
    // cannot be one.
    course.Put(kModel, course.At(pickup.at, pickup.side * pickup.size));
}

// clang-format off
constexpr ObstacleKind kKinds[] = {
    // name      length size   count risk          ground  shape              build
    {"hump",     20,    1.1f,  1,    Risk::None,   Hump,   nullptr,           LayCoins},
    {"whoops",   40,    0.4f,  1,    Risk::None,   Whoops, nullptr,           LayCoins},
    {"hill",     40,    18,    1,    Risk::None,   {},     ShapeHill,         LayCoins},
    {"ford",     14,    0,     1,    Risk::None,   Ford,   nullptr,           LayCoins},
    {"lake",     44,    0.7f,  1,    Risk::None,   {},     ShapeLake,         FlagLake},
    {"bog",      24,    0.22f, 1,    Risk::None,   Bog,    nullptr,           LayCoins},
    {"ice",      28,    0,     1,    Risk::Damage, {},     ShapeIce,          LayCoins},
    {"sand",     40,    0.3f,  1,    Risk::None,   Whoops, ShapeSand,         LayCoins},
    {"bridge",   11,    5,     1,    Risk::Fall,   Gap,    nullptr,           BuildBridge},
    {"planks",   13,    5,     1,    Risk::Fall,   Gap,    nullptr,           BuildPlanks},
    {"ramp",     26,    0.9f,  1,    Risk::None,   Level,  nullptr,           BuildRamp},
    {"leap",     7,     4,     1,    Risk::Fall,   Gap,    ShapeLeap,         BuildLeap},
    {"logs",     7,     0,     3,    Risk::None,   {},     nullptr,           BuildLogs},
    {"rocks",    28,    0.36f, 1,    Risk::Damage, {},     FlankWithBoulders, BuildRocks},
    {"ledges",   7,     0.38f, 2,    Risk::Damage, Level,  FlankWithBoulders, BuildLedges},
    {"camber",   36,    14,    1,    Risk::Damage, Level,  nullptr,           BuildCamber},
    {"barrels",  30,    1,     3,    Risk::Damage, {},     nullptr,           BuildBarrels},
    {"tyres",    20,    1.25f, 4,    Risk::None,   {},     nullptr,           BuildTyres},
    {"boulders", 21,    1.3f,  3,    Risk::Damage, {},     nullptr,           BuildBoulders},
    {"narrows",  24,    4.8f,  1,    Risk::Damage, {},     ShapeNarrows,      LayCoins},
    {"arch",     16,    0,     1,    Risk::None,   {},     ShapeArch,         LayCoins},
    {"crates",   12,    0,     1,    Risk::None,   {},     nullptr,           BuildCrates},
    {"rockfall", 5,     0,     5,    Risk::Damage, {},     ShapeCliff,        BuildRockfall},
    {"treefall", 26,    0,     1,    Risk::Damage, {},     nullptr,           BuildTreefall},
    {"fuel",     2,     0,     1,    Risk::None,   {},     nullptr,           BuildPickup<props::kFuelCan>},
    {"clock",    2,     1.5f,  1,    Risk::None,   {},     nullptr,           BuildPickup<props::kStopwatch>},
    {"boost",    2,     3.2f,  1,    Risk::None,   {},     nullptr,           BuildPickup<props::kBoost>},
    {"magnet",   2,     3.2f,  1,    Risk::None,   {},     nullptr,           BuildPickup<props::kMagnet>},
};
// clang-format on

}  // namespace

// The name has to match exactly. An unknown one gives null, which the caller must check; any other
// result points into the constant table and stays valid for as long as the program runs.
const ObstacleKind* ObstacleKind::Find(std::string_view name) {
    const auto found = std::ranges::find(kKinds, name, &ObstacleKind::name);
    return found == std::end(kKinds) ? nullptr : found;
}
