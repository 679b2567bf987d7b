// From the player's input to each wheel's torque, steering and brake.
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver_input.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/player_vehicle.h"

namespace CustomVP {
namespace {

constexpr float kRollingSpeed = 1;    // Above it, pulling back brakes and does not reverse.
constexpr float kBrakeRate = 50;      // 1/s
constexpr float kSteeringRate = 100;  // Degrees a second.
constexpr float kLeastLockShare = 0.1f;
constexpr float kCockpitWheelResponse = 5;  // 1/s
constexpr float kHandbrakeStrength = 3;
// Pulling back to brake stops the vehicle and holds it; only pulled back again, or held that long at a stand, does it
// reverse.
constexpr float kReverseAfterStop = 0.4f;  // Seconds.

// A key is all or nothing, so a held key asks only for the lock of a firm bend at that speed, eased in and sprung back
// as a player's hands would turn a wheel. It first turns the vehicle no faster than a player can follow, and held on,
// winds on to the bend that the tyres hold at that speed, or to full lock at a crawl.
constexpr float kKeyBendGrip = 7;           // m/s² sideways
constexpr float kKeyTurnRate = 35;          // Degrees of heading a second, before winding on.
constexpr float kKeyTurnInSeconds = 0.25f;  // To the key's first lock.
constexpr float kKeyWindOnSeconds = 0.5f;   // From there to the firm bend's.
constexpr float kKeyReturnSeconds = 0.1f;   // From full lock to the middle.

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
    Input::KeySteering keys;
    const float lock = SteeringLock();
    if (!tankController && wheels.size() >= 4 && lock > 0) {
        const Vec3 front = (wheels[0].wc->node.Position() + wheels[1].wc->node.Position()) / 2.0f;
        const Vec3 rear = (wheels[2].wc->node.Position() + wheels[3].wc->node.Position()) / 2.0f;
        const float speed = std::max(std::abs(Speed) / kMphPerMetrePerSecond, 1e-3f);
        const float wheelbase = Distance(front, rear);
        const float gripBend = std::atan(wheelbase * kKeyBendGrip / (speed * speed));
        const float turnBend = std::atan(wheelbase * kKeyTurnRate * kDegToRad / speed);
        keys.windOnReach = Clamp(gripBend * kRadToDeg / lock, 0, 1);
        keys.reach = std::min(Clamp(turnBend * kRadToDeg / lock, 0, 1), keys.windOnReach);
        keys.windOn = (keys.windOnReach - keys.reach) / kKeyWindOnSeconds;
    }
    keys.easeOut = keys.reach / kKeyTurnInSeconds;
    keys.easeBack = 1 / kKeyReturnSeconds;
    Input::SetKeySteering(keys);
}

float CarController::SteeringLock() const {
    const float speedShare = LeveledMaxSpeed > 0 ? Speed / LeveledMaxSpeed : 0;
    return maxSteeringAngle * Lerp(kLeastLockShare, 1, 1 - speedShare * SteerLimitOnSpeed);
}

void CarController::SteerTowards(Vec3 pos) {
    const Vec3 local = node.InverseTransformPoint(pos);
    xInput = Clamp(std::atan2(local.x, local.z) * kRadToDeg / maxSteeringAngle, -1, 1);
}

void CarController::DoCarHandling() {
    ReadPedals();
    CurrentTorque = DriveTorque();
    currentBrakeTorque = BrakeTorque * Braking;
    TurnSteering();
    for (const _Wheel& slot : wheels) {
        if (!slot.wc->wheelCollider) return;
        if (!slot.wc->wheelCollider->OppositeWheel) SetupCounterWheels();
        FeedWheel(slot);
    }
}

void CarController::ReadPedals() {
    const bool manual = transmissionType == TransmissionType::Manual;
    const bool rolling = Speed > kRollingSpeed;
    Handbraking = Input::VirtualButton("Ebrake") ? 1 : 0;
    const bool pulledBack = yInput < 0;
    if (!pulledBack || manual) {
        stoppingFor_.reset();
    } else if (rolling) {
        stoppingFor_ = 0;
    } else if (stoppingFor_) {
        *stoppingFor_ += Time::Delta();
        if (*stoppingFor_ >= kReverseAfterStop) stoppingFor_.reset();
    }
    const bool stopping = stoppingFor_ && !rolling;
    const float brakePedal = rolling || manual || stopping ? Clamp01(-yInput) : 0;
    Braking = std::max(MoveTowards(Braking, brakePedal, kBrakeRate * Time::Delta()), ExtremeBraking);
    const float throttlePedal = (rolling && Grounded) || manual || stopping ? Clamp01(yInput) : yInput;
    Throttle = manual && engine->ReverseGear ? -throttlePedal : throttlePedal;
}

float CarController::DriveTorque() const {
    if (Throttle == 0 || engine->NeutralGear) return 0;
    const float engineTorque = LeveledMaxTorque * DynoCurve.Evaluate(engine->RPM / EngineController::maxRpm);
    const float fadeWithSpeed = Clamp01(1 - std::abs(Speed) / LeveledMaxSpeed);
    const float torque = engineTorque * engine->OverallRatio() * fadeWithSpeed * (FWD && RWD ? 0.5f : 1);
    return std::isnan(torque) ? 0 : torque;
}

void CarController::TurnSteering() {
    Steering = MoveTowards(Steering, SteeringLock() * xInput, kSteeringRate * Time::Delta());
    if (!SteeringWheel || maxSteeringAngle == 0) return;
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
    if (slot.inverseSteer) wheel.Steer = -Steering * InverseSteerMultiplier;

    const bool coasting = torque == 0 && Braking == 0 && Handbraking == 0 && ExtremeBraking == 0;
    const float braking = slot.handbrake ? std::max(Braking, kHandbrakeStrength * Handbraking) : Braking;
    wheel.BrakeTorque = BrakeTorque * (coasting ? RollingResistance / 2 : braking);
}

}  // namespace CustomVP
