/*
 * Runs the claim of a daily prize, from the countdown through payment to the counting of the
 * coins. The claimed days and the wait live in the preferences, and the board is redrawn from
 * them. A claim pays at once and opens the reward panel; the collect button afterwards only
 * animates the coins and closes that panel, using the amount the claim left behind.
 */
#include "game/career/rewards/daily_board.h"

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/career/menu/main_menu.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/rewards/prizes.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/sound_manager.h"

namespace {

constexpr const char* kReady = "You can Claim Now";

}  // namespace

int DailyRewardNew::Day() {
    return Prefs::GetCount(CareerKeys::kRewardDay);
}

bool DailyRewardNew::Finished() {
    return Day() >= std::ssize(PrizeTables::Get().daily);
}

std::string DailyRewardNew::GetFormattedTime(std::chrono::seconds span) {
    const std::chrono::hh_mm_ss parts(span);
    // Whole days are dropped: a span of 26 hours reads 02:00:00.
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count() % 24, parts.minutes().count(),
                       parts.seconds().count());
}

void DailyRewardNew::UpdateUIManaualy() {
    updateUi();
    // The old routine has to end first, or two countdowns would write to the same label.
    timer_.Stop();
    timer_ = Start(CheckTimer());
}

void DailyRewardNew::updateUi() const {
    for (int i = 0; i < std::ssize(daysReward); ++i) {
        daysReward[i]->Child(kToday).SetActive(i == Day());
        daysReward[i]->Child(kClaimed).SetActive(i < Day());
    }
    // Once the days run past the pictures, the last one stays up.
    if (Day() < std::ssize(rewardSprite)) TargetSprite->texture = rewardSprite[Day()];
}

Routine DailyRewardNew::CheckTimer() {
    if (!kTimer.Over()) {
        claim->SetActive(false);
        daily_rewardpannel->SetActive(false);
        // Holds the routine here until the wait is over; the lines below then show the ready
        // state, as they do at once when there was no wait.
        co_await CountDown(kTimer, timeDues);
    }
    updateUi();
    claim->SetActive(true);
    daily_rewardpannel->SetActive(!Finished());
    timeDues->text = kReady;
}

void DailyRewardNew::onCalim() {
    // This also keeps the `at` below in range, since a finished board has no prize at `Day()`.
    if (!CanClaim()) return;
    // From here on `CanClaim` is false, so a second tap pays nothing.
    kTimer.Restart();
    const Prize& prize = PrizeTables::Get().daily.at(Day());
    prize.Pay();
    coinsToAdd = prize.coins;
    rewardText->text = prize.Announcement("Got");
    // Must follow the lookup of the prize, which uses the day before it moves on.
    Prefs::SetInt(CareerKeys::kRewardDay, Day() + 1);
    rewardPannel->SetActive(true);
    SoundManager::Play(&SoundManager::ClaimRewardButton);
    // The prize is already in the balance, so it is taken off again for show: 1500 after a prize
    // of 500 reads 1000, where the count-up begins.
    ShowNumber(*CoinsText, DatabaseManager::GetCoins() - coinsToAdd);
}

void DailyRewardNew::CustomClaimButton() {
    if (coinsToAdd == 0) return FinishCollecting();
    // A tap during the count must not start a second one on the same label.
    if (countUp_.Running()) return;
    countUp_ = Start(CoinsIncrement());
    PlayCoinBurst(*CoinsAttraction);
}

Routine DailyRewardNew::CoinsIncrement() {
    co_await CountUpPrize(CoinsText, coinsToAdd);
    FinishCollecting();
    if (!Career::HasWonALevel()) MainMenu::Instance->ShowLotteryPanel();
}

void DailyRewardNew::FinishCollecting() const {
    rewardPannel->SetActive(false);
    MainMenu::PlayDailyRewardClaimSound();
    CoinsAttraction->SetActive(false);
}

void DailyRewardNew::CloseReward() const {
    claim->SetActive(true);
    timeDues->text = kReady;
    rewardPannel->SetActive(false);
}

void DailyRewardNew::Advance1day() {
    // A wait without a stored date counts as over, so the fresh check below goes straight to the
    // ready state.
    Prefs::DeleteKey(kTimer.key);
    StopRoutines();
    UpdateUIManaualy();
}
