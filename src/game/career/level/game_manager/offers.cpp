// The boost, the coin magnet and the health refill. Time stands still while one is on offer.
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/career/level/game_manager.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/economy.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"

namespace {

// Every answer to an offer must come through here, or time would stay at the zero that the offer
// set.
void CloseOffer(Node& panel) {
    panel.SetActive(false);
    Time::SetScale(1);
}

// Counts real seconds, because game time stands still behind the refill panel and a wait in game
// seconds would not end.
Routine ShowBriefly(Ref<Node> notice) {
    notice->SetActive(true);
    co_await RealSeconds(1);
    notice->SetActive(false);
}

}  // namespace

// The panel is closed first so that time runs again; at scale zero the wait below would never
// finish. `M_CarController` reads `is_Nos` each frame to remove the drag.
Routine M_GameManager::Boost() {
    CloseOffer(*GP_reward_panel_nos);
    is_Nos = true;
    Nos_Particles->SetActive(true);
    co_await Seconds(Economy::Get().boostTime);
    is_Nos = false;
    Nos_Particles->SetActive(false);
}

void M_GameManager::Get_magnet_of_coins() {
    CloseOffer(*GP_reward_panel_magnet);
    is_Magnet = true;
}

void M_GameManager::Skip_reward_gp_nos() const {
    CloseOffer(*GP_reward_panel_nos);
}

void M_GameManager::Skip_reward_gp_mag() const {
    CloseOffer(*GP_reward_panel_magnet);
}

// If the payment is refused, the panel stays open and time stays stopped, so the player can still
// choose the advert or leave.
void M_GameManager::boosthealthwithcoins() {
    if (Career::Spend(Economy::Get().refillPrice)) {
        ShowNumber(*coinsTextGameplay, DatabaseManager::GetCoins());
        Refill(Economy::Get().refillHealth);
    } else {
        Start(ShowBriefly(Alert));
    }
}

void M_GameManager::boosthealthwithad() const {
    Refill(Economy::Get().advertHealth);
}

// Health is set to the given value, not raised by it. The engine comes back on only while the
// level is still being played.
void M_GameManager::Refill(float health) const {
    playerCarController->CarHealth = health;
    playerEngine->SetEnabled(!isGameOver);
    CloseOffer(*HealthgainPanel);
}

void M_GameManager::exitboostpanel() {
    CloseOffer(*HealthgainPanel);
    gameplayPanel->SetActive(false);
    levelFail();
}

void M_GameManager::WatchAdReward() {
    Prefs::SetFloat(CareerKeys::kImage, Prefs::GetFloat(CareerKeys::kImage) + 0.3f);
}
