// Set-up, and what happens in each frame.
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "engine/scene/time.h"
#include "game/foundation/data_store.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/saved_keys.h"
#include "game/vehicle/surface_lookup.h"
#include "game/vehicle/tank_controller.h"

namespace CustomVP {
namespace {

// Sets the vehicle up and runs it frame by frame, for wheeled vehicles and tanks alike. OnStart
// links the sibling components, places the centre of mass, gives the wheels their roles and
// prepares the display; OnFrame then refreshes the ground contact and speed before it reads input
// and drives the wheels. Slower work, such as heat, water and tyre grip, runs at an interval from
// GetDataFromSurfaceManager. Code that must suit both kinds of vehicle goes through the wheel
// views, which hide whether a wheel belongs to a slot or to a track.
std::vector<WheelView> ViewsOf(const TankController::Track& track) {
    std::vector<WheelView> views;
    for (const Ref<TankWheelCollider>& wheel : track) views.emplace_back(*wheel);
    return views;
}

}  // namespace

/// Also at creation, since a stored record is applied before the start.
void CarController::LinkParts() {
    m_Rigidbody = node.Get<Rigidbody>();
    engine = node.Get<EngineController>();
    Driver = node.Get<IKDriverController>();
    bodyPartsSwitcher = node.Get<BodyPartsSwitcher>();
    vehicleDataManager = node.Get<VehicleDataManager>();
    myTransformView = node.Get<VantorTransformView>();
    tankController = node.Get<TankController>();
}

VehicleType CarController::Kind() const {
    // Without a data manager the kind is Any, so the tests for a bike fail.
    return vehicleDataManager ? vehicleDataManager->vehicleType : VehicleType::Any;
}

void CarController::OnStart() {
    LinkParts();
    // SetCalculatedCOM uses the point found here, so the order matters.
    FindLowestPoint();
    SetCalculatedCOM();
    // Maps the stored setting to a strength: 0 gives 1, -1 gives 0.5 and -2 gives 0, which turns
    // the player's yaw control in the air off.
    airControlPower = InverseLerp(-2, 0, float(DataStore::GetInt(VehicleKeys::kAirControl)));
    HasSnorkel = bodyPartsSwitcher && bodyPartsSwitcher->HasFitted(PartType::Snorkel);
    AssignWheelRoles();
    OnValidate();
    if (engine) {
        engine->Diesel = IsDiesel();
        engine->TurboFitted = TurboStage > 0;
    }
    for (const Ref<Collider>& collider : BodyColliders) {
        collider->material = Assets::Load<PhysicsMaterial>("Physics/TruckCollider");
        collider->node.SetLayer(kVehicleLayer);
    }
    SetUpHud();
}

CarUIControl* CarController::Hud() const {
    // Null for a vehicle other than the player's, which is how callers leave the display alone for
    // the rest.
    return PlayerVehicle::Root() == &node ? CarUIControl::Instance.Get() : nullptr;
}

void CarController::SetUpHud() {
    CarUIControl* hud = Hud();
    if (!hud) return;
    hud->SetupGearButton(LowGear ? 0 : 1);
    hud->SetupDiffLockButton(DiffLockType());
    hud->SetupDriveButton(DriveType());
    if (Kind() == VehicleType::Bike || tankController) hud->HideAllDrivetrainOptions();
    if (Kind() == VehicleType::Bike) hud->SwitchWinchToggleButton(false);  // Its pull would throw a bike over.
    if (engine) hud->SetCurrentGear(engine->ShownGear());
    notified.Add(*hud, [hud](const std::string& text) { hud->ShowNotification(text, false); });
}

void CarController::FindLowestPoint() {
    constexpr float kFarBelow = 10;
    std::optional<Vec3> lowest;
    for (const Ref<Collider>& collider : BodyColliders) {
        // Asks for the point nearest to a spot 10 below the collider along the vehicle's own down
        // axis, which finds its underside.
        const Vec3 point = collider->ClosestPoint(collider->node.Position() - node.Up() * kFarBelow);
        if (collider->Live() && (!lowest || point.y < lowest->y)) lowest = point;
    }
    // With no live collider the vehicle's own position is used, which is the local origin.
    lowestPointOfCollider = node.InverseTransformPoint(lowest.value_or(node.Position()));
}

void CarController::AssignWheelRoles() {
    const bool bike = wheels.size() == 2;
    for (size_t i = 0; i < wheels.size(); ++i) {
        // The flags are only ever added to, so roles already set on a slot are kept: a front wheel
        // marked for the handbrake still has it.
        wheels[i].steer |= !IsRear(i);
        wheels[i].handbrake |= IsRear(i);
        wheels[i].inverseSteer |= IsRear(i) && !bike;
    }
}

void CarController::OnFrame() {
    if (Hud() && VantorTransformView::Mine()) DoTrailering();
    // The lock between the axles holds only while both axle locks are on; releasing either one
    // drops it here.
    InteraxleDiffLock &= FrontDiffLock && RearDiffLock;
    KeepCenterOfMass();
    WheelsOffTheGround = NotGroundedWheels();
    // One wheel on the ground is enough: with 3 of 4 off the vehicle is grounded, with 4 of 4 it
    // is flying. A vehicle without wheels counts as flying.
    Grounded = WheelsOffTheGround < WheelsCount();
    PlaceShadow();
    // Signed speed along the nose in mph, negative in reverse: 10 m/s forward is about 22.4.
    // DoInput and DoCarHandling use it, so it is set before them.
    Speed = Dot(m_Rigidbody->velocity, node.Forward()) * kMphPerMetrePerSecond;
    DoInput();
    // Comes after DoInput, so buttons still work while the vehicle is held.
    if (!vehicleIsActive || PlayerVehicle::FlyingDrone()) return HoldStill();
    if (Time::Now() >= nextSurfaceManagerDataUpdateTime) GetDataFromSurfaceManager();
    DoCarHandling();
}

/// The blob stands in for real shadows at the qualities that have none.
void CarController::PlaceShadow() const {
    constexpr int kRealShadowQuality = 3;
    if (!Shadow) return;
    Shadow->SetActive(Screen::Quality() < kRealShadowQuality);
    // Points straight down in the world however the body leans, and turns with the heading.
    Shadow->SetRotation(LookRotation(kDown, node.Forward()));
}

void CarController::GetDataFromSurfaceManager() {
    // The next time is set first, so that the early return below without surfaces still waits out
    // the interval. Changing the interval also changes how fast the drive train heats and how
    // often water hurts.
    nextSurfaceManagerDataUpdateTime = Time::Now() + SurfaceManagerDataUpdateInterval;
    UpdateMotorPower();
    CheckOverheating();
    if (CarUIControl* hud = Hud()) {
        hud->SwitchFlipButton(NeedsFlip());
        hud->UpdateThermometer(Heat());
    }
    const SurfaceLookup* surfaces = SurfaceLookup::Current;
    if (!surfaces) return;
    // No level means that there is no water to check, which differs from a level of zero.
    if (const std::optional<float> level = surfaces->WaterLevelAtCar()) CheckWaterDamage(*level);
    UpdateFriction([surfaces](int slot, int tyre) { return surfaces->GetTireFriction(slot, tyre); });
}

void CarController::OnDisable() {
    HoldStill();
}

void CarController::HoldStill() {
    for (const _Wheel& slot : wheels) {
        if (!slot.wc) continue;
        slot.wc->MotorTorque = 0;
        // Applies the full brake, and the values stay on the wheels until FeedWheel next writes
        // them.
        slot.wc->BrakeTorque = BrakeTorque;
    }
}

std::vector<WheelView> CarController::MainWheels() const {
    return tankController ? ViewsOf(tankController->borderWheelColliders()) : AllWheels();
}

std::vector<WheelView> CarController::AllWheels() const {
    if (tankController) return ViewsOf(tankController->allWheelColliders());
    std::vector<WheelView> all;
    all.reserve(wheels.size());
    for (const _Wheel& slot : wheels) {
        // Slots without a component are left out, so a position in this list need not match the
        // slot number, and the count can be smaller than wheels.size().
        if (slot.wc) all.emplace_back(*slot.wc);
    }
    return all;
}

int CarController::WheelsCount() const {
    return static_cast<int>(MainWheels().size());
}

int CarController::NotGroundedWheels() const {
    // Counts over the same list as WheelsCount, which is what makes the comparison in OnFrame
    // valid for tanks as well.
    return static_cast<int>(std::ranges::count(MainWheels(), false, &WheelView::Grounded));
}

float CarController::AverageRPM() const {
    const std::vector<WheelView> main = MainWheels();
    float mean = 0;
    for (const WheelView& wheel : main) {
        // A wheel whose Cast() is null adds nothing but still counts in the divisor. With no
        // wheels the loop does not run, so nothing is divided by zero and the mean is 0.
        if (wheel.Cast()) mean += wheel.Cast()->perFrameRotation() / float(main.size());
    }
    return mean;
}

}  // namespace CustomVP
