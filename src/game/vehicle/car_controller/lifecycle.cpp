// Set-up, and what happens in each frame.
#include "engine/scene/assets.h"
#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"

namespace CustomVP {

void CarController::OnStart() {
    m_Rigidbody = node.Require<Rigidbody>();
    engine = node.Get<EngineController>();
    FindLowestPoint();
    SetCalculatedCOM();
    AssignWheelRoles();
    OnValidate();
    for (const Ref<Collider>& collider : BodyColliders) {
        collider->material = Assets::Load<PhysicsMaterial>("Physics/TruckCollider");
        collider->node.SetLayer(kVehicleLayer);
    }
}

void CarController::FindLowestPoint() {
    constexpr float kFarBelow = 10;
    std::optional<Vec3> lowest;
    for (const Ref<Collider>& collider : BodyColliders) {
        const Vec3 point = collider->ClosestPoint(collider->node.Position() - node.Up() * kFarBelow);
        if (collider->Live() && (!lowest || point.y < lowest->y)) lowest = point;
    }
    lowestPointOfCollider = node.InverseTransformPoint(lowest.value_or(node.Position()));
}

void CarController::AssignWheelRoles() {
    const bool bike = wheels.size() == 2;
    for (size_t i = 0; i < wheels.size(); ++i) {
        const bool front = i < (bike ? 1 : 2);
        wheels[i].steer |= front;
        wheels[i].handbrake |= !front;
        wheels[i].inverseSteer |= !front && !bike;
    }
}

void CarController::OnFrame() {
    InteraxleDiffLock &= FrontDiffLock && RearDiffLock;
    KeepCenterOfMass();
    WheelsOffTheGround = NotGroundedWheels();
    Grounded = WheelsOffTheGround < WheelsCount();
    Speed = Dot(m_Rigidbody->velocity, node.Forward()) * kMphPerMetrePerSecond;
    DoInput();
    if (!vehicleIsActive) return HoldStill();
    if (Time::Now() >= nextSurfaceManagerDataUpdateTime) GetDataFromSurfaceManager();
    DoCarHandling();
}

void CarController::GetDataFromSurfaceManager() {
    nextSurfaceManagerDataUpdateTime = Time::Now() + SurfaceManagerDataUpdateInterval;
    UpdateMotorPower();
}

void CarController::OnDisable() {
    HoldStill();
}

void CarController::HoldStill() {
    for (const _Wheel& slot : wheels) {
        if (!slot.wc) continue;
        slot.wc->MotorTorque = 0;
        slot.wc->BrakeTorque = BrakeTorque;
    }
}

int CarController::WheelsCount() const {
    return static_cast<int>(wheels.size());
}

int CarController::NotGroundedWheels() const {
    return static_cast<int>(std::ranges::count_if(wheels, [](const _Wheel& slot) { return !slot.wc->IsGrounded; }));
}

}  // namespace CustomVP
