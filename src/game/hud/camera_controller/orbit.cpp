// The views that circle the vehicle or the drone, and how the player turns them.
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/hud/camera_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/trailer_controller.h"

namespace {

constexpr float kOrbitRate = 10;    // 1/s, of both the turn and the distance.
constexpr float kLensZoomRate = 4;  // 1/s
constexpr float kLowestPitch = -45;
constexpr float kLowestDronePitch = -30;
constexpr float kHighestDronePitch = 80;
constexpr float kFacingBack = 180;
constexpr float kSwingSmoothTime = 0.2f;
constexpr float kSwingRoundSpeed = -10;  // mph

// The camera rises until the first sphere is free, and sinks only while the larger one is, so it does not flutter.
constexpr float kRiseRadius = 0.5f;
constexpr float kSinkRadius = 0.7f;
constexpr int kMostRisePerFrame = 20;  // Degrees.
constexpr float kSinkSpeed = 50;       // Degrees a second.
constexpr float kPitchTolerance = 3;
// A vehicle that moves farther than this in one frame was set down, not driven; so was one whose heading turns this
// far in a frame while it spins slower than a turn that far would need.
constexpr float kFarthestStep = 4;     // m
constexpr float kSharpestTurn = 45;    // Degrees.
constexpr float kSlowestSpin = 1;      // rad/s
constexpr float kBoomRadius = 0.3f;    // Of the room that the camera keeps round itself.
constexpr float kShortestBoom = 1.5f;  // Metres. Nearer, the vehicle would fill the picture.
constexpr float kTrunkRoom = 1;        // Metres before the camera, within which a trunk draws it in.
constexpr float kLiftStep = 10;        // Degrees, of a boom that would end inside the vehicle,
constexpr int kMostLifts = 8;          // as often as this in a frame,
constexpr float kHighestLift = 0.95f;  // and no steeper than this sine.

constexpr float kDegreesPerPixel = 0.1f;
constexpr float kLookAroundHold = 1;   // Seconds after a look round in the chase view before it turns back,
constexpr float kLookAroundSpeed = 2;  // mph, once the vehicle moves,
constexpr float kLookBackRate = 120;   // degrees a second.
constexpr float kStickDegreesPerSecond = 120;
constexpr float kDroneSwipeGain = 2;
constexpr float kPinchToDistance = 0.5f;
constexpr float kPinchToZoom = 0.25f;
constexpr float kMetresPerNotch = 0.5f;
constexpr float kZoomPerNotch = 0.15f;

bool IsTrunk(const Node& node) {
    const Node* parent = node.Parent();
    return parent && parent->name == "Trunks";
}

/// Trees do not count: there is no rising over a trunk, and trying would toss the view about in every wood.
bool Blocked(Vec3 position, float radius) {
    return std::ranges::any_of(Physics::OverlapSphere(position, radius, kDefaultCastLayers),
                               [](const Collider* touched) { return !IsTrunk(touched->node); });
}

/// How far the camera can stand from `center` along `way`, up to `distance`, with room round it. What belongs to the
/// vehicle, or to the trailer that it pulls, does not count.
float ClearReach(const Node& subject, Vec3 center, Vec3 way, float distance) {
    const std::vector<Node*> pulled = CameraController::TowedBy(subject);
    const auto towed = [&](const Node& touched) {
        return std::ranges::any_of(pulled, [&](const Node* load) { return touched.IsUnder(*load); });
    };
    for (const RaycastHit& hit : Physics::SphereCastAll({center, way}, kBoomRadius, distance)) {
        const Node& touched = hit.collider->node;
        if (touched.IsUnder(subject) || towed(touched)) continue;
        // A trunk further in hides little, and its tree is left out of the picture; drawing in for every one would
        // keep the view on the tailgate in a wood. Only one that the camera would stand in moves it.
        if (IsTrunk(touched) && hit.distance < distance - kTrunkRoom) continue;
        return hit.distance;
    }
    return distance;
}

/// How far from `center` along `way` the camera, with room round it, is clear of the vehicle itself.
float OwnReach(const Node& subject, Vec3 center, Vec3 way) {
    constexpr float kFar = 15;  // Metres, beyond any vehicle and what it carries.
    for (const RaycastHit& hit : Physics::SphereCastAll({center + way * kFar, -way}, kBoomRadius, kFar))
        if (hit.collider->node.IsUnder(subject)) return kFar - hit.distance;
    return 0;
}

/// How much further back, and how high, the chase view must stand to see the vehicle over what it pulls.
struct TowView {
    float extraDistance = 0;
    float lowestPitch = -90;
};

TowView ViewOverTow(const Node& subject, const CustomVP::CarController& car, Vec3 eye) {
    constexpr float kClearance = 0.6f;  // Metres over the top of the load, where the sight line passes.
    constexpr float kNearest = 1;       // A corner nearer than this is under the camera, not before it.
    constexpr float kHighestPitch = 40;
    const std::vector<Node*> towed = CameraController::TowedBy(subject);
    if (towed.empty()) return {};
    const Vec3 center = subject.Position();
    // From the side that the camera is on, which lags behind the vehicle in a bend while the trailer swings out.
    const Vec3 seen = Flat(eye - center);
    const Vec3 back = Length(seen) > kNearest ? Normalized(seen) : -Normalized(Flat(subject.Forward()));
    const auto reachBack = [&](const Bounds& box, auto&& each) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            each(Dot(point - center, back), point.y - center.y);
        }
    };
    float ownReach = 0;
    reachBack(ShownBounds(car.node), [&](float reach, float) { ownReach = std::max(ownReach, reach); });
    TowView view;
    for (Node* load : towed) {
        reachBack(ShownBounds(*load), [&](float reach, float height) {
            view.extraDistance = std::max(view.extraDistance, reach - ownReach);
            if (reach > kNearest)
                view.lowestPitch = std::max(view.lowestPitch, std::atan2(height + kClearance, reach) * kRadToDeg);
        });
    }
    view.lowestPitch = std::min(view.lowestPitch, kHighestPitch);
    return view;
}

