// The dyno and the suspension test room.
#include "content/garage/furnishings.h"
#include "content/garage/garage.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/shapes/shapes.h"
#include "engine/storage/yaml.h"
#include "game/garage/rooms/dyno_room_controller.h"
#include "game/garage/rooms/suspension_test_room_controller.h"

namespace garage {
namespace {

using namespace furnishings;
using namespace shapes;

constexpr float kHalf = kHallSize / 2;

/// Two rollers across the floor, for one axle.
Node& AddRollerStand(Node& hall, DynoRoomController& dyno) {
    Node& stand = hall.AddChild("Stand");
    AddMesh(stand, Builder()
                       .Add(Box({3.9f, 0.03f, 1.3f}, 0.01f), kGirder)
                       .AddPair(Box({0.25f, 0.16f, 1.3f}, 0.03f), kAmber, {1.9f, 0.03f, 0})
                       .Share());
    Builder roller;
    // The rod is built along the forward axis, so turning the bars about z spreads them around it.
    // The 90 degree turn of the node below then lays the whole roller across the hall.
    roller.Add(Rod(kBack * 1.75f, kForward * 1.75f, 0.2f, 16), kSteel);
    for (const float turn : {0.0f, 60.0f, 120.0f})
        roller.Add(Box({0.03f, 0.405f, 3.5f}), kGirder, {}, Euler(0, 0, turn));
    // Rollers are appended to the controller's list, so the stand made first owns entries 0 and 1
    // and the second owns 2 and 3.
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
        // Both ends start at the eye, so a strap has no length until one of its points is moved.
        strap.points = {eye.Position(), eye.Position()};
        strap.width = 0.06f;
        strap.color = kAmber.color;
    }
    return straps;
}

/// A stretch of the treadmill. It begins beyond the wall, where its jump forward cannot be seen.
Mesh Bumps(int pattern) {
    constexpr float kFirst = kHalf + 1.5f;
    constexpr float kLast = 57;
    constexpr float kLaneWidth = 2.1f;
    // A raised cosine sampled at nine points. Its ends lie 0.01 below the floor, so no edge shows,
    // and the top loses the same amount: a height of 0.14 peaks at 0.13. The extra point at -0.05
    // closes the outline underneath, and the turn lays the length along the treadmill.
    const auto hump = [](float length, float height, float width) {
        Outline side;
        for (float t = -1; t <= 1; t += 0.25f)
            side.emplace_back(t * length / 2, height * (1 + std::cos(kPi * t)) / 2 - 0.01f);
        side.emplace_back(0, -0.05f);
        return Builder().Add(Extrude(side, width), Compose({}, Euler(0, 90, 0))).Build();
    };
    Random random(pattern);
    Builder bumps;
    // Only patterns 0 to 2 exist; at() throws for others.
    const float spacing = std::array{2.4f, 2.1f, 0.55f}.at(pattern);
    for (int i = 0; kFirst + float(i) * spacing < kLast; ++i) {
        const Vec3 along = kForward * (kFirst + float(i) * spacing);
        if (pattern == 0) bumps.Add(hump(1.3f, 0.14f, 2 * kLaneWidth), kAmber, along);
        // Humps alternate between lanes, even ones centred at -1.05 and odd ones at 1.05. They are
        // 2.8 long and 2.1 apart, so neighbours overlap by 0.7 and one side rises before the other
        // has come down.
        if (pattern == 1)
            bumps.Add(hump(2.8f, 0.26f, kLaneWidth), i % 2 ? kAmber : kCream,
                      along + kRight * (kLaneWidth * (i % 2 ? 0.5f : -0.5f)));
        // At 0.55 apart, rocks with a nominal size of 1.1 overlap into an unbroken bed. The index
        // varies their shape and the random shift spreads them sideways.
        if (pattern == 2)
            bumps.Add(Rock({1.1f, 0.3f, 1.1f}, i, 7), {Color::Hex(0x9a948a)},
                      along + kRight * random.Float(-1.4f, 1.4f));
    }
    return bumps.Build();
}

}  // namespace

DynoRoomController& AddDynoRoom(Vec3 place) {
    using CustomVP::VehicleType;
    Node& hall = AddHall(place);
    auto& dyno = hall.Add<DynoRoomController>();
    dyno.CarPos = hall.AddChild("CarPos", kUp);
    // The front stand has to be made first, because the order of these calls decides the order of
    // the shared roller list.
    dyno.FrontDynoStand = AddRollerStand(hall, dyno);
    dyno.RearDynoStand = AddRollerStand(hall, dyno);
    dyno.FStraps = AddStraps(hall, 4.8f);
    dyno.RStraps = AddStraps(hall, -4.8f);

    const Yaml curves = Yaml::Load("garage/dyno.yaml");
    for (const auto& [name, kind] : {std::pair("Truck", VehicleType::Truck),
                                     {"Crawler", VehicleType::Crawler},
                                     {"SideBySide", VehicleType::SideBySide},
                                     {"ATV", VehicleType::ATV},
                                     {"Bike", VehicleType::Bike}}) {
        // The names on the left are keys in the file, so each needs a section with both a curve
        // and a horsepower figure.
        dyno.shapes[kind] = {curves[name]["curve"].As<Curve>(), curves[name]["horsepower"].As<float>()};
    }
    // The diesel section supplies only a curve, kept apart from the shapes by vehicle type.
    curves["Diesel"].Required("curve", dyno.DieselTruckCurve);
    return dyno;
}

SuspensionTestRoomController& AddTestRoom(Vec3 place) {
    Node& hall = AddHall(place);
    auto& room = hall.Add<SuspensionTestRoomController>();
    room.CarPositionPoint = hall.AddChild("CarPositionPoint", kUp);
    room.MoveSpeed = 2;
    Builder bed;
    bed.Add(Box({4.4f, 0.03f, kHallSize}), kRubber)
        .AddPair(Box({0.2f, 0.12f, kHallSize}, 0.03f), kSteel, {2.3f, 0.03f, 0});
    for (const float end : {-kHalf, kHalf}) bed.Add(Box({5, 1.2f, 0.7f}, 0.08f), kGirder, {0, 0.3f, end});
    AddMesh(hall.AddChild("Treadmill"), bed.Share());
    // The number of terrains must not exceed the three patterns that Bumps can build.
    for (int pattern = 0; pattern < std::ssize(room.terrains); ++pattern) {
        // The pieces of one pattern share a single mesh, for drawing as well as for collision, so
        // it is built once per pattern.
        const auto mesh = std::make_shared<Mesh>(Bumps(pattern));
        for (Ref<Node>& piece : room.terrains[pattern]) {
            piece = hall.AddChild("Bumps");
            // Pieces start inactive, so no terrain is in the way when the room is first entered.
            piece->SetActive(false);
            piece->Add<MeshCollider>().Set(mesh);
            AddMesh(*piece, mesh);
        }
    }
    // Called last, once the car's place, the speed and the terrain pieces have been filled in.
    room.StopTest();
    return room;
}

}  // namespace garage
