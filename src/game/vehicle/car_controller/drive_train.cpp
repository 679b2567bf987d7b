// Which wheels are driven and locked together, and with how much power.
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"

namespace CustomVP {
namespace {

bool IsRear(size_t slot) {
    return slot > 1;
}

/// Percent of power: +5 at the ideal setting, down to -15 at 10 away from it.
float TuneBonus(float setting, float ideal) {
    return 5 - 20 * std::min(std::abs(ideal - setting) / 10, 1.0f);
}

/// A stronger engine pulls a longer gear: 9 at a torque of 80, 5 at 360.
float FinalDrive(float tunedTorque) {
    return std::max(9 - 4 * (tunedTorque - 80) / 280, 1.0f);
}

}  // namespace

void CarController::OnValidate() {
    SetDiffLock();
    SetupFrictionValues();
    UpdateMotorPower();
    for (size_t i = 0; i < wheels.size(); ++i) {
        _Wheel& slot = wheels[i];
        slot.power = wheels.size() == 2 ? i == 1 : IsRear(i) ? RWD : FWD;
        if (slot.wc && slot.wc->wheelCollider) slot.wc->wheelCollider->FakeRPM = FakeRPM;
    }
}

void CarController::SetDrive(int TypeID) {
    FWD = TypeID == 1 || TypeID == 2;
    RWD = TypeID == 0 || TypeID == 2;
    OnValidate();
}

void CarController::SetDiffLock(int TypeID) {
    RearDiffLock = TypeID > 0;
    FrontDiffLock = TypeID > 1;
    InteraxleDiffLock = TypeID > 2;
    OnValidate();
}

bool CarController::WheelsStarted() const {
    return std::ranges::all_of(wheels, [](const _Wheel& slot) { return slot.wc && slot.wc->wheelCollider; });
}

void CarController::SetDiffLock() {
    if (!WheelsStarted()) return;
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i].wc->wheelCollider;
        wheel.DiffLock = IsRear(i) ? RearDiffLock : FrontDiffLock;
        wheel.DiffLockRatio = IsRear(i) ? RearDiffLockRatio : FrontDiffLockRatio;
        wheel.InteraxleDifLock = InteraxleDiffLock;
        wheel.InteraxleDiffLockRatio = InteraxleDiffLockRatio;
    }
}

void CarController::SetupCounterWheels() {
    if (wheels.size() < 4 || !WheelsStarted()) return;
    const auto colliderOf = [this](size_t slot) { return wheels.at(slot).wc->wheelCollider; };
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *colliderOf(i);
        wheel.OppositeWheel = colliderOf(i ^ 1);
        if (i >= 4) continue;
        wheel.AnotherAxleWheelL = colliderOf(IsRear(i) ? 0 : 2);
        wheel.AnotherAxleWheelR = colliderOf(IsRear(i) ? 1 : 3);
    }
}

void CarController::SetupFrictionValues() {
    for (size_t i = 0; i < wheels.size(); ++i) {
        if (!wheels[i].wc) continue;
        wheels[i].wc->slipCurves = IsRear(i) ? RearFriction : FrontFriction;
        wheels[i].wc->SpringCurve = IsRear(i) ? rearSpringCurve : frontSpringCurve;
    }
}

void CarController::UpdateMotorPower() {
    const float percent = TuneBonus(FuelRatio, PerfectFuelRatio) + TuneBonus(TimingRatio, PerfectTimingRatio);
    const float boosted = percent * (percent >= 0 ? ModsAdditionalBoost : 1);
    const float health = Lerp(0.5f, 1, CarHealth / 100);
    FinalTorquePercentage = percent;
    LeveledMaxTorque = BaseTorque * health * (1 + boosted / 100);
    LeveledMaxSpeed = BaseMaxSpeed * health * (1 + boosted / 100 * (percent >= 0 ? ModsMaxSpeedBoost : 1));
    if (engine) engine->TopGear = FinalDrive(BaseTorque * (1 + percent / 100));
}

}  // namespace CustomVP
