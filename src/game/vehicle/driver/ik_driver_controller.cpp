/*
 * Moves the targets that a seated driver's figure reaches for, and throws the driver off as a
 * ragdoll after a hard enough blow. Each frame, acceleration, steering or lean shifts the
 * shoulders, hips, feet or look target, as `driverMode` asks. The physics callbacks look for blows
 * and pass them to `DoKnockOut`, the one gate to `TurnToRagdoll`. That routine switches the
 * vehicle off, waits, then has `GetDriverBack` undo the fall and the car set upright.
 * `KnockdownTimeout` counts up from the start of the last fall.
 */
#include "game/vehicle/driver/ik_driver_controller.h"

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/foundation/layers.h"
#include "game/hud/camera_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver/driver_figure.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/motorcycle_assistant.h"
#include "platform/rooms/network_view.h"

namespace {

constexpr float kLeanPerAcceleration = 1.0f / 50;  // Metres for each m/s².
constexpr float kLeanSmoothTime = 0.2f;
constexpr float kStandingSpeed = 2 / CustomVP::kKmhPerMetrePerSecond;  // m/s
constexpr float kFootSpeed = 2;                                        // m/s
constexpr float kFootTurnSpeed = 100;                                  // Degrees a second.

constexpr float kHeadRadius = 0.2f;
constexpr float kFrontalAngle = 40;
constexpr float kFromAboveAngle = 30;
constexpr float kPushPerSpeed = 0.2f;
constexpr float kPushForce = 3000;
constexpr float kSecondsDown = 3;
// Counted from the start of a fall, so it must stay longer than `kSecondsDown`: a routine waking
// from one fall would otherwise take the next one's `KnockedOut` for its own.
constexpr float kSecondsBetweenFalls = 5;

Pose Between(const Node& from, const Node& to, float share) {
    return {Lerp(from.Position(), to.Position(), share), Lerp(from.Rotation(), to.Rotation(), share)};
}

// Limits the pace, so a foot does not leap when its goal changes: half a metre takes a quarter of
// a second.
void MoveFoot(Node& foot, const Pose& goal) {
    foot.SetWorldPose({MoveTowards(foot.Position(), goal.position, kFootSpeed * Time::Delta()),
                       RotateTowards(foot.Rotation(), goal.rotation, kFootTurnSpeed * Time::Delta())});
}

}  // namespace

void IKDriverController::OnCreate() {
    carController = node.Get<CustomVP::CarController>();
    motorcycleAssistant = node.Get<MotorcycleAssistant>();
    rb = node.Get<Rigidbody>();
}

void IKDriverController::ToggleDriver(bool ShowDriver, bool ShowHands) const {
    Driver->SetActive(ShowDriver);
    Hands->SetActive(ShowHands);
}

void IKDriverController::OnFrame() {
    KnockdownTimeout += Time::Delta();
    DoLean();
    const float steering = carController ? carController->Steering / carController->maxSteeringAngle : 0;
    if (driverMode == DriverMode::Truck) DriverLookTarget->SetLocalPosition(kRight * MaxLookOffset * steering);
    if (driverMode == DriverMode::ATV) DoATV(steering);
    if (driverMode == DriverMode::Bike && motorcycleAssistant) DoBike();
}

void IKDriverController::DoLean() {
    // Against the acceleration, as a body is thrown: 10 m/s² at a `LeanPower` of 1 asks for 0.2 m.
    const Vec3 thrown = carController ? -carController->acceleration * LeanPower * kLeanPerAcceleration : Vec3();
    // Outside a truck only the vertical part is left, since `kUp` zeroes the others.
    const Vec3 limit = driverMode == DriverMode::Truck
                           ? Vec3(MaxShoulderLateralOffset, MaxShoulderVerticalOffset, MaxShoulderLongitudinalOffset)
                           : kUp * MaxShoulderVerticalOffset;
    // The clamped value is the one kept, so the lean starts back from the limit and not from
    // somewhere beyond it.
    WantedShouldersPos =
        glm::clamp(SmoothDamp(WantedShouldersPos, thrown, refVel, kLeanSmoothTime, Time::Delta()), -limit, limit);
    DriverShouldersHolder->SetLocalPosition(
        MoveTowards(DriverShouldersHolder->LocalPosition(), WantedShouldersPos, LeanSpeed * Time::Delta()));
}

// Both shoulders shift sideways together, but only one goes forward. At a steering of 0.5 the left
// goes half of `MaxShoulderLongitudinalOffset` ahead, while the right's share, -0.5, is clamped to
// 0.
void IKDriverController::DoATV(float steering) const {
    const float inwards = MaxShoulderLateralOffset * steering;
    LeftShoulder->SetLocalPosition({inwards, 0, MaxShoulderLongitudinalOffset * Clamp01(steering)});
    RightShoulder->SetLocalPosition({inwards, 0, MaxShoulderLongitudinalOffset * Clamp01(-steering)});
    DriverBody->SetLocalPosition(kRight * HipsMaxOffset * steering);
}

