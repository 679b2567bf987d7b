#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

class DroneController;
class IKDriverController;
namespace CustomVP {
class CarController;
}

enum class CameraMode {
    Free,
    Follow,
    Side,
    FirstPerson,
    Ragdoll,
    WinchTargetSelection,
    Photo,
    Cinematic,
    DroneFollow,
    DroneLook
};

/// Places the main camera in each frame, after everything else has moved. Angles are degrees: X is yaw and Y is pitch.
/// Rates are the share of the way that is covered in a second.
class CameraController : public Component {
public:
    static constexpr int kOrder = -30;  ///< Before whatever is placed by the camera in the same late step.
    static inline Ref<CameraController> Instance;

    CameraMode cameraMode = CameraMode::Free;
    Ref<Node> forcedTarget;                  ///< Followed in place of the player's vehicle.
    std::function<Node*()> showroomVehicle;  ///< Followed where the player has none.
    Ref<Node> SelectedWinchTarget;
    Ref<Node> Ragdoll;
    bool ForceRearView = false;

    // ---- Settings
    float XStart = 0;
    float YStart = 0;
    float DistanceStart = 5;
    float RotationDamping = 2;
    float HeightDamping = 2;
    float FirstPersonDamping = 10;
    float CameraMovingSpeed = 1;
    float ShakeAmplitude = 0.5f;
    float YMax = 70;
    float LookUpAngle = 0;  ///< The orbit looks this far over the vehicle, to show more of what lies ahead.
    float CameraFieldView = 60;
    float SwipeSpeed = 1;
    float ScrollSpeed = 1;
    float MinDistance = 3;
    float MaxDistance = 10;
    float SideXAngle = 60;
    float WinchTargetSelectionHeight = 3;
    float CameraFarPointCinematic = 10;    ///< How far from the target a viewpoint may be chosen,
    float CameraResetPointCinematic = 10;  ///< and how far the target may get from it.
    float droneForwardOffset = 0.3f;
    float droneUpOffset = 0.3f;
    float minDroneDistance = 1;
    float maxDroneDistance = 3;
    float maxDroneFOV = 60;
    float minDroneFOV = 10;
    KeyCode SlowMoToggleButton = KeyCode::None;

    // ---- State
    float AngleX = 0;         ///< Round the target: 0 behind it, 180 in front.
    float TargetYAngle = 0;   ///< The pitch in use, which obstacles raise.
    float desiredYAngle = 0;  ///< The pitch that it returns to.
    float DistanceCam = 0;
    float DistanceCamTarget = 0;
    float droneFOV = 0;  ///< The zoom, 0..1.
    float ShakeAmount = 0;
    bool SlowMo = false;

    /// Null when there is nothing to look at.
    Node* target() const;
    /// Whether the view is about the target, as from outside it.
    bool WatchesSubject() const;
    /// The trailer that the vehicle pulls and the vehicle loaded on it, which the view treats as the vehicle's own.
    static std::vector<Node*> TowedBy(const Node& subject);

    /// Goes on to the next of the player's four views, and gives its name; nothing while the driver is thrown off.
    std::string SwitchCamera();
    /// Between the drone's two views. Gives nothing in any other.
    std::string SwitchDroneCamera();
    void SetDroneCamera(DroneController& dr);
    void SetWinchCamera();
    void SetSideCamera() { cameraMode = CameraMode::Side; }
    void SetRagdollCamera();
    /// From the winch's and the ragdoll's views to the one before.
    void GetCameraBack();
    void SetCameraPos(float X, float Y, float Distance);
    /// The whole figure, or else only its hands.
    void ToggleDriver(bool Show) const;
    void Shake() { ShakeAmount = 1; }
    void ToggleSlowMo();

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override { cameraMode = CameraMode::Follow; }

private:
    Node* Vehicle() const;
    CustomVP::CarController* carController() const;
    IKDriverController* driver() const;
    void StepMode(const Node& subject);

    Vec2 TurnInput(const std::vector<Touch>& fingers, float swipeGain) const;
    void Navigate(float swipeGain);
    /// A drag or the right stick turns the chase view for a look round.
    void LookAround(const CustomVP::CarController& car);
    void Zoom(float nearest, float farthest);
    void SettlePitch();
    void StepFree(const Node& subject, float farthest);
    void StepChase(const Node& subject, const CustomVP::CarController& car);
    void OrbitVehicle(const Node& subject);
    /// A new subject, or the one it follows set down elsewhere, as at a route's start or a respawn: the orbit cuts to
    /// it, so that the view is behind the vehicle at once, not swinging round to it from where it was.
    bool CutsTo(const Node& subject) const;
    Quat RaiseOverObstacles(Vec3 center);
    void Orbit(Vec3 center, Quat wanted, float lookUp, const Node* subject = nullptr);
    void StepDroneFollow();
    void StepDroneLook();

    void StepFirstPerson(const Node& subject, const CustomVP::CarController& car);
    void StepWinch(const Node& subject);
    void StepRagdoll(const Node& subject);
    void StepCinematic(const Node& subject);
    void ChooseCinematicPoint(const Node& subject);

    Ref<DroneController> drone;
    Ref<const Node> orbited;   ///< The orbit cuts to a new subject, and does not fly to it.
    Vec3 orbitedAt;            ///< Where the subject stood the frame before,
    float orbitedHeading = 0;  ///< and which way it faced.
    CameraMode cameraModeBeforeWinchMode = CameraMode::Free;
    CameraMode cameraModeBeforeRagdollMode = CameraMode::Free;
    float CurrentXAngle = 0;  ///< The vehicle's heading and pitch, followed with a lag.
    float CurrentYAngle = 0;
    float swing = 0;  ///< `AngleX`, eased in the chase views.
    float swingSpeed = 0;
    Vec2 lookAround;  ///< Yaw and pitch, added to the chase view's.
    float lookedAroundAt = 0;
    float droneAngleX = 0;
    Vec3 CinematicCameraPoint;
    Vec3 movingSpeed;
    float HeightAboveGround = 0;
    float _height = 0;
};
