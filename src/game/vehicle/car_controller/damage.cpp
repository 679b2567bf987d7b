// Health, and what takes it away.
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "game/foundation/game_state.h"
#include "game/hud/camera_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/saved_keys.h"
#include "platform/rooms/network_view.h"

namespace CustomVP {
namespace {

// Keeps the vehicle's health between 0 and 100 and decides what a loss of it sets off. Collisions
// and barrels can set the vehicle alight and start the health-down routine, while heat and water
// go through SufferDamage, which only weakens, warns and shakes the camera. Contacts also maintain
// TouchingGround, which the air control and the parking hold read.
constexpr float kBarrelDamage = 35;
constexpr float kLeastHitImpulse = 100;  // N s
constexpr float kLandingAngle = 20;      // A blow this near to straight up is a landing.
constexpr float kWorkingSpeed = 1;       // mph. Above it, the drive train heats up.

}  // namespace

void CarController::OnContactBegin(const Contact& contact) {
    TouchingGround = true;
    GotHit(contact);
}

void CarController::OnContactStay(const Contact&) {
    TouchingGround = true;
}

void CarController::OnContactEnd(const Contact&) {
    // The end of one contact clears the flag even if others remain; OnContactStay is what raises
    // it again.
    TouchingGround = false;
}

bool CarController::TouchesBody(const Contact& contact) const {
    return std::ranges::any_of(contact.points, [this](const ContactPoint& point) {
        return point.own && std::ranges::count(BodyColliders, point.own.Get(), &Ref<Collider>::Get) > 0;
    });
}

void CarController::GotHit(const Contact& col) {
    const float impulse = Length(col.impulse);
    // Light knocks, blows within 20 degrees of the vehicle's up axis and contacts that miss the
    // body colliders cost nothing.
    if (impulse < kLeastHitImpulse || Angle(node.Up(), col.impulse) < kLandingAngle || !TouchesBody(col)) return;
    if (col.collider && col.collider->node.GetInParents<NetworkView>()) return;
    const bool forgiving = GameState::GameMode == GameMode::Multiplayer || GameState::SceneName == "StuntPark";
    const float strength = InverseLerp(0, MaximumHitDamageForce, impulse) * (forgiving ? 0.5f : 1);
    // With an impulse at half of MaximumHitDamageForce, the share is 0.5, or 0.25 in a forgiving
    // mode. A MaximumHitDamage of 50 and a DurabilityStage of 20 then cost 0.25 * 50 * 0.8 = 10
    // health.
    LoseHealth(strength * MaximumHitDamage * (1 - 0.01f * float(DurabilityStage)));
    if (Burning()) caughtFire();
    if (CarHealth > 0) return;
    exploded();
    StartHealthDown();
}

bool CarController::Burning() const {
    constexpr float kBurningHealth = 30;
    return CarHealth <= kBurningHealth;
}

void CarController::barrelDmg() {
    LoseHealth(kBarrelDamage);
    if (Burning()) caughtFire();
    // The exact comparison works because LoseHealth clamps at 0.
    if (CarHealth == 0) StartHealthDown();
}

void CarController::CheckOverheating() {
    // The steps add up, and they are amounts for each call, not for each second, so the heating
    // rate depends on how often GetDataFromSurfaceManager calls this.
    const float heat = (FWD && RWD ? FullWDTemperatureStep : 0) +
                       (FrontDiffLock || RearDiffLock ? DiffLockTemperatureStep : 0) +
                       (LowGear ? LowGearTemperatureStep : 0);
    const float cooling = CoolingStep * (2 - 0.01f * float(DurabilityStage));
    const float change = (std::abs(Speed) > kWorkingSpeed ? heat : 0) - cooling;
    DrivetrainTemperature = Clamp(DrivetrainTemperature + change, 0, MaxTemperature);
    if (DrivetrainTemperature > DamageTemperature) SufferDamage(OverheatDamage, "Overheating!");
}

void CarController::CheckWaterDamage(float waterLevel) {
    if (!HasSnorkel && DamageWaterline && waterLevel > DamageWaterline->Position().y)
        SufferDamage(WaterDamage, "Water damage!");
}

/// Heat and water weaken a vehicle, but never set it alight or end a level.
void CarController::SufferDamage(float damage, const std::string& warning) {
    LoseHealth(damage);
    notified(warning);
    if (CameraController::Instance) CameraController::Instance->Shake();
}

void CarController::LoseHealth(float damage) {
    CarHealth = Clamp(CarHealth - damage, 0, 100);
}

void CarController::StartHealthDown() {
    // Further blows at zero health arrive here again; the running check keeps them from starting a
    // second routine.
    if (PlayerVehicle::InCareer() && !healthDown.Running()) healthDown = Start(HealthDown());
}

Routine CarController::HealthDown() {
    // The stored flag makes the refill a single offer: the first wreck stops the engine and the
    // game clock and sets the flag, and while it stays set a later one goes straight to wrecked.
    if (Prefs::GetInt(VehicleKeys::kRefillOffered) != 0) {
        wrecked();
    } else {
        refillOffered();
        if (engine) engine->SetEnabled(false);
        Time::SetScale(0);
        Prefs::SetInt(VehicleKeys::kRefillOffered, 1);
    }
    // Game time stands still during the offer, so this outlasts it and keeps further blows from failing the level.
    co_await Seconds(0.1f);
}

}  // namespace CustomVP
