// What a level gives when it is won for the first time: coins or a vehicle.
#include "engine/render/snapshot.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/career/level/game_manager.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/economy.h"
#include "game/foundation/sound_manager.h"
#include "game/garage/fleet.h"
#include "game/services/remote_switches.h"

namespace {

using CareerKeys::kVehiclesGiven;
// These count first wins and are not level numbers.
constexpr std::array kWinsThatPayCoins{1, 5, 9, 13, 17};
constexpr int kWinsWithoutAdverts = 3;
constexpr int kWinsOnProfile = 30;
constexpr int kCountedFrames = 200;
constexpr float kCollectingCoins = 1.85f;  // Game seconds, as is the next.
constexpr float kCollectingVehicle = 0.5f;
constexpr Int2 kPictureSize{768, 384};

int TypeOf(const FleetEntry& vehicle) {
    return static_cast<int>(vehicle.group);
}

// The win count itself has no ceiling, but the profile and the unlocked levels stop at 30: the
// 31st win returns 31 and stores 30 for both.
int CountFirstWin() {
    const int wins = Prefs::GetCount(CareerKeys::kWins) + 1;
    Prefs::SetInt(CareerKeys::kWins, wins);
    Prefs::SetInt(CareerKeys::kWinsOnProfile, std::min(wins, kWinsOnProfile));
    DatabaseManager::SetLevelsUnlocked(std::min(wins, kWinsOnProfile));
    return wins;
}

}  // namespace

// Leads to one of three panels: coins, a vehicle, or the complete panel when no vehicle is left to
// give. Win 5 pays coins, while win 6 looks for a vehicle.
void M_GameManager::GiveFirstWinGift() {
    const int wins = CountFirstWin();
    SetShown(RewardDisable, wins <= kWinsWithoutAdverts);
    SetShown(RewardEnable, wins > kWinsWithoutAdverts);
    if (std::ranges::count(kWinsThatPayCoins, wins) == 0) return CheckForCarRewardOnLevelComplete();
    // Read before the coins are added, so the gift panel starts from the old balance and the win
    // panel has the new one.
    ShowNumber(*CoinsTextForCoinsRewardPanel, DatabaseManager::GetCoins());
    DatabaseManager::AddCoins(Economy::Get().levelGift);
    ShowNumber(*CoinsTextWinPanel, DatabaseManager::GetCoins());
    RewardCoinsPanel->SetActive(true);
    SoundManager::Play(&SoundManager::RewardPanel);
}

// The stored number is the next place in the list, and it moves on past vehicles that the player
// already owns. With 2 stored, entry 2 owned and entry 3 not, it becomes 3, then 4, and entry 3 is
// given.
void M_GameManager::CheckForCarRewardOnLevelComplete() {
    for (int i = Prefs::GetCount(kVehiclesGiven); i < std::ssize(CarsOnLevelReward); ++i) {
        const FleetEntry& gift = *CarsOnLevelReward[i];
        Prefs::SetInt(kVehiclesGiven, i + 1);
        if (Career::Owns(TypeOf(gift), gift.index)) continue;
        Career::GiveVehicle(TypeOf(gift), gift.index);
        if (gift.group == FleetGroup::Premium) RewardCarPanelImage->color = YellowPanel;
        RewardCarName->text = gift.name;
        RewardCarRender->texture =
            Snapshot::OfTemplate(Assets::Require<Template>(gift.PortraitPath()), {.size = kPictureSize});
        SpeedBar->fillAmount = gift.race;
        BreakBar->fillAmount = gift.brake;
        HandlingBar->fillAmount = gift.handling;
        RewardCarPanel->SetActive(true);
        return SoundManager::Play(&SoundManager::RewardPanel);
    }
    ShowCompletePanel();
}

// The coins were added when the panel opened, so this only plays their collection. The button is
// disabled first, or a second press would start the burst and the count again.
void M_GameManager::OkayButtonOnCoinsReward() {
    SoundManager::Play(&SoundManager::CollectCoinsReward);
    CollectCoinsRewardButton->interactable = false;
    PlayCoinBurst(*CoinsRewardAnimation);
    Start(CountUpPrize(CoinsTextForCoinsRewardPanel, Economy::Get().levelGift, kCountedFrames));
    After(kCollectingCoins, [this] {
        CoinsRewardAnimation->SetActive(false);
        ShowCompletePanel();
    });
}

// Skipping loses nothing, since the coins or the vehicle were given before the panel appeared.
void M_GameManager::skip_coins_reward() const {
    ShowCompletePanel();
    RemoteSwitches::ShowInterstitialIf(RemoteSwitches::kRewardSkipped);
}

// The stored number is one past the last gift, so 4 means entry 3. The range check covers a count
// of zero and a list shorter than the stored number.
void M_GameManager::DriveRewardCarButton() {
    const int given = Prefs::GetInt(kVehiclesGiven);
    if (given < 1 || given > std::ssize(CarsOnLevelReward)) return;
    const FleetEntry& gift = *CarsOnLevelReward[given - 1];
    SoundManager::Play(&SoundManager::CollectVehicleReward);
    CollectVehicleRewardButton->interactable = false;
    DatabaseManager::SetVehicleType(TypeOf(gift));
    DatabaseManager::SetCurrentVehicle(gift.index);
    After(kCollectingVehicle, [this] { ShowCompletePanel(); });
}

void M_GameManager::SetSecondCarAsDriveCar() const {
    DatabaseManager::SetVehicleType(0);
    DatabaseManager::SetCurrentVehicle(1);
    ShowCompletePanel();
}
