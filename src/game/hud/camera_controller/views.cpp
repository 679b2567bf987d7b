// The views that do not orbit: from the seat, over the winch, after a thrown rider, and from beside the trail.
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/hud/camera_controller.h"
#include "game/vehicle/car_controller.h"

namespace {

// Moves the camera node one step at a time toward a pose worked out from the subject, the thrown
// rider or the winch target. Rates are multiplied by Time::Delta(), so the motion follows game
// time. The cinematic view also keeps state between steps: ChooseCinematicPoint sets a viewpoint
// and its height, and StepCinematic drifts around that point until the subject gets too far from
// it or terrain hides the subject.
constexpr float kWinchTurnRate = 2;  // 1/s
constexpr float kRagdollRate = 10;   // 1/s
constexpr float kRagdollOffset = 2;  // Metres back, and as many up.
constexpr float kCinematicLagFrames = 100;
constexpr float kCinematicWander = 5;
constexpr float kGroundSearchHeight = 10;
constexpr float kPointSearchHeight = 100;
constexpr int kHighestViewpoint = 9;

// Looks at the one hit the raycast reports. If that is a vehicle or a prop, the answer is empty,
// even with terrain behind it.
std::optional<Vec3> TerrainHit(const Ray& ray, float maxDistance = kInfinity) {
    const auto hit = Physics::Raycast(ray, maxDistance);
    return hit && dynamic_cast<TerrainCollider*>(hit->collider.Get()) ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

void CameraController::StepFirstPerson(const Node& subject, const CustomVP::CarController& car) {
    const Node* eyes = car.FirstPersonPoint;
    const Quat gaze = eyes ? subject.Rotation() * eyes->LocalRotation() : subject.Rotation();
    // Closes a share of the remaining turn: a damping of 5 at 0.02 s covers a tenth of it.
    node.SetRotation(Lerp(node.Rotation(), gaze, FirstPersonDamping * Time::Delta()));
    // Set outright, without easing, so the view cannot trail behind the seat. Without a seat point
    // the position stays as it was and only the rotation follows.
    if (eyes) node.SetPosition(eyes->Position());
}

void CameraController::StepWinch(const Node& subject) {
    const Vec3 above = subject.Position() + kUp * WinchTargetSelectionHeight;
    node.SetPosition(Lerp(node.Position(), above, CameraMovingSpeed * Time::Delta()));
    // With no target chosen the camera still rises over the subject, but keeps its rotation.
    if (!SelectedWinchTarget) return;
    const Quat facing = LookRotation(SelectedWinchTarget->Position() - node.Position());
    node.SetRotation(Lerp(node.Rotation(), facing, kWinchTurnRate * Time::Delta()));
}

void CameraController::StepRagdoll(const Node& subject) {
    // Uses the subject's forward and not the ragdoll's, so a tumbling body does not swing the
    // camera around.
    const Vec3 behind = Ragdoll->Position() + (kUp - subject.Forward()) * kRagdollOffset;
    node.SetPosition(Lerp(node.Position(), behind, kRagdollRate * Time::Delta()));
    node.LookAt(Ragdoll->Position(), node.Up());
}

void CameraController::StepCinematic(const Node& subject) {
    const float dt = Time::Delta();
    // The offset is drawn anew on every step; the damping below turns these jumps into a slow
    // drift.
    const Vec3 goal = CinematicCameraPoint + Random::Shared().InsideUnitSphere() * kCinematicWander;
    // The smoothing time is 100 frames of the present length, so 2 s at 0.02 s a frame.
    Vec3 position = SmoothDamp(node.Position(), goal, movingSpeed, kCinematicLagFrames * dt, dt);
    // Changes by one unit a second, so going from a height of 3 to 7 takes four seconds.
    _height = MoveTowards(_height, HeightAboveGround, dt);
    // The ray starts above the camera, so the ground is still found when the damped position has
    // sunk a little below it. Without terrain the damped height stands.
    if (const auto ground = TerrainHit({position + kUp * kGroundSearchHeight, kDown}))
        position = *ground + kUp * _height;
    node.SetPosition(position);
    node.LookAt(subject.Position());

    const Vec3 sight = subject.Position() - position;
    const bool outrun = Length(Flat(subject.Position() - CinematicCameraPoint)) > CameraResetPointCinematic;
    // The ray ends at the subject, so a hill behind it does not count. The new point takes effect
    // on the next step.
    if (outrun || TerrainHit({position, sight}, Length(sight))) ChooseCinematicPoint(subject);
}

void CameraController::ChooseCinematicPoint(const Node& subject) {
    const Vec3 near = subject.Position() + Random::Shared().InsideUnitSphere() * CameraFarPointCinematic;
    HeightAboveGround = float(Random::Shared().Int(1, kHighestViewpoint + 1));
    // The first view starts at its height, where it would otherwise rise out of the ground.
    if (_height == 0) _height = HeightAboveGround;
    // Starts high up so that a random point inside a hill still finds the surface. Unlike
    // TerrainHit this accepts whatever is hit, and with no hit the random point itself serves as
    // the ground.
    const auto hit = Physics::Raycast({near + kUp * kPointSearchHeight, kDown});
    CinematicCameraPoint = (hit ? hit->point : near) + kUp * HeightAboveGround;
}
