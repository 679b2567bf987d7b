// Winning and losing, and what a win pays and opens.
#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/saved_keys.h"
#include "game/foundation/sound_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/career_events.h"
#include "game/services/review_and_share.h"
#include "game/vehicle/engine_controller.h"

namespace {

// Game seconds.
constexpr float kCelebration = 4.5f;
constexpr float kAfterAdvert = 1.5f;
constexpr float kPayingTime = 2;

constexpr int kCoinsPerFrame = 2;

// Levels count from zero, so this picks 3, 5, 7 and so on, which the player sees numbered 4, 6, 8.
bool AsksForReview(int level) {
    return level >= 3 && level % 2 == 1;
}

}  // namespace

// The shared end of a win and a loss. Both test isGameOver before coming here, so whichever comes
// first shuts out the other.
void M_GameManager::EndPlay() {
    isGameOver = true;
    playerEngine->SetEnabled(false);
    FuelWarning->SetActive(false);
    FuelWarning->Require<AudioSource>().SetEnabled(false);
    bgAudioSource->volume = 0;
    bgAudioSource->Stop();
}

void M_GameManager::levelFail() {
    // RunClock calls this on every frame once the clock rounds to zero; without this test the
    // advert and the report would be repeated each time.
    if (isGameOver) return;
    EndPlay();
    if (SoundManager::instance) SoundManager::instance->FailAudioSource->SetActive(true);
    failpanel->SetActive(true);
    ShowInterstitial();
    CareerEvents::LevelFailed();
}

void M_GameManager::levelwin() {
    if (isGameOver) return;
    EndPlay();
    // Settle pays nothing until this is set, and a respawn notice that runs out after the win
    // reads it to keep the gameplay panel hidden.
    won_ = true;
    Prefs::SetInt(CareerKeys::kImFirstUser, 1);
    Prefs::SetInt(FoundationKeys::kImFirstUserAfterGamePlay, 1);
    if (SoundManager::instance) SoundManager::instance->ResetSounds();
    SetShown({parkingFillBar->node, gameplayPanel}, false);
    Start(LevelWinScene());
    CareerEvents::LevelWon();
}

// The panel comes 6 game seconds after the win: 4.5 of celebration, the advert, then 1.5 more. The
// text set first is the balance before payment, from which PayAndGoOn later counts up.
Routine M_GameManager::LevelWinScene() {
    ShowNumber(*CoinsTextWinPanel, DatabaseManager::GetCoins());
    SetShown({confetiBlast, WinPanelAnimation}, true);
    SoundManager::Play(&SoundManager::VictoryAnimation);
    co_await Seconds(kCelebration);
    ShowInterstitial();
    co_await Seconds(kAfterAdvert);
    WinPanelAnimation->SetActive(false);
    Prefs::SetInt(CareerKeys::kAdvertsSkipped, Prefs::GetCount(CareerKeys::kAdvertsSkipped) + 1);
    Career::Frontier(modeNo) <= currentLevel ? GiveFirstWinGift() : ShowCompletePanel();
    RewardUser();
    if (AsksForReview(currentLevel) && AdsManager::Instance) AdsManager::Instance->ReviewManager->RequestReview();
}

// Adds no coins: it fills in the two offers, the plain price and its double, and moves the
// frontier up by at most one. With the frontier at 2 and level 5 won, it becomes 3.
void M_GameManager::RewardUser() const {
    ShowNumber(*levelCompleteRewardText, levelinfo->LevelPrice);
    ShowNumber(*doublerewarde, 2 * levelinfo->LevelPrice);
    const int frontier = Career::Frontier(modeNo);
    if (frontier < currentLevel) Career::RaiseFrontier(modeNo, frontier + 1);
}

void M_GameManager::ShowCompletePanel() const {
    SetShown({RewardCoinsPanel, RewardCarPanel}, false);
    CompletePanel->SetActive(true);
    if (SoundManager::instance) SoundManager::instance->WinAudioSource->SetActive(true);
}

/// True once, for whichever way of going on is chosen first.
bool M_GameManager::Settle() {
    // The order matters: before a win the exchange is not reached, so an early call does not use
    // up the one chance.
    return won_ && !std::exchange(settled_, true);
}

void M_GameManager::Next() {
    if (!Settle()) return;
    // PayAndGoOn waits in game time before it loads, so with time standing still the next scene
    // would never come.
    Time::SetScale(1);
    is_Magnet = false;
    CareerEvents::Level("win_nextButton");
    PayAndGoOn(levelinfo->LevelPrice, true);
}

/// The doubled reward counts up without the burst, and leaves the magnet as it is.
void M_GameManager::EarnedXreward() {
    if (Settle()) PayAndGoOn(2 * levelinfo->LevelPrice, false);
}

// Pays the plain price and stores the next level, with no count-up and no scene load of its own.
// After a mode's last level only the coins are added.
void M_GameManager::IncrementLevelOnHomeIfItNeedTo() {
    if (!Settle()) return;
    AdvanceCareer();
    DatabaseManager::AddCoins(levelinfo->LevelPrice);
}

/// The coins and the next level are stored together, so that quitting during the count-up cannot part them.
void M_GameManager::PayAndGoOn(int coins, bool burst) {
    // Read before the coins go in, as the count-up starts here. With 1000 coins and a price of 250
    // it runs from 1000 to 1250, though 1250 is stored at once.
    const int before = DatabaseManager::GetCoins();
    DatabaseManager::AddCoins(coins);
    const char* scene = AdvanceCareer() ? Career::SceneOf(modeNo) : Career::kMenuScene;
    CompletePanel->Require<ui::Element>().interactable = false;
    if (burst)
        PlayCoinBurst(*CoinsAnimation);
    else
        CoinsAnimation->SetActive(true);
    Start(CountUp(CoinsTextWinPanel, before, before + coins, kCoinsPerFrame));
    After(kPayingTime, [this, scene] {
        CoinsAnimation->SetActive(false);
        Load(scene);
    });
}

/// False after a mode's last level.
bool M_GameManager::AdvanceCareer() {
    if (currentLevel + 1 == Career::kLevelsPerMode) return false;
    // The member itself moves on, so the frontier is compared with the new level. Winning level 3
    // with the frontier at 3 makes both 4; replaying level 1 leaves the frontier alone.
    DatabaseManager::SetCurrentLevel(++currentLevel);
    const int frontier = Career::Frontier(modeNo);
    if (frontier < currentLevel) Career::RaiseFrontier(modeNo, frontier + 1);
    return true;
}
