// The forces that the wheels alone do not give, and the centre of mass.
#include <array>

#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

namespace CustomVP {

// Adds the forces that act on the body as a whole in each physics step, and works out where the
// centre of mass belongs. An inactive vehicle gets none of them; otherwise the order is the
// parking hold, the air control and the anti-roll forces, and the step ends by deriving the
// acceleration, in the vehicle's own axes, from the change of velocity since the last one. The
// centre of mass is calculated separately, from a marker or from the colliders and wheels, and is
// put back when it has drifted.
void CarController::OnPhysicsStep() {
    if (!vehicleIsActive) return;
    if (PreventFromSideSliding) PreventFromSideSlide();
    if (!PlayerVehicle::FlyingDrone()) DoAirForces();
    DoAntiroll();
    const Vec3 velocity = m_Rigidbody->velocity;
    acceleration = node.InverseTransformDirection(velocity - std::exchange(lastVelocity, velocity)) / Time::kStep;
}

void CarController::PreventFromSideSlide() {
    constexpr float kCreepSpeed = 0.5f;     // m/s
    constexpr float kHoldingRate = 100000;  // N for each m/s
    const Vec3 velocity = m_Rigidbody->velocity;
    const bool parked = Length(velocity) < kCreepSpeed && Throttle == 0 && WheelsOffTheGround == 0 && !TouchingGround;
    // The force opposes the creep in proportion to it: at 0.1 m/s it is 10000 N.
    if (parked && !DontPreventFromSliding) m_Rigidbody->AddForce(Flat(velocity) * -kHoldingRate);
}

void CarController::DoAntiroll() {
    const std::vector<WheelView> corners = MainWheels();
    // The loop below reads the wheels as left and right pairs, front axle first, so fewer than
    // four cannot be used, and a missing wheel component would shift the pairs.
    if (corners.size() < 4 || !WheelsStarted()) return;
    std::array<float, 2> axleCompression{};
    std::array<Vec3, 2> axleMiddle;
    for (size_t axle = 0; axle < 2; ++axle) {
        const WheelView& left = corners[2 * axle];
        const WheelView& right = corners[2 * axle + 1];
        // The more compressed side is pushed up and the other down by the same amount, which turns
        // the body without lifting it. Compressions of 0.6 and 0.4 with a LateralAntiroll of 5000
        // give 1000 N on each side.
        const float force = (left.Compression() - right.Compression()) * LateralAntiroll;
        m_Rigidbody->AddForceAtPosition(left.Mount().Up() * force, left.Mount().Position());
        m_Rigidbody->AddForceAtPosition(right.Mount().Up() * -force, right.Mount().Position());
        axleCompression[axle] = (left.Compression() + right.Compression()) / 2;
        axleMiddle[axle] = (left.Mount().Position() + right.Mount().Position()) / 2.0f;
    }
    // Zero on level ground and full once the up axis has dropped to a height of 0.75, at about 41
    // degrees, so ordinary braking dive on the flat is not resisted.
    const float tilt = Clamp01(4 * (1 - node.Up().y));
    const Vec3 force = node.Up() * (tilt * (axleCompression[0] - axleCompression[1]) * LongitudinalAntiroll);
    m_Rigidbody->AddForceAtPosition(force, axleMiddle[0]);
    m_Rigidbody->AddForceAtPosition(-force, axleMiddle[1]);
}

Vec3 CarController::CalculateCOMPosition() const {
    // An active marker overrides the calculation. Otherwise the point sits at the lowest body
    // point sideways and in height, and at the mean of the wheels lengthwise, so FindLowestPoint
    // has to run first.
    if (monsterTruckCOM && monsterTruckCOM->ActiveInHierarchy())
        return node.InverseTransformPoint(monsterTruckCOM->Position());
    if (BodyColliders.empty()) return {};
    float along = 0;
    for (const _Wheel& slot : wheels)
        along += node.InverseTransformPoint(slot.wc->node.Position()).z / float(wheels.size());
    return {lowestPointOfCollider.x, lowestPointOfCollider.y, along};
}

void CarController::SetCOM(Vec3 comPos) {
    if (!tankController) node.Require<Rigidbody>().SetCenterOfMass(comPos);
}

void CarController::SetCalculatedCOM() {
    SetCOM(CalculateCOMPosition());
}

void CarController::KeepCenterOfMass() {
    constexpr float kAllowedDrift = 0.1f;
    const Vec3 wanted = CalculateCOMPosition();
    // A wanted position of almost zero counts as no answer, which is what CalculateCOMPosition
    // gives without body colliders.
    if (SqrLength(wanted) >= 1e-10f && Distance(wanted, m_Rigidbody->CenterOfMass()) > kAllowedDrift) SetCOM(wanted);
}

}  // namespace CustomVP
