// The garage's three rooms.
#include "content/garage/garage.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/shapes/shapes.h"
#include "engine/storage/yaml.h"
#include "game/garage/rooms/dyno_room_controller.h"
#include "game/garage/rooms/suspension_test_room_controller.h"

namespace garage {
namespace {

using namespace shapes;

constexpr float kHalf = kHallSize / 2;
constexpr float kHeight = 7.5f;

constexpr Look kWall{Color::Hex(0x8f98a3)};
constexpr Look kDado{Color::Hex(0x2c3f52), 0.2f};
constexpr Look kGirder{Color::Hex(0x30353d), 0.4f};
constexpr Look kAmber{Color::Hex(0xf2a416), 0.5f};
constexpr Look kRed{Color::Hex(0xb5291f), 0.7f};
constexpr Look kSteel{Color::Hex(0xb9bec4), 0.7f, 0.7f};
constexpr Look kRubber{Color::Hex(0x222326), 0.15f};
constexpr Look kWood{Color::Hex(0xa9793f)};
constexpr Look kDaylight{Color::Hex(0x5f93c4), 0, 0, 0.25f};

Mesh ToolChest() {
    Builder chest;
    chest.Add(Box({1.5f, 1.05f, 0.6f}, 0.03f), kRed, {0, 0.62f, 0})
        .Add(Box({1.54f, 0.05f, 0.64f}), kRubber, {0, 1.16f, 0});
    // The strips rise from 0.3 to 1.02 m in steps of 0.18 and stand out 0.03 m from the front of
    // the chest.
    for (int drawer = 0; drawer < 5; ++drawer)
        chest.Add(Box({1.3f, 0.03f, 0.04f}), kSteel, {0, 0.3f + 0.18f * float(drawer), -0.31f});
    return chest.AddPair(Box({0.1f, 0.12f, 0.5f}), kRubber, {0.6f, 0.06f, 0}).Build();
}

Mesh TyreStack(int tyres) {
    const Mesh tyre = Lathe({{0.24f, -0.12f},
                             {0.42f, -0.15f},
                             {0.47f, -0.09f},
                             {0.47f, 0.09f},
                             {0.42f, 0.15f},
                             {0.24f, 0.12f},
                             {0.24f, -0.12f}},
                            14);
    Builder stack;
    // Tyres are 0.3 m thick, so with the first one's middle at 0.15 m each rests on the one below.
    for (int i = 0; i < tyres; ++i)
        stack.Add(tyre, kRubber, {0.04f * std::sin(float(3 * i)), 0.15f + 0.3f * float(i), 0});
    return stack.Build();
}

Mesh Shelves(Random& random) {
    constexpr std::array kGoods{0xb5291f, 0x2f6fb0, 0xc9a56a, 0xe0e0d8, 0x3d8a55, 0xc9a56a};
    Builder shelves;
    // The pair mirrors the post across x = 0, which gives one at each end of the 3 m boards.
    shelves.AddPair(Box({0.07f, 2.9f, 0.6f}), kAmber, {1.5f, 1.45f, 0});
    for (const float height : {0.25f, 1.15f, 2.05f}) {
        shelves.Add(Box({3, 0.06f, 0.6f}), kGirder, {0, height, 0});
        for (float x = -1.15f; x < 1.3f; x += 0.57f) {
            // Half the drawn height is added to the board's, so that a box of any height stands on
            // the board instead of being centred on it.
            const float tall = random.Float(0.25f, 0.65f);
            shelves.Add(Box({0.42f, tall, 0.42f}), {Color::Hex(random.Pick(kGoods))}, {x, height + tall / 2, 0});
        }
    }
    return shelves.Build();
}

Mesh Bench() {
    Builder bench;
    bench.Add(Box({3, 0.1f, 0.8f}, 0.02f), kWood, {0, 0.95f, 0})
        .AddPair(Box({0.8f, 0.9f, 0.7f}), kDado, {1.05f, 0.45f, 0});
    bench.Add(Box({3, 1.3f, 0.05f}), kWood, {0, 1.9f, 0.4f});
    for (int tool = 0; tool < 9; ++tool) {
        // The middle drops by as much as half the length grows, 0.03 m a tool, which keeps the
        // upper ends in line at 2.25 m. Every fourth tool, from the first, is red.
        bench.Add(Box({0.05f, 0.3f + 0.06f * float(tool), 0.03f}), tool % 4 ? kSteel : kRed,
                  {0.3f * float(tool - 4), 2.1f - 0.03f * float(tool), 0.36f});
    }
    return bench.Build();
}

/// One of the four, at +z: a painted wall with girders and high windows, and what stands along it.
Mesh Wall(Random& random) {
    Builder wall;
    wall.Add(Box({kHallSize, kHeight, 0.2f}), kWall, {0, kHeight / 2, 0.1f})
        .Add(Box({kHallSize, 2.2f, 0.05f}), kDado, {0, 1.1f, 0});
    wall.Add(Box({kHallSize, 0.16f, 0.07f}), kAmber, {0, 2.28f, 0});
    // Middles of the four bays, each 5.5 m wide. A girder stands at the left edge of each, and the
    // adjoining wall supplies the one in the right-hand corner.
    for (const float x : {-8.25f, -2.75f, 2.75f, 8.25f}) {
        wall.Add(Box({0.35f, kHeight, 0.4f}), kGirder, {x - 2.75f, kHeight / 2, 0})
            .Add(Box({4.2f, 1.5f, 0.06f}), kGirder, {x, 4.3f, 0});
        // Three panes of 1.26 m at steps of 1.36 leave bars of 0.1 m between them, and they are
        // thicker than the frame so as to show in front of it.
        for (const float pane : {-1.36f, 0.0f, 1.36f})
            wall.Add(Box({1.26f, 1.3f, 0.1f}), kDaylight, {x + pane, 4.3f, 0});
    }
    const auto stand = [&](const Mesh& thing, float x) { wall.Add(thing, Compose({x, 0, -0.6f})); };
    // The draws from the generator happen in this order, shelves first. Moving or adding one
    // changes the look of this wall and of those built after it.
    stand(Shelves(random), -8);
    stand(TyreStack(random.Int(3, 6)), -4.6f);
    stand(TyreStack(random.Int(1, 4)), -3.5f);
    stand(ToolChest(), 4.1f);
    stand(Bench(), 8.2f);
    return wall.Build();
}

Mesh Shell() {
    // A fixed seed gives the same room on each run, while the four walls still differ because they
    // share the generator.
    Random random(3);
    Builder shell;
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
        shell.Add(Wall(random), Compose(Euler(0, turn, 0) * kForward * kHalf, Euler(0, turn, 0)));
    shell.Add(Box({kHallSize, 0.2f, kHallSize}), kGirder, kUp * kHeight);
    shell.AddPair(Box({0.14f, 0.01f, 8.6f}), kAmber, {2.7f, 0, 0});
    // The end lines are 5.54 m long, twice 2.7 plus a line's width of 0.14, so they fill the
    // corners of the marked bay.
    for (const float z : {-4.3f, 4.3f}) shell.Add(Box({5.54f, 0.01f, 0.14f}), kAmber, {0, 0, z});
    return shell.Build();
}

Texture Concrete() {
    return Texture::Painted({256, 256}, [](Vec2 uv) {
        // Dark along two edges only, which is enough for a grid once the picture repeats. At 4.4 m
        // a slab, the joint is about 3.5 cm wide.
        const bool joint = std::min(uv.x, uv.y) < 0.008f;
        return Color::Hex(0x686c72).Shade(joint ? 0.7f : 1 + 0.16f * TilingNoise(uv, {4, 4}, 6, 0, 0.7f));
    });
}

/// Two rollers across the floor, for one axle.
Node& AddRollerStand(Node& hall, DynoRoomController& dyno) {
    // The stand is made in the middle of the hall for both axles; AddDynoRoom tells the controller
    // which one is front and which is rear.
    Node& stand = hall.AddChild("Stand");
    AddMesh(stand, Builder()
                       .Add(Box({3.9f, 0.03f, 1.3f}, 0.01f), kGirder)
                       .AddPair(Box({0.25f, 0.16f, 1.3f}, 0.03f), kAmber, {1.9f, 0.03f, 0})
                       .Share());
    Builder roller;
    roller.Add(Rod(kBack * 1.75f, kForward * 1.75f, 0.2f, 16), kSteel);
    // Bars 0.405 m high go right through a roller 0.4 m thick and stick out slightly on both
    // sides. They make six stripes, by which one can see it turn.
    for (const float turn : {0.0f, 60.0f, 120.0f})
        roller.Add(Box({0.03f, 0.405f, 3.5f}), kGirder, {}, Euler(0, 0, turn));
    for (const float z : {-0.3f, 0.3f})
        AddMesh(*dyno.Rollers.emplace_back(stand.AddChild("Roller", {0, -0.1f, z}, Euler(0, 90, 0))), roller.Share());
    return stand;
}

std::vector<Ref<LineRenderer>> AddStraps(Node& hall, float z) {
    std::vector<Ref<LineRenderer>> straps;
    for (const float x : {-1.5f, 1.5f}) {
        Node& eye = hall.AddChild("Strap", {x, 0.03f, z});
        AddMesh(eye, Builder().Add(Cylinder(0.12f, 0.08f), kSteel).Share());
        LineRenderer& strap = *straps.emplace_back(eye.Add<LineRenderer>());
        // Both ends begin at the eye, so the strap has no length until its points are moved. They
        // are world positions, so the hall must already be in its place.
        strap.points = {eye.Position(), eye.Position()};
        strap.width = 0.06f;
        strap.color = kAmber.color;
    }
    return straps;
}

/// A stretch of the treadmill. It begins beyond the wall, where its jump forward cannot be seen.
Mesh Bumps(int pattern) {
    constexpr float kFirst = kHalf + 1.5f;
    // Distances along +z from 12.5 m, which is 1.5 m beyond the wall, to 57 m.
    constexpr float kLast = 57;
    constexpr float kLaneWidth = 2.1f;
    const auto hump = [](float length, float height, float width) {
        Outline side;
        // One wave of a cosine, flat at both ends and highest in the middle. For a height of 0.14
        // the outline is at 0.13 in the middle, 0.06 halfway down and -0.01 at the ends, so the
        // edges sink into the floor.
        for (float t = -1; t <= 1; t += 0.25f)
            side.emplace_back(t * length / 2, height * (1 + std::cos(kPi * t)) / 2 - 0.01f);
        // A last point below the ground closes the outline underneath, out of sight.
        side.emplace_back(0, -0.05f);
        return Builder().Add(Extrude(side, width), Compose({}, Euler(0, 90, 0))).Build();
    };
    // Seeded by the pattern, so the stones lie in the same places each time.
    Random random(pattern);
    Builder bumps;
    // Metres from one bump to the next. A pattern outside 0 to 2 throws here.
    const float spacing = std::array{2.4f, 2.1f, 0.55f}.at(pattern);
    for (int i = 0; kFirst + float(i) * spacing < kLast; ++i) {
        const Vec3 along = kForward * (kFirst + float(i) * spacing);
        // Humps across both lanes: 1.3 m long at steps of 2.4, they leave 1.1 m of flat between
        // them.
        if (pattern == 0) bumps.Add(hump(1.3f, 0.14f, 2 * kLaneWidth), kAmber, along);
        // Humps take turns left and right, half a lane from the middle. They are longer than the
        // step of 2.1 m, so one side is still coming down while the other rises, which twists the
        // vehicle.
        if (pattern == 1)
            bumps.Add(hump(2.8f, 0.26f, kLaneWidth), i % 2 ? kAmber : kWall,
                      along + kRight * (kLaneWidth * (i % 2 ? 0.5f : -0.5f)));
        // The index also goes into the making of each rock, and the generator shifts it by up to
        // 1.4 m to either side.
        if (pattern == 2)
            bumps.Add(Rock({1.1f, 0.3f, 1.1f}, i, 7), {Color::Hex(0x9a948a)},
                      along + kRight * random.Float(-1.4f, 1.4f));
    }
    return bumps.Build();
}

}  // namespace

Node& AddHall(Vec3 place) {
    constexpr float kSlab = 4.4f;
    Node& hall = Node::Create("Hall");
    hall.SetPosition(place);
    // The box reaches from 2 m below the floor up to its surface, so wheels rest at the height at
    // which the floor is drawn.
    hall.Add<BoxCollider>().Set({kHallSize, 2, kHallSize}, kDown);
    // Without this the roof, which is part of the shell, would shade the whole room from the sun.
    AddMesh(hall, Assets::Cached<Mesh>("Garage/Shell", Shell)).castShadows = false;

    const auto concrete = Material::Lit(kWhite, Assets::Cached<Texture>("Garage/Concrete", Concrete));
    concrete->SetTextureScale("_MainTex", Vec2(1 / kSlab));
    const Mesh floor = Polygon({{-kHalf, 0, -kHalf}, {-kHalf, 0, kHalf}, {kHalf, 0, kHalf}, {kHalf, 0, -kHalf}});
    AddMesh(hall.AddChild("Floor"), Builder().Add(floor, {kWhite, 0.2f}).Share(), concrete).castShadows = false;
    return hall;
}

void LightHalls() {
    // Changes the scene's one set of lights, whichever hall is in view.
    Lighting& light = Lighting::Current();
    light.sunDirection = Euler(58, 205, 0) * kForward;
    light.sunColor = Color::Hex(0xfff4e2);
    light.ambientSky = Color::Hex(0xa4b0c2);
    light.ambientGround = Color::Hex(0x77747a);
    light.zenith = Color::Hex(0x6b7482);
    light.fogDensity = 0;
}

DynoRoomController& AddDynoRoom(Vec3 place) {
    using CustomVP::VehicleType;
    Node& hall = AddHall(place);
    auto& dyno = hall.Add<DynoRoomController>();
    // A metre above the floor to begin with; the garage's tabs move it to the height at which the
    // vehicle on show stands.
    dyno.CarPos = hall.AddChild("CarPos", kUp);
    dyno.FrontDynoStand = AddRollerStand(hall, dyno);
    dyno.RearDynoStand = AddRollerStand(hall, dyno);
    // Two straps in front and two behind, 4.8 m from the middle and 1.5 m to each side.
    dyno.FStraps = AddStraps(hall, 4.8f);
    dyno.RStraps = AddStraps(hall, -4.8f);

    const Yaml curves = Yaml::Load("garage/dyno.yaml");
    // The first entry is written out as a pair so that the braced ones take their type from it.
    // Each name must match a section of the file that has both a curve and a horsepower.
    for (const auto& [name, kind] : {std::pair("Truck", VehicleType::Truck),
                                     {"Crawler", VehicleType::Crawler},
                                     {"SideBySide", VehicleType::SideBySide},
                                     {"ATV", VehicleType::ATV},
                                     {"Bike", VehicleType::Bike}}) {
        dyno.shapes[kind] = {curves[name]["curve"].As<Curve>(), curves[name]["horsepower"].As<float>()};
    }
    // Diesel is not a kind of vehicle here, so its curve goes into a field of its own and no
    // horsepower is read for it.
    curves["Diesel"].Required("curve", dyno.DieselTruckCurve);
    return dyno;
}

SuspensionTestRoomController& AddTestRoom(Vec3 place) {
    Node& hall = AddHall(place);
    auto& room = hall.Add<SuspensionTestRoomController>();
    room.CarPositionPoint = hall.AddChild("CarPositionPoint", kUp);
    // Within the 1 to 6 that the slider in the garage's test tab allows.
    room.MoveSpeed = 2;
    Builder bed;
    bed.Add(Box({4.4f, 0.03f, kHallSize}), kRubber)
        .AddPair(Box({0.2f, 0.12f, kHallSize}, 0.03f), kSteel, {2.3f, 0.03f, 0});
    // Housings at both ends cover the line where the bed meets the walls, which is also where the
    // bumps come in and go out.
    for (const float end : {-kHalf, kHalf}) bed.Add(Box({5, 1.2f, 0.7f}, 0.08f), kGirder, {0, 0.3f, end});
    AddMesh(hall.AddChild("Treadmill"), bed.Share());
    for (int pattern = 0; pattern < std::ssize(room.terrains); ++pattern) {
        const auto mesh = std::make_shared<Mesh>(Bumps(pattern));
        // The pieces of one pattern share a mesh, for collision as well as for drawing, so what is
        // seen is what the wheels meet. The reference writes each new node into the room's own
        // table. All start inactive, or the three patterns would lie on top of one another.
        for (Ref<Node>& piece : room.terrains[pattern]) {
            piece = hall.AddChild("Bumps");
            piece->SetActive(false);
            piece->Add<MeshCollider>().Set(mesh);
            AddMesh(*piece, mesh);
        }
    }
    // Comes last, when the terrain pieces are in place, and leaves the room at rest.
    room.StopTest();
    return room;
}

}  // namespace garage
