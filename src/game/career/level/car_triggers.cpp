/*
 * Turns the vehicle's contact with a level's trigger volumes into changes to that level. Creation
 * tags the vehicle's body colliders and hangs its fire and explosion on the car's own signals;
 * from then on each contact is sorted by the volume's tag. Short effects happen on the spot, while
 * those that take time run as routines and hold the level by `Ref`. The clock, coins, reset place
 * and boost flag all live in `M_GameManager`, so nothing happens without its instance.
 */
#include "game/career/level/car_triggers.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/career/level/game_manager.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/rewards/reward_manager.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/economy.h"
#include "game/foundation/sound_manager.h"
#include "game/services/remote_switches.h"
#include "game/vehicle/car_controller.h"

namespace {

constexpr float kBlastTime = 2;       // Seconds.
// An empty bar is full after ten frames, however long they last.
constexpr float kParkingStep = 0.1f;  // Of the bar, in each frame.

// With the switch on, time is not stopped here and `grant` records what the advert is for.
// Otherwise the game freezes until a button on the panel ends in `CloseOffer`.
void Offer(Node& pickup, Grant::Id grant, Node& panel) {
    if (RemoteSwitches::IsOn(RemoteSwitches::kPickupAdvert)) {
        RewaredAdsEvents::ShowReward();
        IdSetter::Get_Id_Gp(grant);
    } else {
        Time::SetScale(0);
        panel.SetActive(true);
    }
    SoundManager::Play(&SoundManager::boost_magnet);
    pickup.SetActive(false);  // At once, or the vehicle's other colliders would take it too.
    pickup.Destroy();
}

}  // namespace

void M_CarController::OnCreate() {
    auto& car = node.Require<CustomVP::CarController>();
    for (const Ref<Collider>& collider : car.BodyColliders) collider->node.tag = LevelTag::kPlayer;
    fire = Instantiate("ParticleEffects/VehicleFire", &node).Require<ParticleSystem>();
    vehicleExplode = Instantiate("ParticleEffects/VehicleExplosion", &node).Require<ParticleSystem>();
    car.caughtFire.Add(*this, [this] { fire->Play(); });
    car.exploded.Add(*this, [this] { vehicleExplode->Play(); });
}

void M_CarController::OnFrame() {
    M_GameManager* level = M_GameManager::instance;
    if (!level) return;
    if (!level->playerCarController->Burning()) fire->Stop();
    // Repeated on every frame of a boost, because the surface manager sets the drag again.
    if (level->is_Nos) level->playerRigidbody->drag = 0;
    if (Input::Pressed(KeyCode::M) && !level->isGameOver) level->ResetCarPOs();
}

// A vehicle has several colliders, so one pass can call this more than once. Volumes that count
// once are therefore switched off first.
void M_CarController::OnTriggerEnter(Collider& other) {
    M_GameManager* level = M_GameManager::instance;
    if (!level || level->isGameOver) return;
    Node& volume = other.node;
    if (volume.tag == LevelTag::kTime) {
        volume.SetActive(false);
        Start(AddTime(level));
        SoundManager::Play(&SoundManager::boostpickup);
    } else if (volume.tag == LevelTag::kCheckpoint) {
        volume.SetActive(false);
        // The volume itself becomes the reset place, so it is only hidden and not destroyed.
        level->resetPosition = volume;
        SoundManager::Play(&SoundManager::beepClip);
    } else if (volume.tag == LevelTag::kBarrel) {
        HitBarrel(volume, *level);
    } else if (volume.tag == LevelTag::kCoin) {
        volume.SetActive(false);
        DatabaseManager::AddCoins(Economy::Get().coin);
        ShowNumber(*level->coinsTextGameplay, DatabaseManager::GetCoins());
        SoundManager::Play(&SoundManager::NewCoinsPickupClip);
    } else if (volume.tag == LevelTag::kFinish) {
        // The finish stays active, so these two checks keep a second contact from filling the bar
        // or winning again.
        if (!isParked && !parking_.Running()) parking_ = Start(Park(level));
    } else if (volume.tag == LevelTag::kRespawn) {
        SoundManager::Play(&SoundManager::panelwoosh);
        level->ResetCarPOs();
    } else if (volume.tag == LevelTag::kBoost) {
        Offer(volume, Grant::kBoost, *level->GP_reward_panel_nos);
    } else if (volume.tag == LevelTag::kMagnet) {
        Offer(volume, Grant::kMagnet, *level->GP_reward_panel_magnet);
    }
}

Routine M_CarController::AddTime(Ref<M_GameManager> level) {
    level->timeLeft += Economy::Get().timeBonus;
    level->timer->SetActive(true);
    co_await Seconds(0.5f);
    level->timerText->color = {0, 1, 0, 1};
    level->timer->SetActive(false);
    co_await Seconds(2);
    level->timerText->color = kWhite;
}

// The blast is a child of the barrel, so the barrel must stay active until `kBlastTime` is over.
// Until then only its mesh and collider are switched off.
void M_CarController::HitBarrel(Node& barrel, M_GameManager& level) {
    ++barrelcount;
    barrel.Child(0).SetActive(true);
    barrel.Require<MeshRenderer>().SetEnabled(false);
    barrel.Require<MeshCollider>().SetEnabled(false);
    SoundManager::Play(&SoundManager::blast);
    level.playerCarController->barrelDmg();
    After(kBlastTime, [spent = Ref(barrel)] { spent->SetActive(false); });
}

Routine M_CarController::Park(Ref<M_GameManager> level) {
    ui::Image& bar = *level->parkingFillBar;
    bar.node.SetActive(true);
    while (bar.fillAmount < 0.99f) {
        bar.fillAmount = Clamp01(bar.fillAmount + kParkingStep);
        co_await NextFrame();
    }
    isParked = true;
    level->levelwin();
}