void IKDriverController::DoBike() const {
    const float speed = rb ? Dot(rb->velocity, node.Forward()) : 0;
    // `fullyGrounded` keeps the foot up when the bike is slow but in the air. Only the right foot
    // is ever put down.
    const bool standing = std::abs(speed) < kStandingSpeed && motorcycleAssistant->fullyGrounded;
    const float leftwards = motorcycleAssistant->lean / motorcycleAssistant->MaxLean;
    // Leaning right at half of `MaxLean` makes `leftwards` -0.5, which puts the right foot midway
    // between riding and turning.
    MoveFoot(*RightLegEffector, standing ? RightLeg_StandTarget->WorldPose()
                                         : Between(*RightLeg_RideTarget, *RightLeg_TurnTarget, -leftwards));
    MoveFoot(*LeftLegEffector, Between(*LeftLeg_RideTarget, *LeftLeg_TurnTarget, leftwards));
}

void IKDriverController::OnPhysicsStep() {
    // Kept for the ragdoll: by the time a contact is reported, the blow has already changed the
    // body's velocity. It is stored before the early return, so it is current whenever a fall
    // starts.
    if (rb) velocityBeforeStep = rb->velocity;
    if (!CanFall() || KnockdownTimeout < kSecondsBetweenFalls) return;
    if (!Physics::OverlapSphere(DriverShouldersHolder->Position(), kHeadRadius, kAllButVehicle).empty()) DoKnockOut({});
}

void IKDriverController::OnContactBegin(const Contact& contact) {
    if (!CanFall() || !contact.collider) return;
    Node& other = contact.collider->node;
    if (other.Root().Get<NetworkView>() || other.GetInParents<DroneController>()) return;
    if (Length(contact.impulse) > KnockOutForce) {
        const Vec3 closing = contact.relativeVelocity;
        // The impulse pushes the vehicle away from what it hit, so its opposite points towards the
        // obstacle.
        if (Angle(node.Forward(), -contact.impulse) < kFrontalAngle)
            DoKnockOut((kUp * Length(closing) - closing) * kPushPerSpeed);
        if (Angle(node.Up(), -contact.impulse) < kFromAboveAngle) DoKnockOut({});
    }
    if (motorcycleAssistant && WheelHitFromTheSide(contact)) DoKnockOut({});
    TouchingGround = true;
}

bool IKDriverController::WheelHitFromTheSide(const Contact& contact) const {
    constexpr float kLeastFromUp = 60;
    constexpr float kLeastFromAhead = 45;
    // Only the first point found on a wheel is judged. A normal along the vehicle's up, as from
    // flat ground beneath it, does not count.
    const auto point = std::ranges::find_if(contact.points, [](const ContactPoint& each) {
        return each.own && each.own->node.GetInParents<CustomVP::WheelComponent>();
    });
    return point != contact.points.end() && Angle(node.Up(), point->normal) > kLeastFromUp &&
           Angle(node.Forward(), point->normal) > kLeastFromAhead;
}

void IKDriverController::DoKnockOut(Vec3 force) {
    if (Live() && !KnockedOut && KnockdownTimeout >= kSecondsBetweenFalls) Start(TurnToRagdoll(force));
}

Routine IKDriverController::TurnToRagdoll(Vec3 push) {
    KnockedOut = true;
    KnockdownTimeout = 0;
    // Must be read before the driver is shown, or a view with only the hands would not be
    // restored.
    wasHidden = !Driver->ActiveSelf();
    ToggleDriver(true, false);
    // The figure starts among the vehicle's own colliders, which would otherwise shove it out.
    Rigidbody& pelvis = figure->EnableRagdoll(velocityBeforeStep, node.GetAllInChildren<Collider>());
    pelvis.AddForce(push * kPushForce);
    if (carController) {
        carController->vehicleIsActive = false;
        CameraController* camera = CameraController::Instance;
        if (camera && camera->cameraMode != CameraMode::Cinematic) {
            camera->SetRagdollCamera();
            camera->Ragdoll = pelvis.node;
        }
        thrownOff(push);
    }
    co_await Seconds(kSecondsDown);
    // `OnDisable` may have brought the driver back during the wait; then there is nothing to undo,
    // and the car is not flipped.
    if (!KnockedOut) co_return;
    GetDriverBack();
    if (carController) carController->FlipCar();
}

void IKDriverController::GetDriverBack() {
    KnockedOut = false;
    // These are tested because this also runs from `OnDisable`, when the driver's parts may be
    // gone.
    if (figure) figure->DisableRagdoll();
    if (wasHidden && Driver && Hands) ToggleDriver(false, true);
    if (!carController) return;
    carController->vehicleIsActive = true;
    CameraController* camera = CameraController::Instance;
    // A camera that has left the ragdoll view meanwhile is not pulled back.
    if (camera && camera->cameraMode == CameraMode::Ragdoll) camera->GetCameraBack();
}

void IKDriverController::OnDisable() {
    if (KnockedOut) GetDriverBack();
}
