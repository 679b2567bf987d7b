/*
 * Holds a vehicle in place and moves terrain beneath it to exercise its suspension.
 * InitializeSuspensionTest must supply the car before StartTest has an effect. While a test is on,
 * OnFrame pulls the car back to its point and scrolls the terrain pieces; StopTest restores the
 * friction and puts the pieces back.
 */
#include "game/garage/rooms/suspension_test_room_controller.h"

#include "engine/scene/time.h"
#include "game/garage/rooms/test_stand.h"

namespace {

constexpr float kUsualSpeed = 2;
constexpr float kPieceSpacing = 50;
constexpr float kPieceEnd = -99;
constexpr float kDampingPerFrame = 1.05f;
constexpr float kHoldingStrength = 5000;

}  // namespace

void SuspensionTestRoomController::InitializeSuspensionTest(Node& Vehicle) {
    car = PutOnTestStand(Vehicle, *CarPositionPoint);
    car->vehicleIsActive = true;
}

void SuspensionTestRoomController::DeinitializeSuspensionTest() {
    // The test has to stop while car is still set, since StopTest restores that car's friction.
    StopTest();
    if (car) car->vehicleIsActive = false;
    car = nullptr;
}

void SuspensionTestRoomController::ShowWheelSpeed(float groundSpeed) const {
    if (!car) return;
    car->FakeRPM = 2 * groundSpeed;
    car->OnValidate();
}

void SuspensionTestRoomController::StartTest() {
    if (!car) return;
    car->SetZeroFriction();
    ShowWheelSpeed(MoveSpeed);
    for (int pattern = 0; pattern < std::ssize(terrains); ++pattern) {
        // A TerrainPattern outside the list hides all the pieces.
        for (const Ref<Node>& piece : terrains[pattern]) piece->SetActive(pattern == TerrainPattern);
    }
    TestStarted = true;
    if (MoveSpeed == 0) MoveSpeed = kUsualSpeed;
}

void SuspensionTestRoomController::StopTest() {
    if (car) car->SetDefaultFriction();
    ShowWheelSpeed(0);
    for (const auto& [first, second] : terrains) {
        first->SetLocalPosition({});
        // The two pieces of a pattern start 50 apart, at 0 and 50.
        second->SetLocalPosition(kForward * kPieceSpacing);
    }
    TestStarted = false;
}

void SuspensionTestRoomController::SetPattern(int ID) {
    TerrainPattern = ID;
    // Without a test running, the choice is only remembered for the next StartTest.
    if (!TestStarted) return;
    StopTest();
    StartTest();
}

void SuspensionTestRoomController::SetMoveSpeed(float value) {
    MoveSpeed = value;
    ShowWheelSpeed(value);
}

void SuspensionTestRoomController::OnFrame() {
    if (!car || !TestStarted) return;
    HoldVehicle();
    for (const auto& pieces : terrains) {
        for (const Ref<Node>& piece : pieces) {
            piece->Move(kBack * (MoveSpeed * Time::Delta()));
            // When the first piece passes -99, the second is near -49, so returning the first to 0
            // keeps them about 50 apart. Hidden patterns scroll too.
            if (piece->LocalPosition().z < kPieceEnd) piece->SetLocalPosition({});
        }
    }
}

void SuspensionTestRoomController::HoldVehicle() const {
    Rigidbody& body = *car->m_Rigidbody;
    // The division happens once a frame and does not depend on the frame's length: 2.1 becomes 2.
    // It damps the pull below, which would otherwise make the car swing about its point.
    body.velocity /= kDampingPerFrame;
    body.angularVelocity /= kDampingPerFrame;
    body.AddForce(Flat(CarPositionPoint->Position() - car->node.Position()) * kHoldingStrength);
    // The cross product grows with the sine of the angle away from kForward: at 30 degrees the
    // torque is 0.5 * 5000 = 2500, and it vanishes once the car is aligned.
    body.AddTorque(Cross(car->node.Forward(), kForward) * kHoldingStrength);
}
