// Putting the vehicle back at the last checkpoint.
#include "engine/physics/rigidbody.h"
#include "game/career/level/game_manager.h"
#include "game/vehicle/placing.h"

namespace {

constexpr float kRespawnDelay = 1.5f;  // Game seconds, as is the next.
constexpr float kNoticeTime = 1;

}  // namespace

void M_GameManager::ResetCarPOs() {
    if (std::exchange(isBeingRespawn, true)) return;
    AnnounceRespawn();
    After(kRespawnDelay, [this] { PutCarBack(); });
}

void M_GameManager::ResetCarImidiate() {
    AnnounceRespawn();
    PutCarBack();
}

void M_GameManager::AnnounceRespawn() const {
    ButtonClickSound();
    warningText->SetActive(true);
    gameplayPanel->SetActive(false);
}

void M_GameManager::PutCarBack() {
    // A spin kept from the air would turn the vehicle away from the trail once it is set down.
    playerRigidbody->Stop();
    PlayerCar->SetWorldPose(resetPosition->WorldPose());
    Utility::AlignVehicleByGround(*PlayerCar, false);
    After(kNoticeTime, [this] {
        warningText->SetActive(false);
        gameplayPanel->SetActive(!won_);
        isBeingRespawn = false;
    });
}
