// From the player's input to each wheel's torque, steering and brake.
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver_input.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/key_steering.h"
#include "game/vehicle/pedals.h"
#include "game/vehicle/player_vehicle.h"

namespace CustomVP {
namespace {

// Turns the player's input into what each wheel is told to do in a frame. DoInput first fills
// xInput and yInput and acts on the drive train buttons; DoCarHandling then derives throttle,
// brake, torque and steering angle for the whole vehicle, and FeedWheel shares them out by the
// role flags of each slot. Throttle, Braking and Steering persist between frames, and the last two
// move towards their targets at a limited rate.
constexpr float kBrakeRate = 50;      // 1/s
constexpr float kSteeringRate = 100;  // Degrees a second.
constexpr float kLeastLockShare = 0.1f;
constexpr float kCockpitWheelResponse = 5;  // 1/s
constexpr float kHandbrakeStrength = 3;

}  // namespace

void CarController::DoInput() {
    if (PlayerVehicle::Car() == this) SetKeySteering();
    xInput = DriverInput::Steering();
    yInput = DriverInput::Pedals();
    for (int type = 0; type <= 3; ++type) {
        if (Input::VirtualButtonPressed("SetDiffLock" + std::to_string(type))) SetDiffLock(type);
    }
    if (Input::VirtualButtonPressed("SetLowGear")) LowGear = true;
    if (Input::VirtualButtonPressed("SetHighGear")) LowGear = false;
    for (int type = 0; type <= 2; ++type) {
        if (Input::VirtualButtonPressed("SetDrive" + std::to_string(type))) SetDrive(type);
    }
    if (Input::VirtualButtonPressed("Repair")) RepairVehicle();
}

void CarController::SetKeySteering() const {
    // Stays empty for tanks and for vehicles of fewer than four wheels, which have no pair of
    // axles to measure between.
    std::optional<float> wheelbase;
    if (!tankController && wheels.size() >= 4) {
        const Vec3 front = (wheels[0].wc->node.Position() + wheels[1].wc->node.Position()) / 2.0f;
        const Vec3 rear = (wheels[2].wc->node.Position() + wheels[3].wc->node.Position()) / 2.0f;
        wheelbase = Distance(front, rear);
    }
    Input::SetKeySteering(KeySteeringFor(wheelbase, Speed / kMphPerMetrePerSecond, SteeringLock()));
}

float CarController::SteeringLock() const {
    const float speedShare = LeveledMaxSpeed > 0 ? Speed / LeveledMaxSpeed : 0;
    // The lock narrows with speed. At half of the top speed with a SteerLimitOnSpeed of 0.8, the
    // blend is 0.6 and the share 0.1 + 0.9 * 0.6 = 0.64, so a maximum of 35 degrees becomes 22.4.
    return maxSteeringAngle * Lerp(kLeastLockShare, 1, 1 - speedShare * SteerLimitOnSpeed);
}

void CarController::SteerTowards(Vec3 pos) {
    const Vec3 local = node.InverseTransformPoint(pos);
    // A point 2 to the right and 10 ahead lies at about 11.3 degrees, which is an input of 0.38
    // for a maximum of 30. DoInput writes xInput too, so whichever runs last decides.
    xInput = Clamp(std::atan2(local.x, local.z) * kRadToDeg / maxSteeringAngle, -1, 1);
}

void CarController::DoCarHandling() {
    ReadPedals();
    // Needs the throttle that ReadPedals has just set, as a zero throttle gives no torque.
    CurrentTorque = DriveTorque();
    currentBrakeTorque = BrakeTorque * Braking;
    TurnSteering();
    for (const _Wheel& slot : wheels) {
        if (!slot.wc->wheelCollider) return;
        // The links between wheels need every collider to exist, so they are made here on first
        // use rather than at the start.
        if (!slot.wc->wheelCollider->OppositeWheel) SetupCounterWheels();
        FeedWheel(slot);
    }
}

void CarController::ReadPedals() {
    const bool manual = transmissionType == TransmissionType::Manual;
    Handbraking = Input::VirtualButton("Ebrake") ? 1 : 0;
    const PedalInput input{.pull = yInput, .speed = Speed, .grounded = Grounded, .manual = manual};
    const Pedals pedals = PedalsFor(input, Time::Delta(), stoppingFor_);
    // ExtremeBraking is a floor that applies at once, without the gradual approach that the pedal
    // gets.
    Braking = std::max(MoveTowards(Braking, pedals.brake, kBrakeRate * Time::Delta()), ExtremeBraking);
    Throttle = manual && engine->ReverseGear ? -pedals.throttle : pedals.throttle;
}

float CarController::DriveTorque() const {
    if (Throttle == 0 || engine->NeutralGear) return 0;
    const float engineTorque = LeveledMaxTorque * DynoCurve.Evaluate(engine->RPM / EngineController::maxRpm);
    const float fadeWithSpeed = Clamp01(1 - std::abs(Speed) / LeveledMaxSpeed);
    // Throttle is left out, since FeedWheel multiplies by it. Four-wheel drive halves the torque
    // for each wheel because both axles receive it: 400 at a ratio of 10 and half of the top speed
    // gives 1000 instead of 2000.
    const float torque = engineTorque * engine->OverallRatio() * fadeWithSpeed * (FWD && RWD ? 0.5f : 1);
    // A top speed of zero at a standstill divides zero by zero, and a NaN must not reach the
    // wheels.
    return std::isnan(torque) ? 0 : torque;
}

void CarController::TurnSteering() {
    Steering = MoveTowards(Steering, SteeringLock() * xInput, kSteeringRate * Time::Delta());
    if (!SteeringWheel || maxSteeringAngle == 0) return;
    // The cockpit wheel turns by the same share as the road wheels: 15 of 30 degrees with a
    // SteeringWheelMaxAngle of 450 gives 225.
    const Quat turned = AngleAxis(-SteeringWheelMaxAngle * Steering / maxSteeringAngle, kForward);
    SteeringWheel->SetLocalRotation(
        Lerp(SteeringWheel->LocalRotation(), turned, kCockpitWheelResponse * Time::Delta()));
}

void CarController::FeedWheel(const _Wheel& slot) const {
    WheelComponent& wheel = *slot.wc;
    // The handbrake takes the drive off, or the driven front wheels would carry the vehicle on through it.
    const float torque = Handbraking > 0 ? 0 : CurrentTorque * Throttle;
    wheel.MotorTorque = slot.power ? torque : 0;
    if (slot.steer) wheel.Steer = Steering;
    // Comes after the steer flag, so a slot with both flags steers inversely.
    if (slot.inverseSteer) wheel.Steer = -Steering * InverseSteerMultiplier;

    // Judged by the vehicle's torque, not the slot's, so undriven wheels get no rolling drag while
    // the others pull.
    const bool coasting = torque == 0 && Braking == 0 && Handbraking == 0 && ExtremeBraking == 0;
    // The stronger brake wins and the two are not added: a full handbrake gives three times
    // BrakeTorque, whatever the pedal does.
    const float braking = slot.handbrake ? std::max(Braking, kHandbrakeStrength * Handbraking) : Braking;
    wheel.BrakeTorque = BrakeTorque * (coasting ? RollingResistance / 2 : braking);
}

}  // namespace CustomVP