/// The fingers on the picture itself. One that holds a pedal or the joystick neither swipes nor pinches.
std::vector<Touch> SwipingFingers() {
    std::vector<Touch> fingers = Input::Touches();
    std::erase_if(fingers, [](const Touch& touch) { return ui::IsFingerOverUi(touch.fingerId); });
    return fingers;
}

float WheelNotches() {
    return Input::MouseWheel() == 0 || ui::IsMouseOverUi() ? 0 : Input::MouseWheel();
}

}  // namespace

/// Degrees of yaw and pitch, from the right stick and a single finger (or the mouse) on the picture.
Vec2 CameraController::TurnInput(const std::vector<Touch>& fingers, float swipeGain) const {
    Vec2 turn = Vec2(Input::DrivingAxis(PadAxis::RightX), Input::DrivingAxis(PadAxis::RightY)) *
                kStickDegreesPerSecond * Time::kFrame;
    if (fingers.size() == 1) turn += fingers[0].delta * kDegreesPerPixel * SwipeSpeed * swipeGain;
    return turn;
}

void CameraController::Navigate(float swipeGain) {
    const std::vector<Touch> fingers = SwipingFingers();
    const Vec2 turn = TurnInput(fingers, swipeGain);
    if (turn != Vec2()) {
        AngleX += turn.x;
        droneAngleX += turn.x;
        desiredYAngle = TargetYAngle -= turn.y;
    }
    if (fingers.size() == 2) {
        const Vec2 apart = fingers[0].position - fingers[1].position;
        const float closing = Length(apart - fingers[0].delta + fingers[1].delta) - Length(apart);
        DistanceCamTarget += ScrollSpeed * closing * Time::Delta() * kPinchToDistance;
        droneFOV = Clamp01(droneFOV - ScrollSpeed * closing * Time::Delta() * kPinchToZoom);
    }
}

