#pragma once

#include <optional>

#include "engine/core/event.h"
#include "game/vehicle/gears.h"
#include "game/vehicle/speed_units.h"
#include "game/vehicle/vehicle_type.h"
#include "game/vehicle/wheel/wheel_component.h"
#include "game/vehicle/wheel/wheel_view.h"

class BodyPartsSwitcher;
class CarUIControl;
class EngineController;
class IKDriverController;
class TankController;
class TrailerController;
class VantorTransformView;
class VehicleDataManager;
enum class PowerPartType;

namespace CustomVP {

enum class TransmissionType { AT, Manual };

/// What a player has done to a vehicle's engine and gears, and its health: the part of it that is saved.
struct CarControllerData {
    int EngineBlockStage = 0;
    int HeadStage = 0;
    int ValvetrainStage = 0;
    int GripStage = 0;
    int WeightStage = 0;
    int DurabilityStage = 0;
    int TurboStage = 0;
    int BlowerStage = 0;
    int DieselStage = 3;  ///< 4 makes it a diesel.
    int GearingStage = 0;
    int Ebrake = 0;
    TransmissionType transmissionType = TransmissionType::AT;
    std::vector<float> GearRatios = GearsManager::DefaultGears();
    float LowGearRatio = GearsManager::DefaultLowGear;
    float FuelRatio = 0;
    float TimingRatio = 0;
    float PerfectFuelRatio = 0;  ///< The ideal settings: multiples of 0.5 in -10..10.
    float PerfectTimingRatio = 0;
    float CarHealth = 100;  ///< 0..100.

    bool IsDiesel() const { return DieselStage == 4; }
};

/// Drives a vehicle: turns the player's input into torque, steering and brake for each wheel, adds the assists that
/// the wheels alone do not give, and publishes the vehicle's state. Speeds are in miles an hour.
class CarController : public Component, public CarControllerData {
public:
    static constexpr int kOrder = -10;

    /// While false, the vehicle stands on its brakes and gets no assists.
    bool vehicleIsActive = false;

    // ---- The rest of the vehicle, from the start on
    Ref<Rigidbody> m_Rigidbody;
    Ref<EngineController> engine;
    Ref<BodyPartsSwitcher> bodyPartsSwitcher;
    Ref<IKDriverController> Driver;
    Ref<VehicleDataManager> vehicleDataManager;
    Ref<VantorTransformView> myTransformView;
    Ref<TankController> tankController;
    Ref<TrailerController> myTrailer;

    // ---- Build
    /// Front left, front right, rear left, rear right, then a third axle; a bike has front and rear.
    std::vector<_Wheel> wheels;
    std::vector<Ref<Collider>> BodyColliders;
    Ref<Node> monsterTruckCOM;  ///< While shown, the centre of mass.
    Ref<Node> SteeringWheel;
    float SteeringWheelMaxAngle = 0;
    Ref<Node> Shadow;
    Ref<Node> DamageWaterline;

    // ---- Cameras
    Ref<Node> FirstPersonPoint;
    float FollowDistance = 4;
    float FollowYAngle = 20;
    float SideDistance = 4;
    float GarageMaxDistance = 6;
    float GarageMinDistance = 3;

    // ---- Drive train
    bool FWD = false;
    bool RWD = false;
    bool LowGear = false;
    bool FrontDiffLock = false;
    bool RearDiffLock = false;
    bool InteraxleDiffLock = false;
    float FrontDiffLockRatio = 1;
    float RearDiffLockRatio = 1;
    float InteraxleDiffLockRatio = 1;
    int MaxGear = 5;
    float BaseTorque = 500;  ///< For each wheel.
    float BaseMaxSpeed = 70;
    float ModsMaxSpeedBoost = 1.3f;
    float ModsAdditionalBoost = 1.1f;
    Curve DynoCurve{{0, 0.2f}, {1, 1}};  ///< The share of the torque, by the share of the top engine speed.
    float FakeRPM = 0;                   ///< Above 0, the spin that the wheels are shown with.

    // ---- Handling
    float maxSteeringAngle = 30;
    float SteerLimitOnSpeed = 0.5f;
    float InverseSteerMultiplier = 0;  ///< The share of the steering that the rear wheels get, reversed.
    float BrakeTorque = 1000;
    float RollingResistance = 0.2f;
    FrictionSettings FrontFriction;
    FrictionSettings RearFriction;
    Curve frontSpringCurve{{0, 0}, {1, 1}};
    Curve rearSpringCurve{{0, 0}, {1, 1}};
    int FrontInstalledTiresID = 0;
    int RearInstalledTiresID = 0;
    float SurfaceManagerDataUpdateInterval = 1;

