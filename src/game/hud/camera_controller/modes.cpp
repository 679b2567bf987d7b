// What the camera looks at, and how it goes from one mode to another.
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/camera_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"

namespace {

// A full shake of 1 fades to 0 in a quarter of a second.
constexpr float kShakeDecay = 4;  // 1/s
constexpr float kSlowTimeScale = 0.3f;
constexpr float kDroneStartPitch = 30;

}  // namespace

Node* CameraController::Vehicle() const {
    return PlayerVehicle::Root() || !showroomVehicle ? PlayerVehicle::Root() : showroomVehicle();
}

// Only the subject is replaced by forcedTarget. carController() and driver() still go by
// Vehicle(), so a chase view can circle one node while it reads speed and throttle from another.
Node* CameraController::target() const {
    return forcedTarget ? forcedTarget.Get() : Vehicle();
}

CustomVP::CarController* CameraController::carController() const {
    return Vehicle() ? Vehicle()->Get<CustomVP::CarController>() : nullptr;
}

IKDriverController* CameraController::driver() const {
    return Vehicle() ? Vehicle()->Get<IKDriverController>() : nullptr;
}

void CameraController::ToggleDriver(bool Show) const {
    if (driver()) driver()->ToggleDriver(Show, !Show);
}

void CameraController::OnCreate() {
    Instance = this;
    // A newly placed vehicle brings its own driver, so the figure has to be set again to suit the
    // mode in use.
    VehicleLoader::vehiclePlaced.Add(*this, [this] { ToggleDriver(cameraMode != CameraMode::FirstPerson); });
    VehicleLoader::droneFlown.Add(*this, [this](DroneController* drone) {
        if (drone)
            SetDroneCamera(*drone);
        else
            cameraMode = CameraMode::Follow;
    });
}

void CameraController::OnStart() {
    SetCameraPos(XStart, YStart, DistanceStart);
}

void CameraController::SetCameraPos(float X, float Y, float Distance) {
    AngleX = X;
    // With both pitches equal, SettlePitch has nothing to ease. The distance is only a target,
    // which DistanceCam approaches in Orbit or takes at once on a cut.
    TargetYAngle = desiredYAngle = Y;
    DistanceCamTarget = Distance;
}

void CameraController::OnLateFrame() {
    // OrbitVehicle sets `orbited`, so a scene that starts with time stopped still gets its first
    // view placed.
    Node* subject = target();
    // While time stands still the view holds, once there is one.
    if (!subject || (Time::Delta() == 0 && orbited)) return;
    ShakeAmount = MoveTowards(ShakeAmount, 0, kShakeDecay * Time::Delta());
    if (Input::Pressed(SlowMoToggleButton) && Input::DrivingKey(SlowMoToggleButton)) ToggleSlowMo();
    StepMode(*subject);
    Camera& lens = node.Require<Camera>();
    // StepDroneLook eases the field of view from its last value, and a reset in each frame would
    // undo its zoom.
    if (cameraMode != CameraMode::DroneLook) lens.fieldOfView = CameraFieldView;
    // Plants that would hide the vehicle, and small things that would fill the picture, are left out of it.
    lens.subject = WatchesSubject() ? std::optional(subject->Position()) : std::nullopt;
    // Cleared before the early return, so that no box from an earlier view stays on the lens.
    lens.subjectBounds = std::nullopt;
    if (!WatchesSubject()) return;
    Bounds whole = ShownBounds(*subject);
    for (Node* towed : TowedBy(*subject)) whole.Add(ShownBounds(*towed));
    lens.subjectBounds = whole;
}

// Empty without a car or a connected trailer. The orbit uses this list both to ignore these nodes
// as obstacles and to stand far enough back to see over them.
std::vector<Node*> CameraController::TowedBy(const Node& subject) {
    const auto* car = subject.Get<CustomVP::CarController>();
    const TrailerController* trailer =
        car && car->myTrailer && car->myTrailer->connected ? car->myTrailer.Get() : nullptr;
    if (!trailer) return {};
    std::vector<Node*> towed{&trailer->node};
    if (trailer->loadedVehicle) towed.push_back(&trailer->loadedVehicle->node);
    return towed;
}

bool CameraController::WatchesSubject() const {
    switch (cameraMode) {
        case CameraMode::Free:
        case CameraMode::Follow:
        case CameraMode::Side:
        case CameraMode::Photo:
        case CameraMode::Cinematic:
        case CameraMode::WinchTargetSelection: return true;
        default: return false;
    }
}

