/*
 * Turns the player's axes, or the pull towards a followed object, into one force on the drone's
 * body and a lean of its model. Each frame gathers the input, smooths it into the three tilts and
 * stores a force, which the physics step then applies while it turns the body to `wantedY`. A copy
 * of another player's drone takes neither input nor force, and leans by the last tilt it was sent.
 * The hum and the model's pose run for both.
 */
#include "game/vehicle/drone_controller.h"

#include "engine/audio/audio.h"
#include "engine/heightfield/terrain.h"
#include "engine/input/input.h"
#include "engine/math/noise.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/driver_input.h"
#include "game/vehicle/surface_lookup.h"

namespace {

constexpr float kRotorSpeed = 2000;      // Degrees a second.
constexpr float kHumResponse = 5;        // 1/s
constexpr float kFollowHeightSlack = 3;  // Metres off the height to follow at, before it corrects.
constexpr float kFollowHeightRamp = 2;   // Metres more, until it does so in full.
constexpr float kFollowDistanceRamp = 20;

}  // namespace

TemplatePtr DroneController::TemplateOf(int id) {
    return Assets::Load<Template>("Drones/Drone" + std::to_string(id));
}

void DroneController::OnCreate() {
    engineSound = node.Get<AudioSource>();
    if (engineSound) engineSound->volume = 0;
}

void DroneController::OnStart() {
    const SurfaceLookup* surfaces = SurfaceLookup::Current;
    if (!surfaces) return;
    // A height of 0 keeps the ceiling at infinity, and without a base terrain the flight area
    // stays unbounded too.
    if (surfaces->maxDroneHeight != 0) maxHeight = surfaces->maxDroneHeight;
    if (const Terrain* ground = surfaces->BaseTerrain) {
        areaMin = XZ(ground->node.Position());
        areaMax = areaMin + XZ(ground->data->Size());
    }
}

void DroneController::StartFollowingObject(Node& object) {
    followedObject = object;
    followingObject = true;
}

void DroneController::StopFollowingObject() {
    followedObject = nullptr;
    followingObject = false;
}

void DroneController::SetInactive() {
    active = false;
    for (const Ref<Collider>& collider : node.GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

void DroneController::MakeMultiplayer(Component& tView) {
    myTview = tView;
    multiplayerDrone = true;
}

void DroneController::OnFrame() {
    // The flag outlasts the reference, which is how a followed object that has gone is noticed.
    // Clearing the flag means the HUD is told once.
    if (followingObject && !followedObject) {
        StopFollowingObject();
        if (CarUIControl::Instance) CarUIControl::Instance->StopFollowingVehicle();
    }
    if (multiplayerDrone) {
        if (!myTview) node.Destroy();
        CalculateTilt(lastMpTilt);
        Hum(std::abs(sideTilt) + std::abs(forwardTilt));
    } else {
        Fly();
    }
    PoseModel();
}

void DroneController::Fly() {
    // The order matters: the player's input is written afresh and the pull is added to it, so the
    // other way round the pull would be lost.
    if (active) DoInput();
    if (followingObject) DoFollowInput();
    CalculateTilt(input);
    forceToAdd = GetForce();
    Hum(InverseLerp(0, flyForce, Length(forceToAdd)));
}

void DroneController::DoInput() {
    input = {DriverInput::Steering(), Input::VirtualAxis("DroneHeight"), DriverInput::Pedals()};
    // A held key replaces the on-screen height axis instead of adding to it, and with both held,
    // up wins.
    if (Input::DrivingKey(KeyCode::LeftShift) || Input::DrivingKey(KeyCode::PadLeftShoulder)) input.y = -1;
    if (Input::DrivingKey(KeyCode::Space) || Input::DrivingKey(KeyCode::PadRightShoulder)) input.y = 1;
    if (node.Position().y > maxHeight) input.y = Clamp(input.y, -1, 0);
}

void DroneController::DoFollowInput() {
    const Vec3 offset = followedObject->Position() - node.Position();
    // With a follow height of 10 and the drone 6 m above the object, `climb` is 4, which is 1 m
    // past the slack and so adds half of full climb.
    const float climb = offset.y + followHeight;
    input.y += Sign(climb) * Clamp01((std::abs(climb) - kFollowHeightSlack) / kFollowHeightRamp);

    // Nothing within the follow distance, so the player's own input decides there. With a distance
    // of 30, being 40 m away gives a pull of 0.5.
    const float pull = Clamp01((Length(Flat(offset)) - followDistance) / kFollowDistanceRamp);
    const Vec3 direction = Normalized(node.InverseTransformDirection(Flat(offset)));
    input.x = Clamp(input.x + pull * direction.x, -1, 1);
    input.z = Clamp(input.z + pull * direction.z, -1, 1);
}

void DroneController::CalculateTilt(Vec3 wanted) {
    const float share = leanSpeed * Time::Delta();
    sideTilt = Lerp(sideTilt, wanted.x, share);
    forwardTilt = Lerp(forwardTilt, wanted.z, share);
    heightTilt = Lerp(heightTilt, wanted.y, share / 2);
}

Vec3 DroneController::GetForce() const {
    // Climb and travel share one cap, so climbing at full tilt leaves less force for travel. The
    // height part uses the smoothed tilt, the rest the raw input.
    const Vec3 steering = ClampLength(Flat(input) * flyForce + kUp * (heightTilt * heightForce), flyForce);
    const Vec2 place = XZ(node.Position());
    // Each axis gives 0 inside the area and 1 or -1 towards it outside: with an edge at x = 500, a
    // drone at 510 is pushed by -`flyForce` in x. This push is in world axes and is added after
    // the cap, so steering cannot use it up.
    const Vec2 backInside = glm::sign(glm::clamp(place, areaMin, areaMax) - place);
    return node.TransformDirection(steering) + AtHeight(backInside * flyForce, 0);
}

void DroneController::OnPhysicsStep() {
    if (multiplayerDrone) return;
    rb().AddForce(forceToAdd);
    // The target has no pitch or roll, so the body is drawn level. The lean is put on `anchor`
    // alone and does not tilt the force.
    node.SetRotation(Lerp(node.Rotation(), Euler(0, wantedY, 0), steerSpeed * Time::kStep));
}

void DroneController::Hum(float effort) const {
    if (!engineSound) return;
    const float share = kHumResponse * Time::Delta();
    engineSound->pitch = Lerp(engineSound->pitch, Lerp(1, 1.5f, effort), share);
    engineSound->volume = active ? Lerp(engineSound->volume, Lerp(0.3f, 1, effort), share) : 0;
}

void DroneController::PoseModel() const {
    for (const Ref<Node>& rotor : rotors) rotor->RotateLocal(AngleAxis(kRotorSpeed * Time::Delta(), kUp));
    const float phase = Time::Now() * randomPosRate;
    // Two distant rows of the noise, so that the sideways and upward wander do not move together.
    const Vec2 wander{Noise(Vec2(phase, 0.5f)), Noise(Vec2(phase, 100.5f))};
    anchor->SetLocalPosition(Vec3(wander * randomPosPower, 0) + kUp * (heightTilt * maxHeightDeviation));
    anchor->SetLocalEuler({forwardTilt * maxLeanAngle, 0, wander.x * randomRotAngle - sideTilt * maxLeanAngle});
}
