#include "game/vehicle/engine_controller.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"

namespace {

constexpr float gearDownRpm = 3000;
constexpr float underThrottleGearDownRpm = 3500;
constexpr float gearUpRpm = 5500;
constexpr float throttleRpmBoost = 500;
constexpr float kFreeRevBoost = 5200;
constexpr float kDynoFullThrottleRpm = 1000;
constexpr float kSpinLimit = 275;
constexpr float kThrottleRate = 10;       // 1/s
constexpr float kLeastTimeInGear = 0.5f;  // s

}  // namespace

void EngineController::OnCreate() {
    carController = node.Get<CustomVP::CarController>();
    lastPos = node.Position();
    if (ThrottleValve.t) ThrottleValveDefaultRotation = ThrottleValve.t->LocalEuler();
}

void EngineController::OnFrame() {
    CalculateSpeed();
    SimulateEngine();
    DoGearShifting();
    RotatePulleys();
}

int EngineController::MaxGear() const {
    return carController ? carController->MaxGear : 5;
}

float EngineController::OverallRatio() const {
    if (!carController) return GearsManager::DefaultGears().at(Gear) * TopGear;
    return carController->GearRatios.at(Gear) * TopGear * (carController->LowGear ? carController->LowGearRatio : 1);
}

void EngineController::CalculateSpeed() {
    constexpr float kMphFromMotion = 2.33f;
    constexpr float kSpeedRate = 20;  // mph a second
    if (carController) {
        Speed = std::abs(carController->Speed);
    } else if (Time::Delta() > 0) {
        const Vec3 moved = ProjectOnPlane(node.Position() - std::exchange(lastPos, node.Position()), node.Up());
        Speed = MoveTowards(Speed, Length(moved) / Time::Delta() * kMphFromMotion, kSpeedRate * Time::Delta());
    }
}

void EngineController::SimulateEngine() {
    throttle = FakeRPMTarget > kDynoFullThrottleRpm ? 1 : carController ? std::abs(carController->Throttle) : 0;
    smoothThrottle = MoveTowards(smoothThrottle, throttle, kThrottleRate * Time::Delta());
    const float natural = carController ? FollowWheels() : minRpm + Speed * 5 * OverallRatio();
    const float target = FakeRPMTarget > 0 ? FakeRPMTarget : natural;
    const float framesToSettle = NeutralGear ? 40 : RPM >= target ? 5 : 25;
    RPM = SmoothDamp(RPM, target, revvingSpeed, framesToSettle * Time::Delta(), Time::Delta());
}

/// Limits the wheels to what the gear allows, notes their slip, and returns the engine speed they ask for.
float EngineController::FollowWheels() {
    const CustomVP::CarController& car = *carController;
    if (!car.vehicleIsActive) throttle = car.yInput;
    const float boost = !car.vehicleIsActive || NeutralGear ? kFreeRevBoost : throttleRpmBoost;

    float sum = 0;
    int driven = 0;
    for (const CustomVP::_Wheel& slot : car.wheels) {
        if (!slot.wc->wheelCollider) continue;
        slot.wc->wheelCollider->rpmLimit = kSpinLimit / slot.wc->wheelRadius / OverallRatio();
        if (!slot.power) continue;
        sum += slot.wc->rpm * slot.wc->wheelRadius;
        ++driven;
    }
    const float tread = driven > 0 ? std::abs(sum) / float(driven) : 0;
    const auto slipsBeyond = [&](float ratio) { return car.Grounded && tread / 2.5f > ratio * Speed; };
    Skidding = slipsBeyond(2) && car.wheels.size() != 2;
    SkiddingReallyMuch = slipsBeyond(4);
    return Clamp(minRpm + 2 * tread * OverallRatio() + boost * throttle, minRpm, maxRpm);
}

void EngineController::DoGearShifting() {
    if (FakeRPMTarget > 0) return;
    const int before = Gear;
    if (carController && carController->transmissionType == CustomVP::TransmissionType::Manual) {
        if (Input::VirtualButtonPressed("ShiftUp") && Gear + 1 < MaxGear()) ShiftGear(true);
        if (Input::VirtualButtonPressed("ShiftDown")) ShiftGear(false);
    } else {
        ShiftAutomatically();
    }
    TimeSinceGearSwitching = Gear == before ? TimeSinceGearSwitching + Time::Delta() : 0;
}

void EngineController::ShiftAutomatically() {
    const bool gripping = !Skidding && (!carController || carController->Grounded);
    if (RPM > gearUpRpm && gripping && TimeSinceGearSwitching > kLeastTimeInGear && Gear + 1 < MaxGear())
        ShiftGear(true);
    const bool labouring = RPM < (throttle > 0.5f ? underThrottleGearDownRpm : gearDownRpm);
    if (Gear > 0 && (labouring || SkiddingReallyMuch)) ShiftGear(false);
    if (Gear > 0 && carController && (carController->LowGear || MovingBack())) ShiftGear(false);
}

void EngineController::ShiftGear(bool Up) {
    if (ReverseGear) {
        NeutralGear = Up;
        ReverseGear = !Up;
    } else if (NeutralGear) {
        NeutralGear = false;
        ReverseGear = !Up;
    } else if (Up || Gear > 0) {
        Gear += Up ? 1 : -1;
    } else {
        NeutralGear = true;
    }
}

bool EngineController::MovingBack() const {
    return carController &&
           std::ranges::none_of(carController->wheels, [](const CustomVP::_Wheel& slot) { return slot.wc->rpm > 0; });
}

void EngineController::RotatePulleys() {
    for (const Pulley& pulley : pulleys) pulley.t->RotateLocal(Euler(pulley.Rotation * (1 + smoothThrottle)));
    if (ThrottleValve.t)
        ThrottleValve.t->SetLocalEuler(ThrottleValveDefaultRotation + ThrottleValve.Rotation * Clamp01(smoothThrottle));
}