void CameraController::StepMode(const Node& subject) {
    // Null where the vehicle has no controller; the chase and first-person views then leave the
    // camera where it is.
    const CustomVP::CarController* car = carController();
    switch (cameraMode) {
        case CameraMode::Free: return StepFree(subject, MaxDistance);
        case CameraMode::Photo: return StepFree(subject, 2 * MaxDistance);
        case CameraMode::Follow:
        case CameraMode::Side: return car ? StepChase(subject, *car) : void();
        case CameraMode::FirstPerson: return car ? StepFirstPerson(subject, *car) : void();
        case CameraMode::Ragdoll: return Ragdoll ? StepRagdoll(subject) : void();
        case CameraMode::WinchTargetSelection: return StepWinch(subject);
        case CameraMode::Cinematic: return StepCinematic(subject);
        case CameraMode::DroneFollow: return drone ? StepDroneFollow() : void();
        case CameraMode::DroneLook: return drone ? StepDroneLook() : void();
    }
}

std::string CameraController::SwitchCamera() {
    if (driver() && driver()->KnockedOut) return "";
    // This tests the mode being left. Free is followed by FirstPerson, so that is the one step
    // that leaves only the hands; the others show the whole figure.
    ToggleDriver(cameraMode != CameraMode::Free);
    switch (cameraMode) {
        case CameraMode::Follow: cameraMode = CameraMode::Free; return "Free camera";
        case CameraMode::Free: cameraMode = CameraMode::FirstPerson; return "First Person";
        case CameraMode::FirstPerson:
            cameraMode = CameraMode::Cinematic;
            if (target()) ChooseCinematicPoint(*target());
            return "Cinematic Camera";
        // Cinematic ends the round here, and modes outside it, such as Side or Photo, also come
        // back to Follow.
        default: cameraMode = CameraMode::Follow; return "Follow Camera";
    }
}

void CameraController::SetDroneCamera(DroneController& dr) {
    drone = dr;
    desiredYAngle = TargetYAngle = kDroneStartPitch;
    // StepDroneFollow writes AngleX to the drone's wantedY, so a yaw left over from another view
    // would turn the drone. droneAngleX can start at 0, since SwitchDroneCamera sets it before the
    // look view uses it.
    AngleX = dr.node.WorldEuler().y;
    droneAngleX = 0;
    cameraMode = CameraMode::DroneFollow;
    ToggleDriver(true);
}

std::string CameraController::SwitchDroneCamera() {
    // The view being entered takes its yaw from the drone's present heading. With the drone at 90,
    // going from follow to look sets droneAngleX to 90, and the drone is not asked to turn.
    const bool looking = cameraMode == CameraMode::DroneLook;
    if (!drone || (!looking && cameraMode != CameraMode::DroneFollow)) return "";
    (looking ? AngleX : droneAngleX) = drone->node.WorldEuler().y;
    cameraMode = looking ? CameraMode::DroneFollow : CameraMode::DroneLook;
    return looking ? "Follow camera" : "Look camera";
}

void CameraController::SetWinchCamera() {
    cameraModeBeforeWinchMode = std::exchange(cameraMode, CameraMode::WinchTargetSelection);
}

void CameraController::SetRagdollCamera() {
    cameraModeBeforeRagdollMode = std::exchange(cameraMode, CameraMode::Ragdoll);
}

void CameraController::GetCameraBack() {
    // SetSideCamera saves no mode of its own, so Side goes back to the one saved for the winch.
    if (cameraMode == CameraMode::WinchTargetSelection || cameraMode == CameraMode::Side)
        cameraMode = cameraModeBeforeWinchMode;
    // Tested after the winch, so that one call can undo both: from Follow to Ragdoll to the
    // winch's view, the first test gives Ragdoll and this one Follow. In the opposite order, a
    // call leads back only to the winch's view.
    if (cameraMode == CameraMode::Ragdoll) cameraMode = cameraModeBeforeRagdollMode;
    SelectedWinchTarget = nullptr;
}

void CameraController::ToggleSlowMo() {
    // At scale 0 time is stopped, and setting either scale below would start it again.
    if (Time::Scale() == 0) return;
    SlowMo = !SlowMo;
    Time::SetScale(SlowMo ? kSlowTimeScale : 1);
}
