/*
 * Builds a complete truck in code, without a vehicle file. Its meshes are put together from simple
 * shapes and cached by name, so each truck made from the template shares them. BuildMule hangs the
 * body, controllers, collider, wheels and lights on a root node, and RegisterMule makes it
 * available as a template. Lamp and tow positions repeat numbers from the body mesh, so the two
 * have to be changed together.
 */
#include "content/vehicles/mule.h"

#include "content/equipment/equipment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/shapes/shapes.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"

namespace {

using namespace shapes;

// The physics radius. The tread blocks in WheelMesh reach out to the same 0.4, so that the tyre
// meets the ground where the simulation does.
constexpr float kWheelRadius = 0.4f;
// Half the track and half the wheelbase. Multiplied by signs it gives the four corners, and its z
// also places the wheel arches.
constexpr Vec3 kMount{0.85f, 0, 1.45f};

constexpr Look kPaint{Color::Hex(0xd9531e), 0.8f};
constexpr Look kTrim{Color::Hex(0x25272b), 0.25f};
constexpr Look kGlass{Color::Hex(0x141c26), 1};
constexpr Look kSteel{Color::Hex(0xc4c8cc), 0.7f, 0.8f};
constexpr Look kRubber{Color::Hex(0x2a2a2c), 0.1f};

/// The side view, nose to the right, drawn out across the truck.
Mesh Slab(const Outline& side, float width, float bevel) {
    // The outline is drawn in x and y; the quarter turn brings its x onto z, so a point at 2.15
    // ends up at the front.
    return Builder().Add(Extrude(side, width, bevel), Compose({}, Euler(0, -90, 0))).Build();
}

Mesh BodyMesh() {
    // Runs from the nose over the top to the lower corner of the tail. The loop then returns along
    // the underside.
    Outline side{{2.15f, 0.42f}, {2.05f, 0.6f}, {0.95f, 0.66f}, {-2.15f, 0.66f}, {-2.15f, -0.02f}};
    // Rear axle first, to keep going from tail to nose; the other way round the outline would
    // cross itself. The rear arch spans -2.03 to -0.87 and the front one 0.87 to 2.03.
    for (const float axle : {-kMount.z, kMount.z}) {
        for (const Vec2& corner : {Vec2(-0.58f, -0.12f), {-0.38f, 0.26f}, {0.38f, 0.26f}, {0.58f, -0.12f}})
            side.push_back(corner + Vec2(axle, 0));
    }
    side.emplace_back(2.15f, -0.02f);
    return Builder()
        .Add(Slab(side, 1.86f, 0.05f), kPaint)
        .Add(Slab({{0.95f, 0.64f}, {0.5f, 1.16f}, {-0.62f, 1.16f}, {-0.7f, 0.64f}}, 1.66f, 0.06f), kGlass)
        .Add(Box({1.66f, 0.08f, 1.24f}, 0.03f), kPaint, {0, 1.18f, -0.06f})
        .AddPair(Box({0.1f, 0.52f, 0.16f}, 0.02f), kPaint, {0.79f, 0.9f, -0.62f})
        .AddPair(Rod({0.8f, 0.64f, 0.92f}, {0.78f, 1.16f, 0.5f}, 0.04f), kPaint)
        .Add(Box({1.6f, 0.04f, 1.28f}), kTrim, {0, 0.65f, -1.42f})
        .Add(Box({1.2f, 0.34f, 4.1f}), kTrim, {0, -0.02f, 0})
        .Add(Box({1.04f, 0.3f, 0.06f}, 0.02f), kTrim, {0, 0.26f, 2.15f})
        .Add(Box({1.94f, 0.16f, 0.22f}, 0.04f), kSteel, {0, -0.04f, 2.18f})
        .Add(Box({1.94f, 0.14f, 0.18f}, 0.04f), kSteel, {0, -0.04f, -2.18f})
        .Add(Tube(Rounded({{-0.7f, 0.66f, -0.9f}, {-0.66f, 1.26f, -0.9f}, {0.66f, 1.26f, -0.9f}, {0.7f, 0.66f, -0.9f}},
                          0.2f),
                  0.04f),
             kTrim)
        .AddPair(Cylinder(0.11f, 0.06f), {Color::Hex(0xfff2cc), 1, 0, 0.3f}, {0.7f, 0.28f, 2.15f}, Euler(90, 0, 0))
        .AddPair(Box({0.14f, 0.26f, 0.05f}, 0.015f), {Color::Hex(0xb01414), 1, 0, 0.2f}, {0.78f, 0.42f, -2.15f})
        .Build();
}

Mesh WheelMesh() {
    constexpr int kBlocks = 16;
    Builder wheel;
    // Pairs of radius and offset along the axle, from one side of the tyre over the tread to the
    // other.
    wheel.Add(Lathe({{0.2f, -0.13f}, {0.33f, -0.16f}, {0.38f, -0.12f}, {0.38f, 0.12f}, {0.33f, 0.16f}, {0.2f, 0.13f}}),
              kRubber);
    wheel.Add(Cylinder(0.21f, 0.2f), kSteel).Add(Cylinder(0.07f, 0.3f, 6), kTrim);
    for (int block = 0; block < 2 * kBlocks; ++block) {
        // 32 blocks in steps of 11.25 degrees. Odd ones sit at +0.08 and even ones at -0.08, which
        // makes two staggered rows.
        const Quat turn = Euler(0, 180.0f * float(block) / kBlocks, 0);
        wheel.Add(Box({0.05f, 0.14f, 0.09f}), kRubber, turn * Vec3(0.375f, block % 2 ? 0.08f : -0.08f, 0), turn);
    }
    // The shapes are built around the y axis, and this lays the axle across the truck.
    return Builder().Add(wheel.Build(), Compose({}, Euler(0, 0, 90))).Build();
}

/// Stands in for a suspension rig, which would turn the hub.
struct SteeringKnuckle : Component {
    Ref<CustomVP::WheelComponent> wheel;
    // Turns the knuckle and not the tyre below it, so steering stays apart from whatever the wheel
    // component does to its visual wheel. `wheel` must be set before the first frame.
    void OnFrame() override { node.SetLocalEuler({0, wheel->Steer, 0}); }
};

// Makes Mount, then Holder, with Knuckle and Wheel side by side under it. The simulated wheel thus
// does not turn with the knuckle that carries the visible tyre.
CustomVP::WheelComponent& AddWheel(Node& root, Vec3 mount) {
    Node& holder = root.AddChild("Mount", mount).AddChild("Holder");
    Node& knuckle = holder.AddChild("Knuckle");
    auto& wheel = holder.AddChild("Wheel").Add<CustomVP::WheelComponent>();
    wheel.wheelRadius = kWheelRadius;
    wheel.wheelMass = 60;
    wheel.sweepType = CustomVP::WheelSweepType::SPHERE;
    wheel.SetSuspensionLength(0.3f);
    wheel.spring = 20000;
    wheel.damper = 2000;
    wheel.VisualWheel = knuckle.AddChild("Tyre");
    knuckle.Add<SteeringKnuckle>().wheel = wheel;
    AddMesh(*wheel.VisualWheel, Assets::Cached<Mesh>("Proving/MuleWheel", WheelMesh));
    return wheel;
}

void BuildMule(Node& root) {
    root.Add<Rigidbody>().mass = 1500;
    root.Add<EngineController>();
    AddMesh(root, Assets::Cached<Mesh>("Proving/MuleBody", BodyMesh));

    auto& car = root.Add<CustomVP::CarController>();
    // One assignment sets all three: the truck is active at once and drives both axles.
    car.vehicleIsActive = car.FWD = car.RWD = true;
    car.BaseTorque = 150;
    car.BrakeTorque = 1500;
    car.DynoCurve = {{0, 0.5f}, {0.7f, 1}, {1, 0.85f}};
    // Centred 0.5 up and 1.2 high, the box spans -0.1 to 1.1, which leaves the lower part of the
    // wheels below it.
    car.BodyColliders.emplace_back(root.AddChild("Body", {0, 0.5f, 0}).Add<BoxCollider>().Set({1.9f, 1.2f, 4.4f}));
    // The front pair comes first, then the rear: the signs (-1, 1, -1) give the corner (-0.85, 0,
    // -1.45).
    for (const Vec3& corner : {Vec3(-1, 1, 1), {1, 1, 1}, {-1, 1, -1}, {1, 1, -1}})
        car.wheels.push_back({AddWheel(root, kMount * corner)});

    car.DamageWaterline = root.AddChild("Waterline", {0, 0.6f, 1.5f});
    root.Add<VehicleDataManager>().vehicleType = CustomVP::VehicleType::Truck;
    // Front, rear and bed. The first two lie just beyond the bumpers, whose faces are at 2.29 and
    // -2.27, and the third is level with the bed floor.
    AddTowPoints(root.Add<BodyPartsSwitcher>(), {0, -0.04f, 2.3f}, {0, -0.04f, -2.35f}, Vec3(0, 0.66f, -1.45f));
    // The same x and y as the lamps in BodyMesh, but 0.03 further out, so that the light is not
    // buried in the lens.
    AddLights(root, root, {.head = {0.7f, 0.28f, 2.18f}, .tail = {0.78f, 0.42f, -2.18f}});
    AddEffects(root, {{{0.6f, -0.15f, -2.2f}, Euler(0, 160, 0)}});
    AddBlobShadow(car, {1.9f, 4.4f});
}

}  // namespace

void RegisterMule() {
    RegisterTemplate("Proving/Mule", BuildMule);
}
