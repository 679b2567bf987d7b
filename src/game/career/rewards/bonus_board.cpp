/*
 * Runs a reward board with two tracks: a gift of coins in the first cell, due when the timer runs
 * out, and a row of advert days in the cells after it. Claiming the gift restarts the timer and
 * opens a new round, and adverts can be watched only while the timer runs. Each advert granted
 * moves the stored day on; the last one also gives the truck, and DailyRewardUI::Change then
 * closes the round. The saved values hold all the progress, and the cells are redrawn from them on
 * each frame.
 */
#include "game/career/rewards/bonus_board.h"

#include "engine/scene/node.h"
#include "engine/storage/prefs.h"
#include "game/career/menu/main_menu.h"
#include "game/career/progress.h"
#include "game/career/rewards/prizes.h"
#include "game/career/rewards/reward_manager.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"

namespace {

constexpr float kHighlightScale = 1.1f;

int AdvertDays() {
    return int(PrizeTables::Get().adverts.size());
}

bool RoundComplete() {
    return Prefs::GetInt(CareerKeys::kBoardRoundComplete) != 0;
}

/// Counted from 0; "LastReward" holds the last one claimed, counted from 1.
int GiftDay() {
    // The stored number counts claims from 1, which makes it the index of the next gift. After the
    // last gift it equals the size of the list, reads as 0, and the gifts start over.
    return Career::StoredIndex(CareerKeys::kBoardGift, int(PrizeTables::Get().gifts.size()));
}

}  // namespace

int BonusBoard::AdvertDay() {
    return Career::StoredIndex(CareerKeys::kBoardDay, AdvertDays());
}

int BonusBoard::NextGift() {
    return PrizeTables::Get().gifts.at(GiftDay());
}

void BonusBoard::OnEnable() {
    // The last cell holds the truck. It is hidden once the truck is owned, except when the last
    // advert day is the next to claim.
    cells.back()->node.SetActive(!Career::Owns(0, kPrizeTruck) || AdvertDay() == AdvertDays() - 1);
    OnFrame();
}

void BonusBoard::OnFrame() {
    claimButton->SetActive(kTimer.Over());
    advertButton->SetActive(!kTimer.Over() && !RoundComplete());
    Redraw();
}

void BonusBoard::Redraw() const {
    const bool giftDue = kTimer.Over();
    cells.front()->Show(giftDue, !giftDue);
    // Closing a round sets the stored day back to 0, so the flag is needed to show the whole row
    // as claimed.
    const int claimed = RoundComplete() ? AdvertDays() : AdvertDay();
    // Cell 0 is the gift, so advert day 0 sits in cell 1. With two days claimed, cells 1 and 2 are
    // marked and cell 3 is on offer, unless the gift is due and must be taken first.
    for (int i = 1; i < std::ssize(cells); ++i) cells[i]->Show(!giftDue && i == claimed + 1, i <= claimed);
}

void BonusBoard::Claim() const {
    if (!kTimer.Over()) return;
    // Paid before the next line moves the index on; the other way round, the player would get the
    // following gift.
    DatabaseManager::AddCoins(NextGift());
    Prefs::SetInt(CareerKeys::kBoardGift, GiftDay() + 1);
    Prefs::SetInt(CareerKeys::kBoardRoundComplete, 0);
    kTimer.Restart();
}

void BonusBoard::ClaimWithAdvert() {
    RewardManager::Request(Grant::kAdvertBoardDay);
}

void BonusBoard::GrantAdvertDay() {
    // Read once, before the day is stored, so that the coins, the truck and the new value all
    // refer to the same day.
    const int day = AdvertDay();
    DatabaseManager::AddCoins(PrizeTables::Get().adverts.at(day));
    if (day == AdvertDays() - 1) Career::GiveVehicle(0, kPrizeTruck);
    Prefs::SetInt(CareerKeys::kBoardDay, day + 1);
    if (DailyRewardUI::dailyRewardUI) DailyRewardUI::dailyRewardUI->Change();
}

void BonusBoard::Close() const {
    node.SetActive(false);
    MainMenu::Instance->mainPanel->SetActive(true);
}

void DailyRewardUI::Change() const {
    // Reads the raw value, because AdvertDay would turn a day equal to the count into 0 and the
    // end of the round would never be noticed.
    if (Prefs::GetInt(CareerKeys::kBoardDay) == AdvertDays()) {
        Prefs::SetInt(CareerKeys::kBoardDay, 0);
        Prefs::SetInt(CareerKeys::kBoardRoundComplete, 1);
        dailyRewardsInterface->cells.back()->node.SetActive(false);
    }
    dailyRewardsInterface->Redraw();
}

void DailyRewardUI::Show(bool available, bool claimed) const {
    node.SetLocalScale(Vec3(available ? kHighlightScale : 1));
    AvailableClaim->SetActive(available);
    Claimed->SetActive(claimed);
}
