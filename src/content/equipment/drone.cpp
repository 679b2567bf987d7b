/*
 * Makes the camera drone and registers it as a template, so that it is built only when asked for
 * by name. `BuildDrone` puts the physics, the hum and the controller on the root, and hangs the
 * body and four rotors on an anchor node below it. `Tune` then fills in the flight numbers from a
 * settings file. The meshes and the sound are cached by name, so several drones share them. The
 * motor position and rotor radius are shared by the body and the rotors, which keeps the blades
 * inside their guards.
 */
#include "content/equipment/equipment.h"
#include "content/equipment/looks.h"
#include "engine/audio/synth.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/storage/yaml.h"
#include "game/foundation/layers.h"
#include "game/vehicle/drone_controller.h"

namespace {

using namespace shapes;
using namespace gear;

constexpr Look kShell{Color::Hex(0xeceae4), 0.8f};
constexpr Look kLens{Color::Hex(0x0c1622), 1};
constexpr Look kGreenLamp{Color::Hex(0x3cff7a), 1, 0, 0.8f};
// The front right motor. The other three are found by flipping the signs of x and z.
constexpr Vec3 kMotor{0.34f, 0.04f, 0.32f};
constexpr float kRotorRadius = 0.21f;

/// A flattened ring across the drone.
Path Section(float z, float halfWidth, float halfHeight, float y) {
    // Each ring has the same number of points and starts on the right, so neighbouring rings match
    // point for point when lofted. Point 3 is at 90 degrees, the top of the ring.
    constexpr int kPoints = 12;
    Path ring;
    for (int i = 0; i < kPoints; ++i) {
        const float angle = 2 * kPi * float(i) / kPoints;
        ring.emplace_back(halfWidth * std::cos(angle), y + halfHeight * std::sin(angle), z);
    }
    return ring;
}

Mesh BodyMesh() {
    Builder model;
    model
        .Add(Loft({Section(0.27f, 0.04f, 0.02f, -0.015f), Section(0.2f, 0.1f, 0.05f, -0.005f),
                   Section(0.05f, 0.14f, 0.078f, 0), Section(-0.14f, 0.125f, 0.07f, 0),
                   Section(-0.24f, 0.07f, 0.04f, 0)}),
             kShell)
        .Add(Box({0.11f, 0.04f, 0.24f}, 0.016f), kAmber, {0, 0.065f, -0.04f})
        .Add(Box({0.1f, 0.05f, 0.03f}, 0.01f), kFrame, {0, 0, -0.24f})
        .Add(Sphere(0.06f), kFrame, {0, -0.1f, 0.15f})
        .Add(Rod({0, -0.1f, 0.17f}, {0, -0.105f, 0.22f}, 0.038f, 12), kSteel)
        .Add(Sphere(0.031f), kLens, {0, -0.105f, 0.212f})
        .AddPair(
            Tube(Rounded(
                     {{0.08f, -0.04f, 0.1f}, {0.17f, -0.21f, 0.15f}, {0.17f, -0.21f, -0.17f}, {0.08f, -0.04f, -0.12f}},
                     0.05f),
                 0.011f, 6),
            kFrame);
    // Pairs of radius and height, turned around the motor's axis. The inner wall is at 0.222,
    // which leaves the blades 0.012 of room, and the first point is repeated to close the outline.
    const Outline guard{{kRotorRadius + 0.012f, 0.02f},
                        {kRotorRadius + 0.028f, 0.035f},
                        {kRotorRadius + 0.012f, 0.06f},
                        {kRotorRadius + 0.012f, 0.02f}};
    // Each pass makes one end of the drone, and `AddPair` adds the mirrored side, so two passes
    // give four arms. Green lamps mark the front and red ones the back.
    for (const float end : {1.0f, -1.0f}) {
        const Vec3 motor = kMotor * Vec3(1, 1, end);
        // Points level from the middle of the drone out through the motor. Its length of 0.225 and
        // rise of 0.03 make it end within the guard's wall, which spans 0.222 to 0.238.
        const Vec3 spoke = Normalized(Flat(motor)) * (kRotorRadius + 0.015f) + kUp * 0.03f;
        model
            .AddPair(
                Tube({{0.06f, 0, 0.08f * end}, motor - kUp * 0.02f}, [](float t) { return Lerp(0.04f, 0.022f, t); }),
                kShell)
            .AddPair(Cylinder(0.04f, 0.075f, 10), kFrame, motor)
            .AddPair(Sphere(0.026f, 8), end > 0 ? kGreenLamp : kRedLamp, motor - kUp * 0.045f)
            .AddPair(Lathe(guard, 20), end > 0 ? kAmber : kFrame, motor);
        for (const float turn : {-60.0f, 60.0f})
            model.AddPair(Rod(motor - kUp * 0.01f, motor + Euler(0, turn, 0) * spoke, 0.007f, 4), kFrame);
    }
    return model.Build();
}

// One flat blade is used three times, 120 degrees apart. A tilt of 90 degrees would lay it level,
// so 75 leaves it a pitch of 15.
Mesh RotorMesh() {
    const Mesh blade = Extrude(
        {{0, -0.008f}, {0.07f, -0.024f}, {kRotorRadius, -0.006f}, {kRotorRadius, 0.006f}, {0.07f, 0.02f}, {0, 0.008f}},
        0.005f);
    Builder rotor;
    for (const float turn : {0.0f, 120.0f, 240.0f}) rotor.Add(blade, kFrame, {}, Euler(75, turn, 0));
    return rotor.Add(Sphere(0.02f, 8), kSteel).Build();
}

/// Four motors, a little out of tune with each other. Whole numbers of hertz close the loop.
AudioClip Hum() {
    synth::Sound motors;
    for (const float hertz : {176.0f, 179.0f, 185.0f, 190.0f}) motors.Mix(synth::Tone(hertz, 1, synth::Wave::Saw));
    motors.Mix(synth::Noise(1), 0, 0.9f);
    // Filters carry over what came before, so running them on the bare second could leave a click
    // at the seam. `Periodic` treats the sound as a repeating one.
    return motors.Periodic([](const synth::Sound& sound) { return sound.LowPass(1100).HighPass(150); }).Clip(0.35f);
}

// Writes straight into the two components, so both must exist before it is called. A new setting
// needs its key in the file as well as a line here.
void Tune(DroneController& drone, Rigidbody& body) {
    const Yaml yaml = Yaml::Load("garage/drone.yaml");
    yaml.Required("mass", body.mass);
    yaml.Required("drag", body.drag);
    yaml.Required("fly force", drone.flyForce);
    yaml.Required("height force", drone.heightForce);
    yaml.Required("steer speed", drone.steerSpeed);
    yaml.Required("lean speed", drone.leanSpeed);
    yaml.Required("lean angle", drone.maxLeanAngle);
    yaml.Required("height deviation", drone.maxHeightDeviation);
    yaml["hover"].Required("distance", drone.randomPosPower);
    yaml["hover"].Required("rate", drone.randomPosRate);
    yaml["hover"].Required("angle", drone.randomRotAngle);
}

void BuildDrone(Node& root) {
    root.SetLayer(kVehicleLayer);
    auto& body = root.Add<Rigidbody>();
    // With gravity off nothing pulls the drone down, and with rotation frozen a knock can push it
    // but not spin it.
    body.useGravity = false;
    body.freezeRotation = true;
    root.Add<SphereCollider>().Set(0.55f).material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0});

    auto& hum = root.Add<AudioSource>();
    hum.clip = Assets::Cached<AudioClip>("Drones/Hum", Hum);
    hum.loop = hum.playOnAwake = true;
    hum.spatialBlend = 1;
    hum.minDistance = 3;
    hum.maxDistance = 50;

    auto& drone = root.Add<DroneController>();
    Tune(drone, body);
    drone.cameraPos = root.AddChild("CameraPos", {0, -0.12f, 0.6f});
    drone.anchor = root.AddChild("Anchor");
    AddMesh(*drone.anchor, Assets::Cached<Mesh>("Drones/Body", BodyMesh));
    // The rotors are listed front left, front right, rear left, rear right. Each sits 0.05 above
    // its motor's centre, between the guard's lower and upper edges at 0.02 and 0.06.
    for (const Vec3& corner : {Vec3(-1, 1, 1), {1, 1, 1}, {-1, 1, -1}, {1, 1, -1}}) {
        // Gives the rotors different starting angles, -15, 55, -55 and 15 degrees in that order,
        // so they don't look like copies.
        const Quat turn = Euler(0, 35 * corner.x + 20 * corner.z, 0);
        Node& rotor = drone.anchor->AddChild("Rotor", kMotor * corner + kUp * 0.05f, turn);
        AddMesh(rotor, Assets::Cached<Mesh>("Drones/Rotor", RotorMesh));
        drone.rotors.emplace_back(rotor);
    }
}

}  // namespace

void RegisterDrone() {
    RegisterTemplate("Drones/Drone0", BuildDrone);
}
