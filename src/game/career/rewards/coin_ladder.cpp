/*
 * Keeps the next rung in the preferences and draws the buttons, bar and counter from it. Climbing
 * does not redraw, so the caller has to do that.
 */
#include "game/career/rewards/coin_ladder.h"

#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/saved_keys.h"

int RewardCoinButtons::Rung() {
    return Career::StoredIndex(CareerKeys::kRewardLadder, kRungs);
}

void RewardCoinButtons::ClimbFrom(int rung) {
    // Taking rung 4, the top, stores 0; below it the stored rung moves up by one.
    Prefs::SetInt(CareerKeys::kRewardLadder, rung == kRungs - 1 ? 0 : Rung() + 1);
}

void RewardCoinButtons::CheckForRewardCoinsStatus() const {
    for (int i = 0; i < std::ssize(RewardCoinsButtons); ++i) RewardCoinsButtons[i]->interactable = i == Rung();
    ProgressBar->Set(float(Rung()));
    ShowNumber(*RewardCounterText, Rung());
}