    // ---- Assists
    float LateralAntiroll = 5000;
    float LongitudinalAntiroll = 5000;
    bool PreventFromSideSliding = true;
    bool DontPreventFromSliding = false;  ///< Set by the winch.
    float ExtremeBraking = 0;             ///< The least braking, set by the winch.

    // ---- Riding on another player's trailer
    Ref<VantorTransformView> ownerOfTrailer;  ///< Of the one last in reach, or of the one that carries it.
    Ref<VantorTransformView> ownerOfTrailerWeWantToLoadOn;
    bool waitingForTrailerResponse = false;
    bool loadedOnOtherPlayerTrailer = false;

    // ---- In the air
    float SelfAlignForceX = 0;  ///< Above 0, either keeps the take-off spin even with air control off.
    float SelfAlignForceZ = 0;
    float AlignSpeed = 5;  ///< How fast the spin may change, in rad/s².
    float AirControlForce = 5;
    Curve AirForceCurve{{0, 0}, {0.6f, 1}};  ///< The share of it, by seconds in the air.
    float airControlPower = 0;               ///< The player's setting, 0..1.

    // ---- Damage. Heat, cooling and the damage from heat and water count for each periodic check.
    float MaximumHitDamageForce = 20000;  ///< The impulse that does `MaximumHitDamage`.
    float MaximumHitDamage = 10;
    float WaterDamage = 5;
    float OverheatDamage = 5;
    float MaxTemperature = 60;
    float DamageTemperature = 50;
    float LowGearTemperatureStep = 1;
    float DiffLockTemperatureStep = 1;
    float FullWDTemperatureStep = 0.5f;
    float CoolingStep = 1;
    bool HasSnorkel = false;

    // ---- What befalls it
    Event<const std::string&> notified;  ///< A stunt or a warning, in words for the driver.
    Event<> caughtFire;                  ///< With each blow that leaves little health.
    Event<> exploded;
    Event<> refillOffered;  ///< Out of health in a career level. Time stands still until the offer is answered.
    Event<> wrecked;        ///< Out of health for the second time in that level.
    // Heard by whichever race is running, which the vehicle does not know.
    static inline Event<const Collider&> playerEnteredTrigger;  ///< The player's vehicle, into a trigger.
    static inline Event<CarController&> respawning;             ///< Before it is set down at a spawn point.

    // ---- Published
    float xInput = 0;
    float yInput = 0;
    float Speed = 0;  ///< Negative backwards, as is `Throttle`.
    float Throttle = 0;
    float Steering = 0;  ///< Degrees.
    float Braking = 0;
    float Handbraking = 0;
    float currentBrakeTorque = 0;
    float CurrentTorque = 0;  ///< Before the throttle.
    float LeveledMaxTorque = 0;
    float LeveledMaxSpeed = 0;
    float FinalTorquePercentage = 0;
    int WheelsOffTheGround = 0;
    bool Grounded = false;        ///< By at least one wheel.
    bool TouchingGround = false;  ///< With the body.
    Vec3 acceleration;            ///< Along the vehicle's axes.
    float DrivetrainTemperature = 0;
    float FlyingTime = 0;
    float LongTilt = 0;  ///< The sines of pitch and roll.
    float LatTilt = 0;

    /// `Any` for a vehicle without vehicle data.
    VehicleType Kind() const;
    /// The slots' wheels, or the four corner road wheels of a tracked vehicle.
    std::vector<WheelView> MainWheels() const;
    /// The slots' wheels, or every road wheel of a tracked vehicle.
    std::vector<WheelView> AllWheels() const;
    /// These three count `MainWheels`.
    int WheelsCount() const;
    int NotGroundedWheels() const;
    /// Degrees in this frame, despite the name.
    float AverageRPM() const;
    /// 0 rear, 1 front, 2 both.
    int DriveType() const { return FWD ? (RWD ? 2 : 1) : 0; }
    /// 0 none, 1 rear, 2 front and rear, 3 between the axles too.
    int DiffLockType() const { return InteraxleDiffLock ? 3 : FrontDiffLock ? 2 : RearDiffLock ? 1 : 0; }
    /// 0..1, where 1 begins to hurt.
    float Heat() const { return DamageTemperature > 0 ? Clamp01(DrivetrainTemperature / DamageTemperature) : 0; }
    /// Rolled past its side, and hardly moving.
    bool NeedsFlip() const;
    /// The driving screen, if there is one and this is the player's vehicle.
    CarUIControl* Hud() const;

