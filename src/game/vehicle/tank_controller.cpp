/*
 * Turns the car controller's steering and pedal into motor and brake torque for the wheels of both
 * tracks. Each frame smooths gas and brake first, because the track torques are then built from
 * them. While the vehicle is inactive or a drone is flown, the input counts as zero, so the pedals
 * ease back instead of sticking.
 */
#include "game/vehicle/tank_controller.h"

#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

namespace {

constexpr float kPedalRate = 2;         // 1/s
constexpr float kStandingSpeed = 0.1f;  // mph, as are the next three.
constexpr float kFullDragSpeed = 0.8f;
constexpr float kLeastBrakingSpeed = 1;
constexpr float kTurnaroundSpeed = 3;  // Above it, no gas against the way it rolls.
constexpr float kInnerTrackShare = 1.5f;

}  // namespace

TankController::Track TankController::borderWheelColliders() const {
    if (leftWheels.empty() || rightWheels.empty()) return {};
    // The tracks run from rear to front, so `back()` is the front wheel.
    return {leftWheels.back(), rightWheels.back(), leftWheels.front(), rightWheels.front()};
}

TankController::Track TankController::allWheelColliders() const {
    Track all = leftWheels;
    all.insert(all.end(), rightWheels.begin(), rightWheels.end());
    return all;
}

void TankController::OnStart() {
    cc = node.Get<CustomVP::CarController>();
    Rigidbody* body = node.Get<Rigidbody>();
    if (body && centerOfMass) body->SetCenterOfMass(centerOfMass->LocalPosition());
}

void TankController::OnFrame() {
    if (!cc) return;
    const bool controlled = cc->vehicleIsActive && !PlayerVehicle::FlyingDrone();
    const float steer = controlled ? cc->xInput : 0;
    ReadPedals(steer, controlled ? cc->yInput : 0);

    const float speedShare = cc->LeveledMaxSpeed > 0 ? std::abs(cc->Speed) / cc->LeveledMaxSpeed : 0;
    const float drive = cc->LeveledMaxTorque * torqueCurve.Evaluate(speedShare) * gasInput;
    // The track that is turned against the way it rolls gets the larger share.
    const float push = maxSteerTorque * (cc->Speed < 0 ? kInnerTrackShare : 1);
    const float pull = maxSteerTorque * (cc->Speed < 0 ? 1 : kInnerTrackShare);
    // With steering at 0.5 and a steer torque of 100, rolling forwards adds 50 on the left and
    // takes 75 off on the right. Rolling backwards, it is 75 and 50.
    DriveTrack(leftWheels, drive + Clamp01(steer) * push - Clamp01(-steer) * pull);
    DriveTrack(rightWheels, drive + Clamp01(-steer) * push - Clamp01(steer) * pull);
}

void TankController::ReadPedals(float steer, float pedal) {
    const float speed = std::abs(cc->Speed);
    const float step = kPedalRate * Time::Delta();

    const float against = speed > kStandingSpeed ? Clamp01(-Sign(cc->Speed) * pedal) : 0;
    // Falls below 0 when gas and steering together exceed 1; the clamp below then leaves no drag.
    const float idle = (1 - std::abs(gasInput) - std::abs(steer)) * cc->RollingResistance;
    // Pulling fully back at 1.5 mph forwards brakes by half, and from 2 mph in full.
    const float brake = against * Clamp01(speed - kLeastBrakingSpeed) +
                        Clamp01(idle * InverseLerp(kStandingSpeed, kFullDragSpeed, speed));
    brakeInput = MoveTowards(brakeInput, brake, step);

    // Rolling back at 2.5 mph allows half the forward gas, and from 3 mph none. Rolling forwards,
    // reverse gas is cut at once above 3 mph.
    const float most = cc->Speed < 0 ? Clamp01(kTurnaroundSpeed - speed) : 1;
    const float least = cc->Speed > kTurnaroundSpeed ? 0 : -1;
    gasInput = MoveTowards(gasInput, Clamp(pedal, least, most), step);
}

void TankController::DriveTrack(const Track& track, float torque) const {
    const auto grounded = std::ranges::count_if(track, [](const auto& wheel) { return wheel->grounded; });
    for (const Ref<TankWheelCollider>& wheel : track) {
        wheel->currentMotorTorque = torque;
        wheel->currentBrakeTorque = cc->BrakeTorque * brakeInput;
        // Grounded wheels take over the share of those in the air: with 4 of 6 down, each gets
        // 1.5. With none down, the old factor stays, which avoids dividing by zero.
        if (grounded > 0) wheel->forwardTorqueMult = float(track.size()) / float(grounded);
    }
}