void CameraController::Zoom(float nearest, float farthest) {
    DistanceCamTarget = Clamp(DistanceCamTarget - kMetresPerNotch * WheelNotches(), nearest, farthest);
}

void CameraController::SettlePitch() {
    if (std::abs(TargetYAngle - desiredYAngle) > kPitchTolerance && !Blocked(node.Position(), kSinkRadius))
        TargetYAngle = MoveTowards(TargetYAngle, desiredYAngle, kSinkSpeed * Time::Delta());
}

void CameraController::StepFree(const Node& subject, float farthest) {
    Navigate(1);
    SettlePitch();
    Zoom(MinDistance, farthest);
    swing = AngleX;
    OrbitVehicle(subject);
}

void CameraController::StepChase(const Node& subject, const CustomVP::CarController& car) {
    // The view turns back as soon as the driver does: a vehicle still rolling back under throttle is driven forwards,
    // and with the view on its front, left and right would be the wrong way round until it stopped.
    const bool drivingOn = car.Throttle > 0;
    if (cameraMode == CameraMode::Side) {
        AngleX = SideXAngle;
    } else if (ForceRearView || (car.Speed < kSwingRoundSpeed && car.WheelsOffTheGround == 0 && !drivingOn)) {
        AngleX = kFacingBack;
    } else if (car.Speed >= 0 || drivingOn || AngleX != kFacingBack) {
        AngleX = 0;
    }
    LookAround(car);
    const float aim = AngleX + lookAround.x;
    swing = SmoothDamp(swing, swing + DeltaAngle(swing, aim), swingSpeed, kSwingSmoothTime, Time::Delta());
    const TowView tow = ViewOverTow(subject, car, node.Position());
    desiredYAngle = std::max(car.FollowYAngle, tow.lowestPitch) + lookAround.y;
    DistanceCamTarget = car.FollowDistance + tow.extraDistance;
    if (CutsTo(subject)) TargetYAngle = desiredYAngle;
    SettlePitch();
    OrbitVehicle(subject);
}

void CameraController::LookAround(const CustomVP::CarController& car) {
    const std::vector<Touch> fingers = SwipingFingers();
    const Vec2 turn = TurnInput(fingers, 1);
    if (turn != Vec2() || fingers.size() == 1) {
        lookAround = {lookAround.x + turn.x,
                      Clamp(lookAround.y - turn.y, kLowestPitch - car.FollowYAngle, 0.0f + YMax)};
        lookedAroundAt = Time::Now();
    } else if (std::abs(car.Speed) > kLookAroundSpeed && Time::Now() - lookedAroundAt > kLookAroundHold) {
        // Once the vehicle moves on, the view goes back behind it.
        lookAround = {MoveTowards(lookAround.x, 0, kLookBackRate * Time::Delta()),
                      MoveTowards(lookAround.y, 0, kLookBackRate * Time::Delta())};
    }
    lookAround.x = DeltaAngle(0, lookAround.x);
}

bool CameraController::CutsTo(const Node& subject) const {
    if (orbited != &subject || Distance(subject.Position(), orbitedAt) > kFarthestStep) return true;
    const Rigidbody* body = subject.Get<Rigidbody>();
    const bool spinning = body && Length(body->angularVelocity) > kSlowestSpin;
    return !spinning && std::abs(DeltaAngle(orbitedHeading, subject.WorldEuler().y)) > kSharpestTurn;
}

