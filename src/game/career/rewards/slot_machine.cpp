/*
 * Takes the price of a pull, spins the reels, and pays if they all stop on the same symbol. A pull
 * runs as a routine: the moving strips give way to the results, the symbols are set one by one,
 * and after a pause either the reward or the try-again panel opens. The spin and back buttons stay
 * off from the pull until then. A win is paid when its panel opens; the claim button only counts
 * the coins up and closes the machine.
 */
#include "game/career/rewards/slot_machine.h"

#include "engine/math/random.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/career/menu/main_menu.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/rewards/prizes.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"

namespace {

// Game seconds.
constexpr float kSpinTime = 3;
constexpr float kBetweenReels = 0.1f;
constexpr float kBeforeReward = 3;
constexpr float kBeforeTryAgain = 2;
constexpr float kBeforeClosing = 3;

constexpr int kPullsInARound = 4;

}  // namespace

void lottery::StartLottery() {
    if (!Career::Spend(coinsToSpin)) return notenoughcoinspanel->SetActive(true);
    // Runs through 2, 3, 4, 1 from its initial 1, so the fourth pull of a round is the one that
    // sees 1.
    counter = counter % kPullsInARound + 1;
    Start(SpinReels());
    AllowButtons(false);
    Prefs::SetInt(CareerKeys::kLottery, 1);
    Prefs::SetInt(CareerKeys::kLotteryCoins, 1);
}

Routine lottery::SpinReels() {
    ShowSpinning(true);
    co_await Seconds(kSpinTime);
    ShowSpinning(false);

    const bool arranged = counter != 1;
    for (size_t reel = 0; reel < images.size(); ++reel) {
        // An arranged pull draws for the first reel alone and the others repeat it; otherwise each
        // reel draws its own.
        if (reel == 0 || !arranged) lastindex = Random::Shared().Int(0, int(imageTypes.size()));
        images[reel]->texture = imageTypes.at(lastindex);
        co_await Seconds(kBetweenReels);
    }
    // Judged by the pictures and not by `arranged`, so a free draw that happens to match wins as
    // well.
    isWin = CheckWinCondition();
    After(isWin ? kBeforeReward : kBeforeTryAgain, [this] { isWin ? ShowReward() : ShowTryAgainPanel(); });
}

void lottery::ShowSpinning(bool spinning) const {
    // Results and strips swap places, so one set is hidden whenever the other is shown.
    for (ui::Image* result : images) result->node.SetActive(!spinning);
    for (Node* reel : scrolercontent) reel->SetActive(spinning);
}

void lottery::AllowButtons(bool allowed) const {
    spinbuttontwo->interactable = backbutton->interactable = allowed;
}

bool lottery::CheckWinCondition() const {
    // Comparing with the first reel is enough. Without reels this is true, and `front` is not
    // touched.
    return std::ranges::all_of(images, [&](ui::Image* reel) { return reel->texture == images.front()->texture; });
}

void lottery::ShowReward() {
    // Pays first: the label below takes the prize off a balance that must already contain it.
    getindex();
    rewardPanel->SetActive(true);
    lastindeximage->texture = imageTypes.at(lastindex);
    AllowButtons(true);
    rewardText->text = "You won a reward!";
    ShowNumber(*CoinsText, DatabaseManager::GetCoins() - coinsToAdd);
}

void lottery::getindex() {
    const std::vector<Prize>& prizes = PrizeTables::Get().slots;
    if (lastindex >= std::ssize(prizes)) return;
    // The symbol's index is also the index of its prize, so the order of `imageTypes` must match
    // the table.
    prizes[lastindex].Pay();
    coinsToAdd = prizes[lastindex].coins;
    wintext->text = prizes[lastindex].Announcement("Won");
}

void lottery::ShowTryAgainPanel() const {
    tryAgainPanel->SetActive(true);
    AllowButtons(true);
}

void lottery::CustomClaimButton() {
    // The pending close marks a claim in progress, so further taps do not start another count.
    if (closing_.Running()) return;
    Start(CountUpPrize(CoinsText, coinsToAdd));
    closing_ = After(kBeforeClosing, [this] { CloseCoinsEffects(); });
    PlayCoinBurst(*CoinsAttraction);
}

void lottery::getrewardbutt() const {
    rewardPanel->SetActive(false);
}

void lottery::watchadforfreespin() const {
    DatabaseManager::AddCoins(coinsToSpin);
    notenoughcoinspanel->SetActive(false);
}

void lottery::CloseCoinsEffects() const {
    getrewardbutt();
    CoinsAttraction->SetActive(false);
    // The whole machine is hidden, not just the reward panel, before the menu takes over again.
    node.SetActive(false);
    MainMenu::Instance->CheckForMainmenuTutOnDailyRewardClose();
    MainMenu::Instance->MuteMusic(false);
}
