/*
 * Runs what the vehicle sets off by touching a trigger. VehicleTrigger::OnTriggerEnter fixes the
 * order: Accepts filters the collider, EnterEvent and the kind's own Fire follow, and then the
 * node is switched off. Coins are also pulled towards the vehicle on each frame while the level's
 * is_Magnet is on.
 */
#include "game/career/level/pickups.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/career/level/game_manager.h"
#include "game/career/rewards/coin_display.h"
#include "game/foundation/layers.h"
#include "game/foundation/sound_manager.h"
#include "game/ground/surface_manager.h"

namespace {

constexpr float kEffectTime = 2;  // Game seconds.
constexpr float kCoinDrag = 5;    // Keeps a pulled coin from shooting past the vehicle and out of reach.

}  // namespace

bool VehicleTrigger::Accepts(const Collider& other) const {
    return other.node.Layer() == kVehicleLayer;
}

void VehicleTrigger::OnTriggerEnter(Collider& other) {
    if (!Accepts(other)) return;
    EnterEvent();
    Fire();
    // The effect is an instance of its own, so it outlives the switching off of this node and
    // removes itself after 2 game seconds.
    if (Effect) Instantiate(Effect, node.WorldPose()).DestroyAfter(kEffectTime);
    node.SetActive(false);
}

void CustomVP::CoinsPickup::OnFrame() {
    const M_GameManager* level = M_GameManager::instance;
    // Forces add up until the next step, which does not come while time stands still.
    if (!level || !level->is_Magnet || Time::Delta() == 0) return;
    const Vec3 toPlayer = level->PlayerCar->Position() - node.Position();
    if (Length(toPlayer) >= attractDistance) return;
    // The body is added at the first pull, so coins that never come within reach do without one.
    if (!rb) {
        rb = node.GetOrAdd<Rigidbody>();
        rb->useGravity = false;
        rb->drag = kCoinDrag;
    }
    // The direction is normalized, so the pull is equally strong at any distance within reach.
    rb->AddForce(Normalized(toPlayer) * forceStrength);
}

void CustomVP::CoinsPickup::Fire() {
    SoundManager::Play(&SoundManager::NewCoinsPickupClip);
}

void FuelPickup::Fire() {
    // Only asks for the refill; raising the fuel is left to SurfaceManager.
    if (SurfaceManager::Instance) SurfaceManager::Instance->StartRefillingFuel = true;
    if (M_GameManager* level = M_GameManager::instance) ShowNumber(*level->FuelCounterText, ++level->fuelcansCounter);
    SoundManager::Play(&SoundManager::FuelPickupSound);
    SoundManager::Play(&SoundManager::FuelbarSound);
}

// Replaces the layer test by a tag, so the collider that sets it off must carry
// TriggerTagToDetect.
bool BoostPickup::Accepts(const Collider& other) const {
    return other.node.tag == TriggerTagToDetect;
}

// The animator is sought up the hierarchy, because this node is switched off right after Fire.
void TriggerForCaution::Fire() {
    if (auto* animator = node.GetInParents<Animator>()) return animator->SetEnabled(true);
    Log::Warning("The caution trigger \"{}\" has no animator", node.name);
}

void CoinsRotator::OnFrame() {
    // Scaled by the frame's time, so the coins turn at the same rate at any frame rate and stop in
    // a pause.
    const Quat turn = Euler(0, 0, speed * Time::Delta());
    for (Node* coin : node.Children()) coin->RotateLocal(turn);
}
