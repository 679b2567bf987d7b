/*
 * Builds the menu's backdrop: the land, a garage, its door and a lamp. The Add functions each
 * append shapes to one Builder, and Garage turns the lot into a single mesh, while the door is a
 * mesh and node of its own so that it can move. BuildYard makes the landscape first, because the
 * root is placed at the landscape's first spawn. Positions are then relative to that root, with y
 * = 0 at floor level and the garage on the negative z side. Both meshes are cached by name, so
 * their builders do not run again while the cache holds them.
 */
#include "content/career/menu/yard.h"

#include "content/garage/furnishings.h"
#include "content/world/landscape.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/shapes/shapes.h"

namespace career_menu {
namespace {

using namespace shapes;

// The garage, in metres from the turntable.
constexpr float kFront = -7.8f;
// Yard::kBayDepth has to stay between the two walls. At 11.5 it leaves 3.7 m to the front one and
// 4 m to this one.
constexpr float kBack = -15.5f;
constexpr float kHalfWidth = 5.4f;
constexpr float kHalfDoor = 2.5f;
constexpr float kEaves = 3.9f;
constexpr float kRidge = 5.7f;
constexpr float kFloorHeight = 0.12f;  // Over the land.

constexpr Color kBoards = Color::Hex(0x2f6670);
constexpr Look kTrim{Color::Hex(0xece4d2)};
constexpr Look kSteel{Color::Hex(0x3a3f48), 0.45f, 0.3f};
constexpr Look kAmber{Color::Hex(0xffb224), 0.3f};
constexpr Look kRed{Color::Hex(0xc8382a), 0.5f};
constexpr Look kWood{Color::Hex(0x9a6a40)};
constexpr Look kLamp{Color::Hex(0xffd890), 0, 0, 1};

/// Between two opposite corners.
void AddBlock(Builder& set, const Look& look, Vec3 from, Vec3 to, float bevel = 0) {
    set.Add(Box(glm::abs(to - from), bevel), look, (from + to) / 2.0f);
}

/// A little lighter or darker for each index, so that a row of things does not read as one.
Look Weathered(Color color, int index) {
    return {color.Shade(0.93f + 0.14f * Repeat(float(index * index) * 0.377f, 1))};
}

// Height of the roof line at `x`, the same on both sides: 5.7 at the ridge, 4.8 at 2.7 m out and
// 3.9 at the walls.
float RoofHeight(float x) {
    return Lerp(kRidge, kEaves, std::abs(x) / kHalfWidth);
}

void AddFloor(Builder& set) {
    constexpr float kSlab = 2.7f;
    constexpr float kJoint = 0.03f;
    // Eight rows of four slabs reach from z = -16.2, just behind the back wall, to 5.4 in front of
    // it, and across the garage's full width.
    for (int row = -6; row < 2; ++row) {
        for (int column = -2; column < 2; ++column) {
            const Vec3 corner{float(column) * kSlab, -0.5f, float(row) * kSlab};
            // Each slab stops 3 cm short of its cell on all four sides, which leaves joints of 6
            // cm. The tops come out at y = 0, the level that the rest of the set stands on.
            AddBlock(set, Weathered(Color::Hex(0x8c8884), row * 4 + column), corner + kJoint,
                     corner + Vec3(kSlab - kJoint, 0.5f, kSlab - kJoint));
        }
    }
    // The turntable is a stack of discs, each narrower and thicker than the last, so the lower
    // ones show as rings: 18 cm of steel, then 6 cm of amber.
    set.Add(Cylinder(3.2f, 0.02f, 64), kSteel).Add(Cylinder(3.02f, 0.03f, 64), kAmber);
    set.Add(Cylinder(2.96f, 0.04f, 64), {Color::Hex(0x666a72), 0.25f});
    // Marks the two edges of the drive, from the turntable back to the garage front.
    for (float z = -4.2f; z > kFront; z -= 1.2f)
        set.AddPair(Box({0.14f, 0.02f, 0.7f}), kTrim, {kHalfDoor - 0.2f, 0, z});
}

void AddWalls(Builder& set) {
    constexpr float kBoard = 0.3f;
    int index = 0;
    for (float x = -kHalfWidth + kBoard / 2; x < kHalfWidth; x += kBoard) {
        // A board whose middle lies within the doorway starts above it. The boards are 0.3 wide,
        // so the gap ends at 2.4 and not at 2.5; the door posts further down are wide enough to
        // cover the difference.
        const float foot = std::abs(x) < kHalfDoor ? Yard::kDoorHeight : 0;
        // Every other board stands 4 cm forward, so the wall has real relief to catch the light.
        const float relief = ++index % 2 ? 0.04f : 0;
        AddBlock(set, Weathered(kBoards, index), {x - kBoard / 2, foot, kFront - 0.15f},
                 {x + kBoard / 2, RoofHeight(x), kFront + relief});
        AddBlock(set, Weathered(kWood.color, index), {x - kBoard / 2, 0, kBack},
                 {x + kBoard / 2, RoofHeight(x), kBack + 0.1f});
    }
    // The count runs on from the front wall, so the side boards go on with the pattern of shades.
    // Here alternate boards differ in thickness instead of position.
    for (float z = kBack + kBoard / 2; z < kFront; z += kBoard) {
        ++index;
        set.AddPair(Box({index % 2 ? 0.2f : 0.12f, kEaves, kBoard}), Weathered(kBoards, index),
                    {kHalfWidth, kEaves / 2, z});
    }
    for (const auto& [x, height] : {std::pair(kHalfDoor, Yard::kDoorHeight), std::pair(kHalfWidth, kEaves)})
        set.AddPair(Box({0.26f, height, 0.34f}), kTrim, {x, height / 2, kFront});
    set.Add(Box({2 * kHalfDoor + 0.5f, 0.28f, 0.38f}), kTrim, {0, Yard::kDoorHeight + 0.1f, kFront});

    const Vec3 window{3.95f, 2.1f, kFront};
    set.AddPair(Box({1.5f, 1.3f, 0.14f}), kTrim, window);
    // The vectors hold only signs, which are scaled to offsets from the window's middle: (-1, 1)
    // puts a pane 0.33 to the left and 0.28 up. Panes are 2 cm deeper than the frame, so they come
    // through it on both faces.
    for (const Vec3& pane : {Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0)})
        set.AddPair(Box({0.58f, 0.48f, 0.16f}), {kLamp.color, 0.8f, 0, 0.5f}, window + pane * Vec3(0.33f, 0.28f, 0));
}

void AddRoofAndSign(Builder& set) {
    // A rise of 1.8 over 5.4 gives about 18.4 degrees.
    const float pitch = std::atan2(kRidge - kEaves, kHalfWidth) * kRadToDeg;
    // A panel 6.4 long covers about 6.07 across at that pitch. Centred 2.97 out, it just passes
    // the ridge, where it meets its twin, and overhangs the wall by about 0.6.
    const Vec3 middle{kHalfWidth * 0.55f, RoofHeight(kHalfWidth * 0.55f) + 0.12f, (kFront + kBack) / 2};
    const float depth = kFront - kBack + 1.2f;
    set.AddPair(Box({6.4f, 0.14f, depth}), {Color::Hex(0x8f3f2a), 0.3f}, middle, Euler(0, 0, -pitch));
    set.AddPair(Box({6.4f, 0.3f, 0.1f}), kTrim, middle + Vec3(0, -0.1f, depth / 2), Euler(0, 0, -pitch));

    // The sign is layered from back to front. Each piece is thicker than the one it lies on, which
    // keeps their faces from coinciding and flickering.
    const Vec3 sign{0, 4.5f, kFront + 0.1f};
    set.Add(Cylinder(0.72f, 0.1f, 24), kAmber, sign, Euler(90, 0, 0));
    set.Add(Cylinder(0.63f, 0.14f, 24), {Color::Hex(0x1c2028)}, sign, Euler(90, 0, 0));
    set.Add(Extrude({{-0.48f, -0.3f}, {0.48f, -0.3f}, {0, 0.48f}}, 0.18f), {kTrim.color, 0, 0, 0.3f}, sign);
    set.Add(Extrude({{-0.2f, -0.3f}, {0.2f, -0.3f}, {0, 0.04f}}, 0.22f), {kAmber.color, 0, 0, 0.4f}, sign);
    set.AddPair(Lathe({{0.26f, 0}, {0.06f, 0.2f}, {0, 0.2f}}), kSteel, {3.95f, 3.25f, kFront + 0.3f});
    set.AddPair(Sphere(0.1f), kLamp, {3.95f, 3.22f, kFront + 0.3f});
}

void AddWorkshop(Builder& set) {
    for (const float y : {0.9f, 1.9f, 2.7f}) AddBlock(set, kSteel, {-1, y, kBack}, {5, y + 0.08f, kBack + 0.7f});
    const Look goods[] = {kRed, kAmber, kTrim, {kBoards}};
    for (int i = 0; i < 15; ++i) {
        const Vec3 size{0.35f + 0.1f * float(i % 3), 0.3f + 0.08f * float(i % 4), 0.4f};
        // Goods go to the three shelves in turn while x moves on by 0.36, so neighbours on one
        // shelf are 1.08 apart and the widest, at 0.55, do not touch. The heights are the shelf
        // boards' tops, 0.08 above the values in the first loop; change them together.
        set.Add(Box(size, 0.03f), goods[i * 7 % 4],
                {-0.5f + 0.36f * float(i), std::array{0.98f, 1.98f, 2.78f}[i % 3] + size.y / 2, kBack + 0.4f});
    }
    set.AddPair(Box({0.15f, 0.08f, 4}), kLamp, {1.6f, kEaves - 0.2f, -Yard::kBayDepth});
    for (const Vec3& at : {Vec3(3.6f, 0, -12.5f), Vec3(-3.55f, 0, kFront + 0.6f)})
        set.Add(furnishings::ToolChest(), Compose(at, Euler(0, 180, 0)));
    for (const auto& [x, paint] : {std::pair(4.8f, kAmber), {4.1f, kRed}, {-4.8f, furnishings::kBlue}})
        set.Add(furnishings::OilDrum(paint), Compose({x, 0, kFront + 0.65f}));
}

/// Strings of lights, from the eaves out to poles.
void AddFestoons(Builder& set) {
    constexpr int kBulbs = 14;
    const Vec3 from{kHalfWidth, kEaves, kFront};
    const Vec3 to{9.5f, 3.8f, 1};
    // The poles start 1 m below floor level, so that they still reach the land where it lies lower
    // than the yard.
    set.AddPair(Rod(Flat(to) + kDown, to, 0.07f), kWood);
    Path wire;
    for (int i = 0; i <= kBulbs; ++i) {
        const float along = float(i) / kBulbs;
        // The sag is zero at both ends, so the wire meets the eaves and the pole, and greatest
        // halfway: 2.8 * 0.5 * 0.5 = 0.7 m.
        wire.push_back(Lerp(from, to, along) + kDown * (2.8f * along * (1 - along)));
        // The two end points get no bulb, which leaves 13 on each string.
        if (i > 0 && i < kBulbs) set.AddPair(Sphere(0.07f, 6), kLamp, wire.back() + kDown * 0.08f);
    }
    set.AddPair(Tube(wire, 0.012f, 4), kSteel);
}

Mesh Garage() {
    Builder set;
    for (const auto add : {AddFloor, AddWalls, AddRoofAndSign, AddWorkshop, AddFestoons}) add(set);
    return set.Build();
}

// Slats are stacked downwards from the origin, 0.25 m each, so the first is centred at -0.125 and
// the last ends at -3.5. With the origin on the top edge, scaling in y pulls the door up instead
// of shrinking it to its middle.
Mesh Door() {
    constexpr int kSlats = 14;
    constexpr float kSlat = Yard::kDoorHeight / kSlats;
    Builder door;
    for (int i = 0; i < kSlats; ++i)
        door.Add(Box({2 * kHalfDoor, kSlat, 0.08f}, 0.03f), i == 6 || i == 7 ? kAmber : kTrim,
                 kDown * (kSlat * (float(i) + 0.5f)));
    return door.Build();
}

LandscapeRecipe Hills() {
    LandscapeRecipe land = LandscapeRecipe::Load("rock_park").Backdrop();
    // The recipe must have at least one spawn. The same spawn places the root in BuildYard, so the
    // land laid out here and the garage share one centre.
    const Vec2 middle = land.spawns.front().at;
    // Centred 5 m towards the garage, which reaches much further from the turntable on that side
    // than the forecourt does on the other.
    land.clearings = {{middle + Vec2(0, -5), 15}};
    // The recipe's own trails go before the new one is added, and its landmarks are replaced
    // outright, so nothing of the original layout runs through the set.
    land.trails.clear();
    land.AddTrail("Way out",
                  {middle + Vec2(4, 3), middle + Vec2(14, 0), middle + Vec2(28, -8), middle + Vec2(46, -30)});
    land.landmarks = {{"Trail/TyreStack", middle + Vec2(6.8f, -8.2f)},
                      {"Trail/TyreStack", middle + Vec2(-6.9f, -7), 40},
                      {"Trail/LogPile", middle + Vec2(-8.5f, -12)},
                      {"Landmarks/Lookout", middle + Vec2(34, -32), 20}};
    land.light.sunDirection = Euler(25, 128, 0) * kForward;
    return land;
}

}  // namespace

Yard BuildYard() {
    Node& root = Node::Create("Yard");
    root.SetPosition(BuildLandscape(Hills()).spawns.front().position + kUp * kFloorHeight);
    AddMesh(root, Assets::Cached<Mesh>("Menu/Garage", Garage));
    // The box is 1 m high and centred at -0.48, so its top is at 0.02, level with the thinnest
    // turntable disc. In z it runs from -16.4 to 5.6 and so covers the floor slabs from end to
    // end.
    root.Add<BoxCollider>().Set({2 * kHalfWidth, 1, 22}, {0, -0.48f, -5.4f});

    Node& door = root.AddChild("Door", {0, Yard::kDoorHeight, kFront - 0.1f});
    AddMesh(door, Assets::Cached<Mesh>("Menu/Door", Door));

    auto& lamp = root.AddChild("Workshop lamp", {0, 3.2f, -Yard::kBayDepth}).Add<Light>();
    lamp.color = kLamp.color;
    lamp.range = 8;
    return {root, door};
}

}  // namespace career_menu
