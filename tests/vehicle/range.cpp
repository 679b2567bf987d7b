/*
 * Builds the ground and the vehicles that driving tests share, and works the controls for them.
 * The constructor registers two vehicles assembled in code and lays a flat field, so a test can
 * spawn straight away. Spawn replaces the current car, and Cruise and Tap then drive it through
 * virtual inputs while stepping the player's frames. A test that wants other ground calls Shape
 * before Spawn, since Shape replaces the field without moving the car.
 */
#include "range.h"

#include "game/vehicle/motorcycle_assistant.h"
#include "game/vehicle/tank_controller.h"

namespace {

using CustomVP::CarController;

// The body box is raised so that its underside lies 0.1 below the root whatever its height: a
// height of 1.2 puts the centre at 0.5.
CarController& AddChassis(Node& root, float mass, Vec3 size) {
    root.Add<Rigidbody>().mass = mass;
    root.Add<EngineController>();
    auto& car = root.Add<CarController>();
    car.vehicleIsActive = car.FWD = car.RWD = true;
    car.BodyColliders.emplace_back(root.AddChild("Body", kUp * (size.y / 2 - 0.1f)).Add<BoxCollider>().Set(size));
    return car;
}

// Even wheels go on the left and odd ones on the right, in rows from back to front. Wheel 7 is on
// the right in row 3, at z = 0.65. The 2 taken from the row centres five rows, so it must change
// along with kWheelsASide.
void BuildTracked(Node& root) {
    constexpr int kWheelsASide = 5;
    CarController& car = AddChassis(root, 2500, {2, 1.2f, 3.8f});
    car.BaseTorque = 700;
    car.BaseMaxSpeed = 30;
    car.PreventFromSideSliding = false;
    auto& tank = root.Add<TankController>();
    tank.maxSteerTorque = 900;
    tank.centerOfMass = root.AddChild("Centre", kDown * 0.2f);
    for (int i = 0; i < 2 * kWheelsASide; ++i) {
        const Vec3 mount{i % 2 ? 1 : -1, 0, 0.65f * float(i / 2 - 2)};
        auto& wheel = root.AddChild("RoadWheel", mount).Add<TankWheelCollider>();
        wheel.wheelRadius = 0.35f;
        wheel.wheelMass = 50;
        wheel.suspensionLength = 0.35f;
        wheel.suspensionSpring = 19000;
        wheel.suspensionDamper = 1400;
        wheel.constantDownforce = 2450;
        wheel.currentSideFrictionCoef = 0.6f;
        (i % 2 ? tank.rightWheels : tank.leftWheels).emplace_back(wheel);
    }
}

void BuildBike(Node& root) {
    CarController& car = AddChassis(root, 250, {0.5f, 0.9f, 1.7f});
    car.BaseTorque = 60;
    car.BrakeTorque = 400;
    car.maxSteeringAngle = 10;
    car.PreventFromSideSliding = false;
    car.monsterTruckCOM = root.AddChild("Centre", kDown * 0.6f);
    root.Require<Rigidbody>().SetInertia({120, 120, 400});
    // The front wheel is made first, because the assistant below takes wheels[0] as the front and
    // wheels[1] as the rear.
    for (const float z : {0.72f, -0.72f}) {
        auto& wheel =
            root.AddChild("Mount", kForward * z).AddChild("Holder").AddChild("Wheel").Add<CustomVP::WheelComponent>();
        wheel.wheelRadius = 0.35f;
        wheel.wheelMass = 40;
        wheel.sweepType = CustomVP::WheelSweepType::SPHERE;
        wheel.spring = 6600;
        wheel.damper = 700;
        car.wheels.push_back({wheel});
    }
    auto& assistant = root.Add<MotorcycleAssistant>();
    assistant.FrontWC = car.wheels[0].wc;
    assistant.RearWC = car.wheels[1].wc;
    assistant.BikeBody = root.AddChild("BikeBody");
}

}  // namespace

Range::Range() {
    RegisterTemplate("Proving/Tracked", BuildTracked);
    RegisterTemplate("Proving/Bike", BuildBike);
    Shape(4000, [](Vec2) { return 0.0f; });
}

void Range::Shape(float width, const std::function<float(Vec2)>& heightAt) {
    constexpr float kDepth = 64;
    if (ground) ground->node.DestroyNow();
    const auto data = std::make_shared<Heightfield>(257, Vec3(width, 2 * kDepth, width));
    Grid<float> heights = data->Heights();
    ForEachCell(heights.Area(), [&](int x, int z) {
        heights(x, z) = 0.5f + heightAt(Vec2(x, z) * data->CellSize() - width / 2) / (2 * kDepth);
    });
    data->SetHeights({0, 0}, heights);
    Node& field = Node::Create("Field");
    field.SetPosition({-width / 2, -kDepth, -width / 2});
    ground = field.Add<Terrain>();
    ground->data = data;
    field.Add<TerrainCollider>().Set(data);
}

// Call it after Shape, as the manager is given the field that stands at that moment.
SurfaceManager& Range::IdleSurfaces() {
    return Node::Create("Surfaces").Add<SurfaceManager>([this](SurfaceManager& surfaces) {
        surfaces.BaseTerrain = ground;
        surfaces.SetEnabled(false);
    });
}

// The old car goes first, so that two never share the spot. Notices from earlier cars stay in the
// list.
void Range::Spawn(const std::string& path, const Pose& pose) {
    if (car) car->node.DestroyNow();
    car = Instantiate(path, pose).Require<CarController>();
    car->notified.Add([this](const std::string& text) { notices.push_back(text); });
    PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, &car->node);
    player.Wait(4);
}

void Range::Tap(const std::string& button) {
    for (const bool held : {true, false}) {
        Input::SetVirtualButton(button, held);
        player.Frames(2);
    }
}

// The pull is 0.1 at the wanted speed, full from 1.8 mph below it and zero from 0.2 above: for 15
// mph, a car at 14 gets 0.6. It never brakes, so a car that is too fast just coasts. It overwrites
// the Vertical axis every frame and leaves it at zero.
void Range::Cruise(float speed, float seconds, const std::function<void()>& eachFrame) {
    for (int frame = 0; frame < RoundToInt(60 * seconds); ++frame) {
        Input::SetVirtualAxis("Vertical", Clamp01((speed - car->Speed) / 2 + 0.1f));
        player.Frames(1);
        if (eachFrame) eachFrame();
    }
    Input::SetVirtualAxis("Vertical", 0);
}
