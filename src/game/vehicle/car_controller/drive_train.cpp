// Which wheels are driven and locked together, and how they grip.
#include "game/garage/power_parts.h"
#include "game/vehicle/car_controller.h"

namespace CustomVP {

// Pushes the drive, differential lock and tyre settings from the vehicle down to its wheels. The
// vehicle's fields are the master copy: SetDrive and SetDiffLock change them and then call this to
// hand them on. It can be called before the wheels have their colliders, as the lock settings are
// then skipped, so it must run again once they exist. A two-wheeler drives its rear wheel whatever
// FWD and RWD say. Grip is refreshed separately, as the ground changes.
void CarController::OnValidate() {
    SetDiffLock();
    SetupFrictionValues();
    UpdateMotorPower();
    const bool bike = wheels.size() == 2;
    for (size_t i = 0; i < wheels.size(); ++i) wheels[i].power = bike ? IsRear(i) : IsRear(i) ? RWD : FWD;
    for (const WheelView& wheel : AllWheels()) {
        if (wheel.Cast()) wheel.Cast()->FakeRPM = FakeRPM;
    }
}

void CarController::SetDrive(int TypeID) {
    // Type 0 drives the rear, 1 the front and 2 both.
    FWD = TypeID == 1 || TypeID == 2;
    RWD = TypeID == 0 || TypeID == 2;
    OnValidate();
}

void CarController::SetDiffLock(int TypeID) {
    // Each type adds a lock to those of the one below: 0 has none, 1 the rear, 2 the front as well
    // and 3 the one between the axles too.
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
        // Flipping the lowest bit pairs 0 with 1, 2 with 3 and 4 with 5, so the slots must come in
        // left and right pairs. With an odd count, the last slot's partner is out of range and
        // at() throws.
        wheel.OppositeWheel = colliderOf(i ^ 1);
        // Wheels beyond the first two axles get an opposite wheel but no other axle.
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

void CarController::UpdateFriction(const std::function<float(int slot, int tyre)>& groundFriction) {
    // The bonus is a percentage: 10 gives a factor of 1.1 on whatever the ground returns for the
    // tyre fitted to that axle.
    const float grip = 1 + PartBonus(PowerPartType::Grip, GripStage) / 100;
    for (size_t i = 0; i < wheels.size(); ++i) {
        const int tyre = IsRear(i) ? RearInstalledTiresID : FrontInstalledTiresID;
        wheels[i].wc->surfaceFrictionCoefficient = grip * groundFriction(static_cast<int>(i), tyre);
        wheels[i].wc->UpdateFriction();
    }
}

void CarController::SetZeroFriction() {
    SetFrictionCoefficients(0);
}

void CarController::SetDefaultFriction() {
    SetFrictionCoefficients(1);
}

void CarController::SetFrictionCoefficients(float value) {
    for (const _Wheel& slot : wheels) {
        WheelComponent& wheel = *slot.wc;
        // UpdateFriction above rewrites only the surface coefficient, so the forward and side
        // values set here outlast the next reading of the ground.
        wheel.forwardFrictionCoefficient = wheel.sideFrictionCoefficient = wheel.surfaceFrictionCoefficient = value;
        wheel.UpdateFriction();
    }
}

}  // namespace CustomVP