    CarControllerData GetCarControllerData() const { return *this; }
    void SetCarControllerData(const CarControllerData& cData);

    /// Hands the drive, lock, tyre and power settings on to the wheels and the engine.
    void OnValidate();
    /// A `DriveType`; any other number drives no wheel.
    void SetDrive(int TypeID);
    /// A `DiffLockType`.
    void SetDiffLock(int TypeID);
    void SetupFrictionValues();
    /// Sets each wheel's grip from the grip part and from what the ground gives that slot's tyre model.
    void UpdateFriction(const std::function<float(int slot, int tyre)>& groundFriction);
    void SetZeroFriction();
    void SetDefaultFriction();
    void UpdateMotorPower();
    /// The peak figure on the dyno, whatever the health.
    float GetMaxTorque() const;
    void UpdateEngineModel();
    /// Holds until the input is next read.
    void SteerTowards(Vec3 pos);

    /// For a vehicle that stands in water with its surface at that height in the world.
    void CheckWaterDamage(float waterLevel);
    void barrelDmg();
    /// Whether its health is low enough for a fire.
    bool Burning() const;
    void RepairVehicle() { CarHealth = 100; }
    /// Sets it back on its wheels where it lies.
    void FlipCar();
    /// `customMap` looks for the ground further above the spawn point.
    void RespawnCar(const Pose& spawnPoint, bool customMap);

    void SendLoadOnTrailerRequest(VantorTransformView& otherTView);
    void OnLoadOnTrailerResponseAccepted(VantorTransformView& sender);
    void OnLoadOnTrailerResponseDeclined(const VantorTransformView& sender);
    void CancelTrailerLoadWaiting();
    void LoadOnOtherTrailer(VantorTransformView& trailerOwner);
    void UnloadFromOtherTrailer();

    Vec3 CalculateCOMPosition() const;
    void SetCOM(Vec3 comPos);
    void SetCalculatedCOM();

    void OnCreate() override { LinkParts(); }
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    /// With one of `BodyColliders`, not with a wheel.
    bool TouchesBody(const Contact& contact) const;

private:
    /// What a flight has done so far towards a flip or a spin.
    struct Stunt {
        bool Passed90Degrees = false;
        bool PassedVerticalState = false;
        float AngleCounter = 0;  ///< Degrees of heading.
        Vec3 prevForward;
    };

    void LinkParts();
    void SetUpHud();
    void FindLowestPoint();
    void AssignWheelRoles();
    void KeepCenterOfMass();
    void PlaceShadow() const;
    void GetDataFromSurfaceManager();
    void HoldStill();

    void DoTrailering();
    VantorTransformView* FindTrailerToRide() const;
    void WaitForTrailerOwner(VantorTransformView* owner);

    void DoInput();
    void SetKeySteering() const;
    float SteeringLock() const;
    void DoCarHandling();
    void ReadPedals();
    float DriveTorque() const;
    void TurnSteering();
    void FeedWheel(const _Wheel& slot) const;

    void SetDiffLock();
    void SetupCounterWheels();
    bool WheelsStarted() const;
    bool IsRear(size_t slot) const { return IsRearSlot(slot, wheels.size()); }
    void SetFrictionCoefficients(float value);
    float PartBonus(PowerPartType type, int stage) const;
    float EngineBonus() const;
    float Boosted(float percent) const;

    void PreventFromSideSlide();
    void DoAntiroll();
    void DoAirForces();
    Vec3 WantedSpin(Vec3 spin) const;
    void DetectStunts(Vec3 wantedSpin);

    void CheckOverheating();
    void GotHit(const Contact& col);
    void LoseHealth(float damage);
    void SufferDamage(float damage, const std::string& warning);
    void StartHealthDown();
    Routine HealthDown();
    void FreezeBriefly(bool rehitch);
    void UnfreezeCar();

    Stunt stunt;
    Vec3 StartAngularVelocity;
    Task healthDown;
    Vec3 lowestPointOfCollider;
    Vec3 lastVelocity;
    float nextSurfaceManagerDataUpdateTime = 0;
    /// Seconds at a stand while a pull-back that began as a brake is still held.
    std::optional<float> stoppingFor_;
};

}  // namespace CustomVP
