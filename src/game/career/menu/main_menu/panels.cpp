// What opens from the main panel: settings, links, the way out, and the coin games.
#include "engine/audio/audio.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/career/menu/main_menu.h"
#include "game/career/menu/marks.h"
#include "game/career/menu/small_banner.h"
#include "game/career/menu/vehicle_selection.h"
#include "game/career/progress.h"
#include "game/career/rewards/daily_board.h"
#include "game/career/rewards/reward_manager.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/services/career_events.h"
#include "game/services/remote_switches.h"
#include "platform/analytics/analytics.h"
#include "platform/desktop/desktop.h"

namespace {

// Takes a pointer to a member rather than a string, so the address is read from the
// DatabaseManager instance at the moment of the click. The instance is dereferenced without a
// check and must exist by then.
void OpenLink(std::string DatabaseManager::*address) {
    SoundManager::Play(&SoundManager::SettingPrivacyClip);
    Desktop::OpenLink((*DatabaseManager::instance).*address);
}

/// The coin games have sounds of their own, so the music rests while one is open.
void ShowGame(const MainMenu& menu, Node& game, bool shown) {
    MainMenu::PlayButtonClickSound();
    menu.MuteMusic(shown);
    game.SetActive(shown);
}

}  // namespace

void MainMenu::OpenSettings() const {
    SoundManager::Play(&SoundManager::SettingPrivacyClip);
    settingsPanel->SetActive(true);
}

void MainMenu::CloseSettings() const {
    settingsPanel->SetActive(false);
    // With both toggles off, the stored choice stays as it was. Otherwise the buttons decide: on
    // stores 0, off stores 1, and OnStart reads 1 as the wheel.
    if (ButtonsToggle->IsOn() || SteeringToggle->IsOn())
        Prefs::SetInt(CareerKeys::kUsesWheel, ButtonsToggle->IsOn() ? 0 : 1);
    PlayBackSound();
}

void MainMenu::ButtonsToggleClicked() const {
    // Set without notifying, so that the other toggle's handler does not answer by setting this
    // one again.
    SteeringToggle->Set(!ButtonsToggle->IsOn(), ui::Notify::No);
}

void MainMenu::SteeringToggleClicked() const {
    ButtonsToggle->Set(!SteeringToggle->IsOn(), ui::Notify::No);
}

void MainMenu::characterCheck() const {
    // A stored avatar outside the list shows picture 0. The list itself must not be empty, because
    // at(0) would then throw.
    CharctImg->texture = charctersImg.at(Career::StoredIndex(CareerKeys::kAvatar, int(charctersImg.size())));
}

void MainMenu::currentglow(int glow) const {
    ShowOnly(Glows, glow);
}

void MainMenu::RateUs() {
    OpenLink(&DatabaseManager::RateUsUrl);
}

void MainMenu::MoreGame() {
    OpenLink(&DatabaseManager::moreGamesURL);
}

void MainMenu::OpenPrivacyPolicy() {
    OpenLink(&DatabaseManager::privacyPolicyURL);
}

void MainMenu::Quit() const {
    quitPanel->SetActive(true);
    PlayBackSound();
    RemoteSwitches::ShowInterstitialIf(RemoteSwitches::kMenuQuit);
}

void MainMenu::QuitYes() {
    Engine::Get().Quit();
    PlayButtonClickSound();
}

void MainMenu::QuitNo() const {
    quitPanel->SetActive(false);
    PlayBackSound();
}

void MainMenu::DeclinePolicy() {
    Engine::Get().Quit();
}

void MainMenu::ShowSpinPanel() const {
    ShowGame(*this, *SpinWheel, true);
}

void MainMenu::CloseSpinPanel() const {
    ShowGame(*this, *SpinWheel, false);
}

void MainMenu::ShowLotteryPanel() const {
    ShowGame(*this, *LotteryPanel, true);
}

void MainMenu::CloseLotteryPanel() {
    ShowGame(*this, *LotteryPanel, false);
    // On a first visit this is where the menu's prompt and its spoken line follow the lottery; on
    // later visits the call returns at once.
    ShowMainMenuTut();
}

void MainMenu::DailyRewardButton() {
    // The board is looked up in the scene at each press. If there is none, only the click is
    // heard.
    if (auto* board = Scene::FindFirst<DailyRewardNew>()) board->UpdateUIManaualy();
    PlayButtonClickSound();
}

// On a first visit, closing the reward leads on to the lottery, and closing that leads to the menu
// prompt. OnStart also comes through here just before it opens the spin wheel.
void MainMenu::CloseDailyRewardPanel() const {
    PlayBackSound();
    if (Career::IsFirstVisit()) ShowLotteryPanel();
}

void MainMenu::ShowRewardStore() const {
    PlayButtonClickSound();
    RewardStorePanel->SetActive(true);
}

void MainMenu::UnlockColorsWithCoinsButton() const {
    // The purchase goes to the carousel that trucktype opened last, for the vehicle and colour it
    // is showing.
    vehicldSelectRef->BuyColorWithCoins();
}

void MainMenu::ShowRewardedAdForColorsUnlocking() {
    // Only asks for the advert's grant; no colour is given and no coins are taken here.
    RewardManager::Request(Grant::kColor);
}

void MainMenu::SetRewardConfirmationStatusTrue() {
    // Without an advert manager the confirmation flag stays as it was, too.
    if (!AdsManager::Instance) return;
    SmallBanner::Hide();
    AdsManager::rewardConfirmationStatus = true;
}

void MainMenu::RewardAdForVehiclesButtonClicked() {
    CareerEvents::Vehicle("AdBtn");
}

void MainMenu::GetLotteryThroghADButton() {
    Analytics::LogEvent("lottery_getCoins_through_ADButton");
}

void MainMenu::GotSpinThroghADButton() {
    Analytics::LogEvent("got_spin_through_ad_button");
}

void MainMenu::InterAD() {
    if (AdsManager::Instance) AdsManager::Instance->ShowInterstialAds();
}

void MainMenu::buyTempCoins() {
    DatabaseManager::AddCoins(10'000'000);
}

void MainMenu::MuteMusic(bool mute) const {
    // Uses the mute flag and not the volume, because OnFrame writes the volume again on each frame
    // while the settings are closed, and a volume of 0 set here would be lost at once.
    bgAudioSource->mute = mute;
}

void MainMenu::PlayButtonClickSound() {
    SoundManager::Play(&SoundManager::buttonClickClip);
}

void MainMenu::PlayBackSound() {
    SoundManager::Play(&SoundManager::backButtonClip);
}

void MainMenu::PlayDailyRewardClaimSound() {
    SoundManager::Play(&SoundManager::CollectCoinsReward);
}
