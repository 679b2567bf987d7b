// The menu's start, and the way from Play to the level grid.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/career/menu/avatar.h"
#include "game/career/menu/cameras.h"
#include "game/career/menu/exhibit.h"
#include "game/career/menu/main_menu.h"
#include "game/career/menu/marks.h"
#include "game/career/menu/small_banner.h"
#include "game/career/menu/vehicle_selection.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/garage/fleet.h"
#include "game/services/remote_switches.h"
#include "platform/analytics/analytics.h"

namespace {

constexpr float kFirstMusicVolume = 0.1f;  // Low, so that the prompts are heard.
constexpr float kBeforeFirstLine = 0.5f;   // game seconds
constexpr float kBeforeMuting = 0.25f;

struct Framing {
    float distance;
    float drop;
};
constexpr Framing kUsualFraming{6, 0};
constexpr Framing kAtvFraming{3, 0.5f};

/// True only the first time that it is asked about a key.
bool FirstTime(const std::string& key) {
    const bool first = Prefs::GetInt(key) == 0;
    Prefs::SetInt(key, 1);
    return first;
}

void Prompt(Node& prompt, Cue SoundManager::*line) {
    if (!Career::IsFirstVisit()) return;
    prompt.SetActive(true);
    SoundManager::Say(line);
}

}  // namespace

void MainMenu::OnCreate() {
    Instance = this;
    if (!vehicldSelectRef) vehicldSelectRef = vehicleSelections.at(Career::VehicleType());
    (void)FirstTime(CareerKeys::kPrefsCleared);
    // Each vehicle wears the colour that it was last taken out in.
    vehicldSelectRef->ResetColorsForAllVehicles();
}

void MainMenu::OnEnable() {
    if (!FirstTime(CareerKeys::kProfileShown)) SmallBanner::Show();
    if (AdsManager::Instance) AdsManager::Instance->TopAdeptiveBanner();
}

void MainMenu::OnStart() {
    Time::SetScale(1);
    // Once answered, the profile is not asked again, although the other first-visit prompts go on until a level.
    AvatarPanel->SetActive(Career::IsFirstVisit() && !Avatar::Confirmed());
    // A name given before it was shared online is shared now.
    Avatar::ShareName();
    ShowMainMenuTut();
    characterCheck();
    const bool wheel = Prefs::GetInt(CareerKeys::kUsesWheel) == 1;
    ButtonsToggle->Set(!wheel);
    SteeringToggle->Set(wheel);
    // The wheel comes by itself once, at the first visit after a won level: a level failed or left earns no prize.
    if (Career::HasWonALevel() && FirstTime(CareerKeys::kSpinWheelTutorial)) {
        CloseDailyRewardPanel();
        ShowSpinPanel();
    }
}

void MainMenu::OnFrame() {
    // While the settings are open, their slider has the volume.
    if (!settingsPanel->ActiveSelf())
        bgAudioSource->volume = DatabaseManager::GetMusicVolume() == 0 ? 0
                                : Career::HasWonALevel()               ? DatabaseManager::GetMusicVolume()
                                                                       : kFirstMusicVolume;
    ShowNumber(*coinsText, DatabaseManager::GetCoins());
}

void MainMenu::ShowMainMenuTut() {
    if (!Career::IsFirstVisit()) return;
    After(kBeforeFirstLine, [] { SoundManager::Say(&SoundManager::Dialogue01); });
    MainMenuTut->SetActive(true);
}

void MainMenu::ShowVehicleSelectionTut() const {
    Prompt(*VehicleSelectionTut, &SoundManager::Dialogue02);
}

void MainMenu::ShowModeSelectionTut() const {
    Prompt(*ModeSelectionTut, &SoundManager::Dialogue03);
}

void MainMenu::ShowLevelSelectionTut() const {
    Prompt(*LevelSelectTut, &SoundManager::Dialogue04);
}

void MainMenu::PlayFromMainMenu() {
    mainPanel->SetActive(false);
    loadingWithBanner->SetActive(true);
    After(kLoadingSeconds, [this] { AfterPlayButtonClickDelay(); });
    SmallBanner::Hide();
    RemoteSwitches::ShowInterstitialIf(RemoteSwitches::kMenuPlay);
    Analytics::LogEvent("Main_menu_playbutton");
}

void MainMenu::AfterPlayButtonClickDelay() {
    loadingWithBanner->SetActive(false);
    VehicleSelection->SetActive(true);
    Analytics::LogEvent("playbutton_clicked");
    Exhibit::Remove(CarObjMainMenu);
    trucktype(0);
    UpdateButtonsUI();
    SoundManager::Play(&SoundManager::GameStartbtn);
}

void MainMenu::trucktype(int type) {
    for (::VehicleSelection* carousel : vehicleSelections) carousel->Close();
    // A carousel sets itself up for the stored type as it is shown.
    DatabaseManager::SetVehicleType(type);
    vehicldSelectRef = vehicleSelections.at(type);
    vehicldSelectRef->node.SetActive(true);
    vehicldSelectRef->ResetColorsForAllVehicles();
    SoundManager::Play(&SoundManager::SuspensionSound);
}

void MainMenu::UpdateButtonsUI() const {
    MarkOnly(VehicleTypesButtons, int(std::ranges::find(kTabTypes, Career::VehicleType()) - kTabTypes));
}

void MainMenu::VehicleTypeClickedEvent(const std::string& type) {
    Analytics::LogEvent("vehicleType_" + type + "_clicked");
}

void MainMenu::ChangeCameraValues() const {
    const Framing framing = FleetGroup(Career::VehicleType()) == FleetGroup::Atvs ? kAtvFraming : kUsualFraming;
    mainCamera->averageDistance = mainCamera->maxDistance = mainCamera->minDistance = framing.distance;
    mainCamera->targetOffset = kUp * framing.drop;
    mainCamera->targetObject = vehicldSelectRef->pos;
}

void MainMenu::InstantiateCar() {
    CarObjMainMenu = Exhibit::Place(Career::Vehicle(), vehicldSelectRef->pos->WorldPose());
    After(kBeforeMuting, [this] { Exhibit::Mute(CarObjMainMenu); });
    ChangeCameraValues();
}

void MainMenu::sevenSec() const {
    newLoading->SetActive(true);
}

void MainMenu::SelectMode(int mode) {
    Start(LoadMode());
    modePanel->SetActive(false);
    DatabaseManager::SetCurrentMode(mode);
    LevelSelectionMain->SetActive(false);
    SoundManager::Play(&SoundManager::MissinSelectButton);
    Analytics::LogEvent(fmt::format("mode{}", mode));
}

Routine MainMenu::LoadMode() {
    SmallBanner::Hide();
    newLoading->SetActive(true);
    co_await RealSeconds(kLoadingSeconds);
    newLoading->SetActive(false);
    LevelSelectionMain->SetActive(true);
    SmallBanner::Show();
}

void MainMenu::BackFromModeSelection() {
    modePanel->SetActive(false);
    VehicleSelection->SetActive(true);
    trucktype(Career::VehicleType());
    PlayBackSound();
    SmallBanner::Hide();
}

void MainMenu::ModeBackWait() const {
    newLoading->SetActive(false);
    VehicleSelection->SetActive(true);
}
