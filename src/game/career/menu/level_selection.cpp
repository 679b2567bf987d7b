/*
 * Shows which modes and levels are open, and opens more for adverts or coins. A mode's progress is
 * one number, its frontier: levels up to it are open. `CheckUnlockLevels` redraws the grid from
 * that number, and `Open` and `Buy` raise it and lead back there. Training levels opened singly
 * have their own saved keys and are drawn over the grid by `unlockedLEVELS`, without moving the
 * frontier.
 */
#include "game/career/menu/level_selection.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/career/menu/main_menu.h"
#include "game/career/menu/marks.h"
#include "game/career/menu/small_banner.h"
#include "game/career/progress.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/economy.h"
#include "game/foundation/sound_manager.h"
#include "game/services/remote_switches.h"
#include "game/services/scene_loader.h"
#include "platform/analytics/analytics.h"

namespace {

constexpr int kPopTenths[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 10, 9, 8, 9};
constexpr float kPopStepSeconds = 0.01f;
constexpr int kLastSingleLevel = 4;

std::string SingleKey(int level) {
    return fmt::format(CareerKeys::kSingleLevel, level);
}

bool CanOpenSingly(int level) {
    // False for a level that is already open singly, which keeps `BuylevelsTraingMode` from
    // charging twice.
    return level >= 1 && level <= kLastSingleLevel && Prefs::GetInt(SingleKey(level)) == 0;
}

}  // namespace

void ModesCheker::OnStart() {
    Instance = this;
    ShowLocks();
}

void ModesCheker::unlockmode2() const {
    Prefs::SetInt(CareerKeys::kMode2Unlock, 1);
    ShowLocks();
}

void ModesCheker::unlockmode3() const {
    Prefs::SetInt(CareerKeys::kMode3Unlock, 1);
    ShowLocks();
}

void ModesCheker::ShowLocks() const {
    const bool secondOpen = Prefs::GetInt(CareerKeys::kMode2Unlock) == 1;
    Mode2lock->SetActive(!secondOpen);
    Reward2->SetActive(!secondOpen);
    Mode3lock->SetActive(Prefs::GetInt(CareerKeys::kMode3Unlock) != 1);
    Reward3->SetActive(secondOpen);
}

void LevelSelection::CheckUnlockLevels() {
    const int mode = Career::Mode();
    const int frontier = Career::Frontier(mode);
    // Level indices start at 0: a frontier of 3 opens the first four buttons.
    for (int level = 0; level < std::ssize(levelButtons); ++level) ShowOpen(level, level <= frontier);
    // An index of -1 matches no entry, so the offers of the other modes are hidden.
    ShowOnly(Rewardbtn, mode == 0 ? frontier : -1);
    ShowOnly(Rewardbtn1, mode == 1 ? frontier : -1);
    ShowOnly(Rewardbtn2, mode >= 2 ? frontier : -1);
    Choose(frontier);
    // Reopening the grid or raising the frontier can come while the buttons are still popping, and
    // two routines would then fight over their scale.
    animation_.Stop();
    animation_ = Start(ButtonsAnim());
}

void LevelSelection::ShowOpen(int level, bool open) const {
    ui::Button& button = *levelButtons.at(level);
    button.interactable = open;
    button.node.Child(kOpen).SetActive(open);
    button.node.Child(kLock).SetActive(!open);
}

// Both marks are set on every button, so the earlier choice is cleared without being remembered.
// The level is also stored as the current one.
void LevelSelection::Choose(int level) const {
    for (int i = 0; i < std::ssize(levelButtons); ++i) {
        levelButtons[i]->node.Child(kFace).SetActive(i != level);
        levelButtons[i]->node.Child(kSelected).SetActive(i == level);
    }
    DatabaseManager::SetCurrentLevel(level);
}

Routine LevelSelection::ButtonsAnim() {
    for (const int tenths : kPopTenths) {
        // Tenths of full size: the buttons grow from 0 to 1.2, shrink to 0.8 and rest at 0.9.
        for (ui::Button* button : levelButtons) button->node.SetLocalScale(Vec3(float(tenths) / 10));
        co_await Seconds(kPopStepSeconds);
    }
}

void LevelSelection::SelectLevel(int level) const {
    if (level < 0 || level >= std::ssize(levelButtons))
        return Log::Warning("Index 'i' is out of bounds for the levelButtons array.");
    Choose(level);
    MainMenu::PlayButtonClickSound();
}

void LevelSelection::next() const {
    // Filled in before the panel is activated, so that the loader has its scene name from the
    // start.
    loadingPanel->sceneName_s = Career::SceneOf(Career::Mode());
    loadingPanel->node.SetActive(true);
    SoundManager::Play(&SoundManager::MissinSelectButton);
    MainMenu::InterAD();
    SmallBanner::Hide();
    Analytics::LogEvent("level_selection");
}

void LevelSelection::Back() const {
    ModeSelectionPanel->SetActive(true);
    node.SetActive(false);
    MainMenu::PlayBackSound();
    RemoteSwitches::ShowInterstitialIf(RemoteSwitches::kLevelSelectionBack);
}

void LevelSelection::Open(int mode, int level) {
    // The grid is redrawn only if the frontier is reported as raised. A redraw also moves the
    // choice to the new frontier.
    if (Career::RaiseFrontier(mode, level)) CheckUnlockLevels();
}

void LevelSelection::Buy(int mode, int level) {
    // The level is capped at the mode's last one before the comparison. With a frontier of 7,
    // asking for level 7 opens nothing and costs nothing, as the test comes before `Spend`.
    const bool opensAny = std::min(level, Career::kLevelsPerMode - 1) > Career::Frontier(mode);
    if (opensAny && Career::Spend(Economy::Get().levelPrice)) Open(mode, level);
}

void LevelSelection::Mode2LevelsUnlock(int level) {
    // Takes the mode from the current choice, unlike the training and mode 1 versions, which name
    // theirs.
    Open(Career::Mode(), level);
}

void LevelSelection::BuyLevelsMode2(int level) {
    Buy(Career::Mode(), level);
}

void LevelSelection::unlocklevel(int level) const {
    if (CanOpenSingly(level)) Prefs::SetInt(SingleKey(level), 1);
    unlockedLEVELS();
}

void LevelSelection::BuylevelsTraingMode(int level) const {
    // Nothing is stored until the coins are spent, so the same check inside `unlocklevel` still
    // passes.
    if (CanOpenSingly(level) && Career::Spend(Economy::Get().levelPrice)) unlocklevel(level);
}

void LevelSelection::unlockedLEVELS() const {
    for (int level = 1; level <= kLastSingleLevel; ++level) {
        if (Prefs::GetInt(SingleKey(level)) != 1) continue;
        ShowOpen(level, true);
        // Offers are indexed by the frontier below the level they open: level 3 has its offer at
        // index 2.
        Rewardbtn.at(level - 1)->SetActive(false);
    }
}
