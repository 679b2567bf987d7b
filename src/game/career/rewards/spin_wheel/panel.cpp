/*
 * Runs the panel around the wheel: it shows the coins and free spins, adds spins, takes one for
 * each turn of the wheel and announces the result. OnFrame polls for a due free spin and refreshes
 * the button and counter. SpinWheelManager reaches the panel through `instance`, calling onclick()
 * when a spin starts and Announce() when the wheel rests. Announce() leaves the outcome in
 * CoinsToAdd, on which the claim button then acts.
 */
#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/career/menu/small_banner.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/rewards/prizes.h"
#include "game/career/rewards/spin_wheel.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/services/remote_switches.h"

namespace {

constexpr float kBeforeCongratulations = 0.5f;  // game seconds
// An index into rewardSprites, read with at(), so that list needs at least eleven entries.
constexpr int kFreeSpinSlice = 10;
constexpr const char* kCollect = "Collect Reward!!";

}  // namespace

void spintimer::OnEnable() {
    ShowNumber(*CoinsDisplayText, DatabaseManager::GetCoins());
    watchadforspin->SetActive(true);
    timer_ = Start(CheckTimer());
    if (FreeSpins::Count() > 0) OfferSpin();
    SmallBanner::Hide();
}

void spintimer::OnStart() {
    instance = this;
    if (Prefs::GetInt(CareerKeys::kSpinFirstTime) == 0) {
        Prefs::SetInt(CareerKeys::kSpinFirstTime, 1);
        // Hidden on the first visit only; onclick() shows it once the spins have run out.
        Timmer->SetActive(false);
    }
    // A timer that is already running is left alone, so opening the panel again does not lengthen
    // the wait.
    if (!kFreeSpinTimer.Started()) kFreeSpinTimer.Restart();
}

void spintimer::OnFrame() {
    if (IsEligibleForReward()) GrantReward();
    const bool turning = spinWheelManager->IsWheelSpinning();
    // OnSpinButtonClick() does not look at the number of spins, so it is here that having none
    // bars the button.
    spinButton->interactable = FreeSpins::Count() > 0 && !turning;
    for (Component* circle : CircleAnimations) circle->SetEnabled(turning);
    SpinCounter->text = fmt::format("SPINS : {}", FreeSpins::Count());
}

void spintimer::OnDisable() {
    if (!Career::IsFirstVisit()) SmallBanner::Show();
}

void spintimer::GrantReward() {
    FreeSpins::Add(1);
    kFreeSpinTimer.Restart();
}

void spintimer::OfferSpin() const {
    arrow->SetActive(true);
    watchadforspin->SetActive(true);
}

Routine spintimer::CheckTimer() {
    arrow->SetActive(false);
    co_await CountDown(kAdvertSpinTimer, timeText);
    OfferSpin();
    timeText->text = kCollect;
}

void spintimer::onclick() {
    // Only watchtospin() sets this flag, and the exchange clears it, so the countdown restarts
    // once for each such spin. The old routine is stopped first, or two would write to timeText.
    if (std::exchange(ispining, false)) {
        kAdvertSpinTimer.Restart();
        timer_.Stop();
        timer_ = Start(CheckTimer());
    }
    arrow->SetActive(false);
    FreeSpins::Add(-1);
    if (FreeSpins::Count() <= 0) Timmer->SetActive(true);
    watchadforspin->SetActive(false);
}

void spintimer::Word(const std::string& title, const std::string& text, const std::string& button) const {
    CongratsPanelTitle->text = title;
    CongratsRewardText->text = text;
    ClaimCloseButtonText->text = button;
}

void spintimer::Announce(int slice, const Prize* prize) {
    // One number carries three outcomes: coins above zero, nothing at zero, and another spin as
    // kAnotherSpin. That constant has to be negative, so that ClaimSpinRewardButton() returns
    // before any coins are counted.
    CoinsToAdd = !prize ? 0 : prize->spin ? kAnotherSpin : prize->coins;
    if (prize) RewardImage->texture = rewardSprites.at(slice);
    // A null prize gives zero coins, so it is not dereferenced here.
    if (CoinsToAdd > 0) Word("Congratulations", prize->Announcement("Won"), "Claim");
    if (CoinsToAdd == 0) Word("So Close", "Better Luck Next Time", "Close");
    if (CoinsToAdd == kAnotherSpin) {
        Word("Not Bad", "You Got Another Spin, Try Again", "Claim");
        OfferSpin();
    }
    backbutton->interactable = true;
    watchadforspin->SetActive(true);
    Start(wiatforpanle());
}

Routine spintimer::wiatforpanle() {
    co_await Seconds(kBeforeCongratulations);
    congratspanel->SetActive(true);
    // Read after the wait; OnFinishedSpin() has set `sorry` before it calls Announce().
    confetti->SetActive(!spinWheelManager->sorry);
}

void spintimer::ClaimSpinRewardButton() {
    congratspanel->SetActive(false);
    confetti->SetActive(false);
    // The prize's Pay() ran when the wheel stopped, before the panel opened; what follows is the
    // coin burst and the count.
    if (CoinsToAdd <= 0) return;
    PlayCoinBurst(*CoinsAttractor);
    Start(CoinsIncrement());
}

Routine spintimer::CoinsIncrement() {
    co_await CountUpPrize(CoinsDisplayText, CoinsToAdd);
    if (AdsManager::Instance && RemoteSwitches::IsOn(RemoteSwitches::kSpinWheel))
        AdsManager::Instance->ShowInterstialStaticAds();
}

void spintimer::watchtospin() {
    ispining = true;
    OfferSpin();
    FreeSpins::Add(1);
    timeText->text = kCollect;
    // This ends the countdown, and also any coin count still under way, so the balance is written
    // out in full on the next line.
    StopRoutines();
    ShowNumber(*CoinsDisplayText, DatabaseManager::GetCoins());
    CoinsToAdd = kAnotherSpin;
    RewardImage->texture = rewardSprites.at(kFreeSpinSlice);
    Word("Reward Granted", "You've Got a Free Spin", "Close");
    congratspanel->SetActive(true);
}