void CameraController::OrbitVehicle(const Node& subject) {
    const bool cut = CutsTo(subject);
    const Vec3 angles = subject.WorldEuler();
    orbited = subject;
    orbitedAt = subject.Position();
    orbitedHeading = angles.y;
    const CustomVP::CarController* car = carController();
    const bool grounded = car && car->WheelsOffTheGround < car->WheelsCount();
    if (cut) {
        CurrentXAngle = angles.y;
        DistanceCam = DistanceCamTarget;
    }
    // In the air the heading is kept, so that a spin or a flip is seen and not shared.
    if (grounded) CurrentXAngle = LerpAngle(CurrentXAngle, angles.y, RotationDamping * Time::Delta());
    if (cameraMode == CameraMode::Follow) {
        const float pitch = !grounded ? 0 : AngleX == kFacingBack ? -angles.x : angles.x;
        CurrentYAngle = LerpAngle(CurrentYAngle, pitch, HeightDamping * Time::Delta());
    }
    const Quat wanted = RaiseOverObstacles(subject.Position());
    if (cut) node.SetRotation(wanted * Euler(-LookUpAngle, 0, 0));
    Orbit(subject.Position(), wanted, LookUpAngle, &subject);
    if (ShakeAmount > 0) node.Move(Random::Shared().OnUnitSphere() * ShakeAmount * ShakeAmplitude);
}

Quat CameraController::RaiseOverObstacles(Vec3 center) {
    TargetYAngle = Clamp(TargetYAngle, kLowestPitch, YMax);
    const auto rotation = [this] { return Euler(CurrentYAngle + TargetYAngle, CurrentXAngle + swing, 0); };
    for (int rise = 0; rise < kMostRisePerFrame && Blocked(center + rotation() * kBack * DistanceCam, kRiseRadius);
         ++rise)
        TargetYAngle += 1;
    return rotation();
}

void CameraController::Orbit(Vec3 center, Quat wanted, float lookUp, const Node* subject) {
    DistanceCam = Lerp(DistanceCam, DistanceCamTarget, kOrbitRate * Time::Delta());
    Quat boom = Slerp(node.Rotation() * Euler(lookUp, 0, 0), wanted, kOrbitRate * Time::Delta());
    // Whatever the rise has left between the vehicle and the camera, such as a trunk or a roof, draws the camera in.
    // It eases out again at the orbit's own pace. Drawn in nearer than the vehicle's own end, it would stand inside the
    // vehicle, so there it looks down from higher up.
    if (subject) {
        float reach = ClearReach(*subject, center, boom * kBack, DistanceCam);
        const auto insideItself = [&] {
            return reach < std::max(OwnReach(*subject, center, boom * kBack), kShortestBoom) &&
                   (boom * kBack).y < kHighestLift;
        };
        for (int lift = 0; lift < kMostLifts && insideItself(); ++lift) {
            boom = boom * Euler(kLiftStep, 0, 0);
            reach = ClearReach(*subject, center, boom * kBack, DistanceCam);
        }
        DistanceCam = std::min(DistanceCam, std::max(reach, kShortestBoom));
    }
    node.SetWorldPose({center + boom * kBack * DistanceCam, boom * Euler(-lookUp, 0, 0)});
}

void CameraController::StepDroneFollow() {
    Navigate(kDroneSwipeGain);
    Zoom(minDroneDistance, maxDroneDistance);
    TargetYAngle = desiredYAngle = Clamp(desiredYAngle, kLowestDronePitch, kHighestDronePitch);
    const Vec3 ahead = Normalized(Flat(drone->node.Forward())) * droneForwardOffset;
    Orbit(drone->node.Position() + ahead + kUp * droneUpOffset, Euler(desiredYAngle, AngleX, 0), 0);
    drone->wantedY = AngleX;
}

void CameraController::StepDroneLook() {
    Navigate(kDroneSwipeGain);
    TargetYAngle = desiredYAngle = Clamp(desiredYAngle, kLowestPitch, kHighestDronePitch);
    droneFOV = Clamp01(droneFOV + kZoomPerNotch * WheelNotches());
    node.SetPosition(drone->cameraPos->Position());
    node.SetRotation(Slerp(node.Rotation(), Euler(desiredYAngle, droneAngleX, 0), kOrbitRate * Time::Delta()));
    float& view = node.Require<Camera>().fieldOfView;
    view = Lerp(view, Lerp(maxDroneFOV, minDroneFOV, droneFOV), kLensZoomRate * Time::Delta());
    drone->wantedY = droneAngleX;
}
