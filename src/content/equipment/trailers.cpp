/*
 * Models and assembles the two trailers, one pulled by a drawbar and one by a gooseneck, from a
 * `Design` that holds what differs between them. `BodyMesh` joins the deck, ramps, running gear
 * and coupling into one mesh, while wheels, straps and the stand are separate nodes.
 * `BuildTrailer` adds the physics and hands these parts to the `TrailerController`. The constants
 * below are shared by the looks and the physics, so changing one moves both together.
 */
#include "content/equipment/equipment.h"
#include "content/equipment/looks.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/vehicle/trailer_controller.h"
#include "game/vehicle/vehicle_type.h"

namespace {

using namespace shapes;
using namespace gear;

// The origin is under the middle of the deck, level with the wheels' mounts.
constexpr float kHalfWidth = 1.12f;
constexpr float kHalfLength = 2.5f;
constexpr float kDeckTop = 0.12f;
constexpr float kGround = -0.57f;  // With nothing on the deck.
// Used by the wheel mesh, the collider and the axle's height, so that the wheel seen is the wheel
// that rolls.
constexpr float kWheelRadius = 0.34f;
constexpr float kWheelX = 1.33f;
// Both axles are behind the centre of mass set in `BuildTrailer`, so an uncoupled trailer leans
// forward onto its stand instead of tipping back.
constexpr std::array kAxles{-0.1f, -0.9f};

// `coupling` is in the trailer's space, and is both the tip of the model and the point the
// controller connects by. `standZ` places the stand, and on the hitch trailer also the jack drawn
// above it.
struct Design {
    const char* id;
    Look paint;
    Vec3 coupling;
    float standZ;
    bool gooseneck;
};
constexpr Design kHitch{TrailerController::kHitchName, {Color::Hex(0xb8341f), 0.7f}, {0, 0.1f, 3.95f}, 3.3f, false};
constexpr Design kGooseneck{
    TrailerController::kGooseneckName, {Color::Hex(0x1f5f9e), 0.7f}, {0, 0.7f, 4.7f}, 2.4f, true};

// Lays a box between two points: it is centred halfway, as long as their distance, and turned so
// that its z axis runs along them. The points must differ, or there is no direction to turn to.
// The pair is mirrored across the centre line, so give the right-hand side.
void AddBeamPair(Builder& model, Vec3 from, Vec3 to, Vec2 section, const Look& look) {
    model.AddPair(Box({section, Distance(from, to)}, 0.012f), look, (from + to) / 2.0f, LookRotation(to - from));
}

void AddDeck(Builder& model, const Look& paint) {
    constexpr int kPlanks = 9;
    // Nine planks share the 2.08 between the side rails, about 0.231 each. Every plank is then
    // made 0.014 narrower, which leaves the gaps.
    constexpr float kPlankWidth = 2 * (kHalfWidth - 0.08f) / kPlanks;
    for (int i = 0; i < kPlanks; ++i) {
        // The remainder runs 0, 3, 2, 1 and over again, giving shades of 0.84, 1.05, 0.98 and
        // 0.91, so no two neighbours match and the deck looks the same each time.
        const Look wood{Color::Hex(0xa57a4a).Shade(0.84f + 0.07f * float(i * 7 % 4)), 0.1f};
        // Half a plank's thickness below `kDeckTop`, so that the upper face is exactly at the
        // height where the deck's collider ends and the straps are fixed.
        model.Add(Box({kPlankWidth - 0.014f, 0.05f, 2 * kHalfLength - 0.1f}), wood,
                  {(float(i) - (kPlanks - 1) / 2.0f) * kPlankWidth, kDeckTop - 0.025f, 0});
    }
    model.Add(Box({2 * kHalfWidth - 0.1f, 0.08f, 2 * kHalfLength - 0.1f}), kFrame, {0, kDeckTop - 0.08f, 0})
        .AddPair(Box({0.1f, 0.2f, 2 * kHalfLength}, 0.015f), paint, {kHalfWidth - 0.04f, kDeckTop - 0.09f, 0});
    for (const float end : {-kHalfLength, kHalfLength})
        model.Add(Box({2 * kHalfWidth + 0.02f, 0.2f, 0.1f}, 0.015f), paint, {0, kDeckTop - 0.09f, end});
    for (const float z : {-2.2f, -1.75f, 0.9f, 1.55f, 2.2f}) {
        model.AddPair(Box({0.05f, 0.13f, 0.12f}, 0.01f), kFrame, {kHalfWidth + 0.03f, kDeckTop - 0.07f, z});
        // The outermost brackets, at 2.2 and -2.2, get no marker, as one placed 0.25 further out
        // would be almost at the corner. The others put theirs at -2, 1.15 and 1.8.
        if (std::abs(z) < 2)
            model.AddPair(Box({0.02f, 0.05f, 0.2f}), kAmber, {kHalfWidth + 0.015f, 0.03f, z + Sign(z) * 0.25f});
    }
    model.AddPair(Box({0.26f, 0.09f, 0.04f}, 0.012f), kRedLamp, {kHalfWidth - 0.18f, 0.02f, -kHalfLength - 0.05f})
        .Add(Box({0.34f, 0.12f, 0.02f}), {Color::Hex(0xe8e4d8), 0.4f}, {0, 0.02f, -kHalfLength - 0.055f});
}

/// The loading ramps, folded up at the back.
void AddRamps(Builder& model) {
    constexpr int kRungs = 5;
    const Vec3 hinge{0.68f, kDeckTop, -kHalfLength - 0.06f};
    // Folded up, the ramps rise 0.85 and lean 0.14 backwards, away from the load.
    const Vec3 length{0, 0.85f, -0.14f};
    for (const Vec3& side : {kLeft * 0.2f, kRight * 0.2f})
        AddBeamPair(model, hinge + side, hinge + side + length, {0.04f, 0.07f}, kFrame);
    // Starts at 1 because a rung at 0 would lie on the hinge. The fifth is at the full length and
    // is the amber one at the top.
    for (int rung = 1; rung <= kRungs; ++rung)
        model.AddPair(Box({0.4f, 0.05f, 0.04f}), rung == kRungs ? kAmber : kSteel,
                      hinge + length * (float(rung) / kRungs));
}

void AddRunningGear(Builder& model) {
    constexpr float kMiddle = (kAxles[0] + kAxles[1]) / 2;
    // The mudguard over both wheels of a side, drawn as seen from the side and turned by 90
    // degrees to run along the trailer. Its underside is at 0.255 and an unloaded tyre's top at
    // 0.11, which leaves 0.145 for the suspension to work in.
    const Outline wing{{-0.98f, -0.14f}, {-0.72f, 0.3f},  {0.72f, 0.3f},    {0.98f, -0.14f},
                       {0.93f, -0.14f},  {0.69f, 0.255f}, {-0.69f, 0.255f}, {-0.93f, -0.14f}};
    model.AddPair(Extrude(wing, 0.4f, 0.012f), kSteel, {kWheelX, 0, kMiddle}, Euler(0, 90, 0))
        .AddPair(Box({0.03f, 0.16f, 1.4f}), kFrame, {kHalfWidth + 0.02f, 0.19f, kMiddle});
    for (const float z : kAxles) {
        // The height of the wheel's centre with nothing on the deck: -0.57 + 0.34 = -0.23.
        // `AddWheel` places the visible wheels by the same sum.
        const float hub = kGround + kWheelRadius;
        model.Add(Rod({-kWheelX, hub, z}, {kWheelX, hub, z}, 0.04f), kFrame)
            .AddPair(
                Tube(Rounded({{1, -0.04f, z + 0.38f}, {1, hub - 0.04f, z}, {1, -0.04f, z - 0.38f}}, 0.3f), 0.028f, 4),
                kFrame);
    }
}

void AddDrawbar(Builder& model, const Design& design) {
    const Vec3 tip = design.coupling;
    // The two beams close in to 0.03 from the middle and stop 0.3 short of the tip, where the
    // steel coupler block covers their ends.
    AddBeamPair(model, {0.85f, 0.02f, kHalfLength}, {0.03f, 0.04f, tip.z - 0.3f}, {0.08f, 0.15f}, design.paint);
    const Path rail{{-1.05f, kDeckTop, 2.46f}, {-1.05f, 0.48f, 2.46f}, {1.05f, 0.48f, 2.46f}, {1.05f, kDeckTop, 2.46f}};
    model.Add(Tube(Rounded(rail, 0.15f), 0.035f), design.paint)
        .Add(Box({0.12f, 0.1f, 0.44f}, 0.025f), kSteel, tip + kBack * 0.2f)
        .Add(Sphere(0.075f, 10), kSteel, tip)
        .Add(Box({0.95f, 0.3f, 0.38f}, 0.03f), kFrame, {0, 0.25f, 2.8f})
        .Add(Box({0.99f, 0.06f, 0.42f}, 0.02f), kSteel, {0, 0.41f, 2.8f})
        .Add(Rod({0, -0.05f, design.standZ}, {0, 0.5f, design.standZ}, 0.04f), kFrame)
        .Add(Tube({{0, 0.52f, design.standZ}, {0.17f, 0.52f, design.standZ}, {0.19f, 0.63f, design.standZ}}, 0.014f, 6),
             kSteel);
}

void AddNeck(Builder& model, const Design& design) {
    constexpr float kTop = 1.42f;
    const Vec3 tip = design.coupling;
    // The neck's upper corner on the right. The posts, the rails to the coupling, the braces and
    // the crossbeam are all placed from it, so the neck moves as a whole.
    const Vec3 shoulder{0.7f, kTop, kHalfLength + 0.02f};
    AddBeamPair(model, {shoulder.x, -0.08f, shoulder.z}, shoulder + kUp * 0.1f, {0.12f, 0.22f}, design.paint);
    AddBeamPair(model, shoulder, {0.08f, kTop, tip.z + 0.1f}, {0.11f, 0.22f}, design.paint);
    AddBeamPair(model, shoulder + kDown * 0.55f, {0.54f, kTop - 0.05f, shoulder.z + 0.6f}, {0.07f, 0.1f}, design.paint);
    model.Add(Box({1.4f, 0.2f, 0.1f}, 0.012f), design.paint, {0, kTop, shoulder.z})
        .Add(Box({1.28f, 0.4f, 0.34f}, 0.03f), kFrame, {0, 0.32f, shoulder.z + 0.1f})
        .Add(Box({1.28f, 0.06f, 0.38f}, 0.02f), kSteel, {0, 0.53f, shoulder.z + 0.1f})
        .Add(Rod({0, kTop + 0.13f, tip.z}, tip + kUp * 0.35f, 0.085f, 12), kFrame)
        .Add(Rod(tip + kUp * 0.4f, tip, 0.062f, 12), kSteel);
}

/// Lying flat, with its face up.
Mesh WheelMesh() {
    constexpr int kHoles = 6;
    constexpr float r = kWheelRadius;
    // Pairs of radius and height from one side of the tyre to the other. The point at r - 0.016 in
    // the middle cuts a groove into the tread.
    const Outline tyre{{0.2f, -0.1f}, {r - 0.05f, -0.125f}, {r, -0.085f},        {r, -0.03f}, {r - 0.016f, 0},
                       {r, 0.03f},    {r, 0.085f},          {r - 0.05f, 0.125f}, {0.2f, 0.1f}};
    const Outline rim{{0, -0.09f}, {0.21f, -0.1f}, {0.21f, 0.11f}, {0.185f, 0.11f}, {0.165f, 0.05f}, {0, 0.07f}};
    Builder wheel;
    wheel.Add(Lathe(tyre, 18, 25), kRubber).Add(Lathe(rim, 18), {Color::Hex(0xe9e6dc), 0.6f});
    wheel.Add(Cylinder(0.05f, 0.1f, 8), kSteel, kUp * 0.08f);
    for (int hole = 0; hole < kHoles; ++hole)
        wheel.Add(Cylinder(0.03f, 0.03f, 6), kRubber,
                  Euler(0, 360.0f * float(hole) / kHoles, 0) * Vec3(0.12f, 0.05f, 0));
    return wheel.Build();
}

Mesh BodyMesh(const Design& design) {
    Builder model;
    AddDeck(model, design.paint);
    AddRamps(model);
    AddRunningGear(model);
    design.gooseneck ? AddNeck(model, design) : AddDrawbar(model, design);
    // The spare wheel lies flat on the neck: half its thickness below 1.65 is 1.525, level with
    // the tops of the rails at 1.53.
    if (design.gooseneck) model.Add(WheelMesh(), Compose({0, 1.65f, 3.15f}));
    return model.Build();
}

// Makes a collider at the mount and a separate visible wheel at its resting height. Each call adds
// one to both lists, so the same index means the same wheel.
void AddWheel(TrailerController& trailer, Vec3 place) {
    auto& wheel = trailer.node.AddChild("WheelMount", place).Add<CustomVP::TrailerWheelCollider>();
    wheel.wheelRadius = kWheelRadius;
    wheel.wheelMass = 20;
    wheel.suspensionLength = 0.27f;
    wheel.suspensionSpring = 32000;
    wheel.suspensionDamper = 900;
    trailer.wc.emplace_back(wheel);

    // The shared mesh faces right, so wheels on the left are turned half around to show their
    // outer side.
    Node& seen =
        trailer.node.AddChild("Wheel", place + kUp * (kGround + kWheelRadius), Euler(0, place.x < 0 ? 180 : 0, 0));
    AddMesh(seen, Assets::Cached<Mesh>("Trailers/Wheel", [] {
                return Builder().Add(WheelMesh(), Compose({}, Euler(0, 0, -90))).Build();
            }));
    trailer.wheels.emplace_back(seen);
}

// The mount and its strap are added together and share an index in the two lists. The strap stays
// off until it is needed.
void AddStrap(TrailerController& trailer, Vec3 place) {
    Node& mount = trailer.node.AddChild("StrapMount", place);
    auto& strap = mount.AddChild("Strap").Add<LineRenderer>();
    strap.width = 0.05f;
    strap.color = kAmber.color;
    strap.node.SetActive(false);
    trailer.strapsMounts.emplace_back(mount);
    trailer.straps.emplace_back(strap);
}

// The legs reach from the ground up to the origin's height, 0.57. One box covers them: 0.2 wide
// under the drawbar, and 1.6 wide across the gooseneck's two legs. The mesh differs as well, hence
// the design's id in its cache name.
Collider& AddStand(Node& root, const Design& design) {
    const float x = design.gooseneck ? 0.7f : 0;
    Node& stand = root.AddChild("Stand", {0, kGround, design.standZ});
    AddMesh(stand, Assets::Cached<Mesh>(std::string("Trailers/Stand/") + design.id, [x] {
                return Builder()
                    .AddPair(Rod({x, 0, 0}, {x, -kGround, 0}, 0.032f), kSteel)
                    .AddPair(Box({0.2f, 0.03f, 0.2f}, 0.01f), kFrame, {x, 0.015f, 0})
                    .Build();
            }));
    return stand.Add<BoxCollider>().Set({2 * x + 0.2f, -kGround, 0.2f}, kUp * (-kGround / 2));
}

void BuildTrailer(Node& root, const Design& design) {
    auto& body = root.Add<Rigidbody>();
    body.mass = TrailerController::kMass;
    body.angularDrag = 0.5f;
    // Kept low against rolling over, and 0.55 ahead of the midpoint between the axles, so that
    // some weight rests on the coupling or the stand.
    body.SetCenterOfMass({0, -0.15f, 0.05f});
    auto& identity = root.Add<VehicleDataManager>();
    identity.vehicleType = CustomVP::VehicleType::Trailer;
    identity.VehicleID = design.id;
    AddMesh(root, Assets::Cached<Mesh>(std::string("Trailers/") + design.id, [&] { return BodyMesh(design); }));
    // Off the vehicle layer, so that wheels can stand on it; its own wheels' casts start inside it and pass through.
    root.AddChild("Deck").Add<BoxCollider>().Set({2 * kHalfWidth, 0.2f, 2 * kHalfLength}, kUp * (kDeckTop - 0.1f));

    auto& trailer = root.Add<TrailerController>();
    trailer.gooseneck = design.gooseneck;
    trailer.connectPoint = design.coupling;
    trailer.center = {0, kDeckTop, -0.1f};
    trailer.supportCollider = AddStand(root, design);
    // Wheels are added front axle first and left before right. The straps below follow the same
    // order, so keep it where an index is used to tell them apart.
    for (const float z : kAxles) {
        for (const float x : {-kWheelX, kWheelX}) AddWheel(trailer, {x, 0, z});
    }
    for (const float z : {2.2f, -2.2f}) {
        for (const float x : {-kHalfWidth, kHalfWidth}) AddStrap(trailer, {x, kDeckTop, z});
    }
}

}  // namespace

void RegisterTrailers() {
    // The builder keeps only a pointer to its design. That holds because both designs are
    // constants that live as long as the program.
    for (const Design* design : {&kHitch, &kGooseneck})
        RegisterTemplate(std::string("Vehicles/") + design->id, [design](Node& root) { BuildTrailer(root, *design); });
}
