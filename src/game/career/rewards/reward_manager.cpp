/*
 * Remembers which grant an advert was requested for and pays it when the advert ends. Coins go
 * through `GrantCoins`, which adds them in small steps and keeps the unpaid rest in `owed_`; other
 * grants are passed to the menu screen concerned or to the running level. One grant number is held
 * at a time, so a new request replaces the previous one.
 */
#include "game/career/rewards/reward_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/career/menu/level_selection.h"
#include "game/career/menu/main_menu.h"
#include "game/career/menu/vehicle_selection.h"
#include "game/career/rewards/bonus_board.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/rewards/coin_ladder.h"
#include "game/career/rewards/slot_machine.h"
#include "game/career/rewards/spin_wheel.h"
#include "game/foundation/database_manager.h"

namespace {

constexpr float kCoinDelay = 2;  // game seconds
constexpr float kEffectSeconds = 3;
constexpr int kCoinsPerFrame = 10;

/// Calls the first one of its class that is shown, if there is any.
template <class T, class Method, class... Args>
void Tell(Method T::*method, Args... args) {
    if (T* target = Scene::FindFirst<T>()) (target->*method)(args...);
}

}  // namespace

void RewardManager::Request(int grant) {
    if (!Instance) return;
    // Has to be set before the advert is shown, because the payout reads it when the advert ends.
    Instance->_ID = grant;
    RewaredAdsEvents::ShowRewaredAd();
}

void RewardManager::OnCreate() {
    GrantDispatcher::OnCreate();
    Instance = this;
}

void RewardManager::OnDisable() {
    // The routines must stop before the rest is paid, so that none of them adds the same coins
    // again.
    StopRoutines();
    // If 200 of 500 coins have been counted in, the other 300 are paid here at once. The exchange
    // leaves zero, so disabling again pays nothing.
    if (owed_ > 0) DatabaseManager::AddCoins(std::exchange(owed_, 0));
}

void RewardManager::button(int index) {
    levelnumber = index;
    Log::Info("level{}", index);
}

void RewardManager::OnEndRewardedAds() {
    // The rungs are numbered in a row: grant 16 is rung 2, which pays 3000 coins.
    if (_ID >= Grant::kFirstRung && _ID <= Grant::kLastRung) return GrantRung(_ID - Grant::kFirstRung);
    switch (_ID) {
        case Grant::kCoins500: return GrantCoins(500);
        case Grant::kCoins1000: return GrantCoins(1000);
        case Grant::kVehicle: return Tell(&VehicleSelection::UnlockVehicle);
        case Grant::kColor: return Tell(&VehicleSelection::ColorUnlockedWithAdSuccessful);
        case Grant::kTrainingLevel: return Tell(&LevelSelection::TrainingModeLevelsUnlock, levelnumber);
        case Grant::kMode1Level: return Tell(&LevelSelection::Mode1LevelsUnlock, levelnumber);
        case Grant::kCurrentModeLevel: return Tell(&LevelSelection::Mode2LevelsUnlock, levelnumber);
        case Grant::kMode2: return Tell(&ModesCheker::unlockmode2);
        case Grant::kMode3: return Tell(&ModesCheker::unlockmode3);
        case Grant::kAdvertBoardDay: return BonusBoard::GrantAdvertDay();
        case Grant::kSpin: return Tell(&spintimer::watchtospin);
        case Grant::kSlotCoins:
            GrantCoins(1000);
            if (auto* slots = Scene::FindFirst<lottery>()) slots->notenoughcoinspanel->SetActive(false);
            return;
        // What is left belongs to a level in progress.
        default: return GrantInLevel();
    }
}

void RewardManager::GrantCoins(int amount) {
    // Recorded before the delay starts, so that a shutdown during it still pays the full amount.
    owed_ += amount;
    Start(IncrementCoinsWithDelay(amount));
    // The coins are on their way by now; only the effect needs the menu.
    if (!MainMenu::Instance) return;
    PlayCoinBurst(*MainMenu::Instance->CoinsAttraction);
    After(kEffectSeconds, CloseCoinsAttractionEffecr);
}

void RewardManager::CloseCoinsAttractionEffecr() {
    // Checked again because the menu may have gone in the seconds since the effect began.
    if (MainMenu::Instance) MainMenu::Instance->CoinsAttraction->SetActive(false);
}

void RewardManager::GrantRung(int rung) {
    GrantCoins(RewardCoinButtons::CoinsOf(rung));
    // The climb comes before the redraw, which reads the stored rung.
    RewardCoinButtons::ClimbFrom(rung);
    Tell(&RewardCoinButtons::CheckForRewardCoinsStatus);
}

Routine RewardManager::IncrementCoinsWithDelay(int amount) {
    co_await Seconds(kCoinDelay);
    // 500 coins take 50 frames. Amounts have to be multiples of `kCoinsPerFrame`, or the last step
    // would pay too much. Grants may overlap, since each routine counts down its own `amount`.
    for (; amount > 0; amount -= kCoinsPerFrame) {
        DatabaseManager::AddCoins(kCoinsPerFrame);
        // Lowered in the same frame as the payment, so a stop at the wait below finds the two in
        // agreement.
        owed_ -= kCoinsPerFrame;
        co_await NextFrame();
    }
}

RewardManager& AddRewardManager(Node& node) {
    auto& manager = node.Add<RewardManager>();
    // The listener keeps a plain reference to the manager, so the manager must live as long as the
    // listener can be called; both sit on the same node.
    node.Add<RewaredAdsEvents>().onRewardedAdsDisplayed.Add([&manager] { manager.OnEndRewardedAds(); });
    return manager;
}
