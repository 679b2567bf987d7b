/*
 * Writes coin amounts into labels, either afresh each frame or as a count that climbs over many
 * frames. The count-ups change only the text, so the coins have to be in the balance before they
 * start.
 */
#include "game/career/rewards/coin_display.h"

#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"

void ShowNumber(ui::Text& label, int number) {
    label.text = std::to_string(number);
}

Routine CountUp(Ref<ui::Text> label, int from, int to, int step) {
    for (int shown = from; shown < to;) {
        // The cap keeps the last step from passing `to`: from 0 to 25 by 10 shows 10, 20, 25.
        shown = std::min(shown + step, to);
        ShowNumber(*label, shown);
        co_await NextFrame();
    }
}

Routine CountUpPrize(Ref<ui::Text> label, int prize, int frames) {
    co_await Seconds(1);
    const int before = DatabaseManager::GetCoins() - prize;
    // The climb depends on `frames` and not on the prize: with 500 paid into a balance of 1000, it
    // runs from 1000 to 1201, and the line below then jumps to 1500.
    co_await CountUp(label, before, before + frames, 1);
    ShowNumber(*label, DatabaseManager::GetCoins());
}

void PlayCoinBurst(Node& effect) {
    effect.SetActive(true);
    if (auto* burst = effect.GetInChildren<ui::ParticleBurst>()) burst->Play();
}

void updatecoins::OnFrame() {
    ShowNumber(*coinText, DatabaseManager::GetCoins());
}

void CoinsManager::RewardedCoins(int Coins) const {
    const int total = Prefs::GetCount(CareerKeys::kTotalCash) + Coins;
    Prefs::SetInt(CareerKeys::kTotalCash, total);
    ShowNumber(*CoinsText, total);
}
