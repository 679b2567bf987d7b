// The start of a level, its clock, and the ways out of it.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/career/level/car_triggers.h"
#include "game/career/level/catalogue.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/graphics_quality.h"
#include "game/career/level/level_info.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/fleet.h"
#include "game/ground/surface_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/services/ads_manager.h"
#include "game/services/career_events.h"
#include "game/services/remote_switches.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/placing.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/saved_keys.h"
#include "platform/analytics/analytics.h"

namespace {

constexpr int kFrameRate = 300;
constexpr float kFirstMusicVolume = 0.25f;
constexpr float kOpeningSilence = 1;  // Game seconds, as is the next.
constexpr float kObjectiveWait = 6;

/// The next mode opens as soon as the last level of this one is entered.
void OpenNextMode(int mode, int level) {
    if (level == Career::kLevelsPerMode - 1 && (mode == 1 || mode == 2))
        Prefs::SetInt(mode == 1 ? CareerKeys::kMode2Unlock : CareerKeys::kMode3Unlock, 1);
}

}  // namespace

// Rounds to the nearest second, so 89.6 gives "01:30". Minutes run on past the hour: 3700 gives
// "61:40".
std::string ClockText(float seconds) {
    const int whole = RoundToInt(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// Null entries are skipped, so a scene may leave out parts that are listed here.
void M_GameManager::SetShown(const Nodes& parts, bool shown) {
    for (Node* part : parts) {
        if (part) part->SetActive(shown);
    }
}

void M_GameManager::ShowInterstitial() {
    if (AdsManager::Instance) AdsManager::Instance->ShowInterstialAds();
}

void M_GameManager::ButtonClickSound() {
    SoundManager::Play(&SoundManager::buttonClickClip);
}

bool M_GameManager::InTutorial() const {
    return Career::IsTutorial(modeNo, currentLevel);
}

void M_GameManager::MuteUnmuteBGAudio(bool state) const {
    bgAudioSource->mute = state;
}

void M_GameManager::carwash() const {
    playerPartsSwitcher->WashVehicle();
}

// Also run at every start, video or not. The far plane is put back first, then the machine is
// graded afresh and the graded far plane is set again.
void M_GameManager::SkipVideo() const {
    SetShown({FirstLevelVideo}, false);
    ChangeCameraFieldOfViewForVideo(false);
    if (auto* quality = Scene::FindFirst<GraphicsQualityManager>()) quality->CheckAND_ApplyQualitySettings();
}

// Moves the far plane, not the field of view. Behind a video it is drawn in to half a metre, so
// that hardly any of the level is rendered; afterwards it returns to the graded distance, or to
// 130 where the level has none.
void M_GameManager::ChangeCameraFieldOfViewForVideo(bool status) {
    constexpr float kBehindVideo = 0.5f;  // Metres, as is the next.
    constexpr float kUngraded = 130;
    const auto* quality = Scene::FindFirst<GraphicsQualityManager>();
    Camera* camera = Camera::Main();
    if (!quality || !camera) return;
    camera->farClip = status ? kBehindVideo : quality->FarPlaneAt(quality->detectedQualityLevel).value_or(kUngraded);
}

// Reads the saved mode and level, which OnStart and the rest of the class rely on. Sound is held
// back for the first game second.
void M_GameManager::OnCreate() {
    instance = this;
    modeNo = Career::Mode();
    currentLevel = Career::Level();
    AudioListener::pause = true;
    After(kOpeningSilence, [] { AudioListener::pause = false; });
    if (InTutorial() && Career::IsFirstVisit()) SetShown({HomeButtonOnFail}, false);
    // A level that asks for the counter itself turns it on later, in LevelInfo::OnStart.
    SetShown({FuelCounterHolder}, ShowFuelCounter);
    ShowNumber(*LevelNumberInGameplay, currentLevel + 1);
    if (AdsManager::Instance) AdsManager::Instance->TopAdeptiveBanner();
}

// The order matters: the vehicle is placed at resetPosition, so that is set before
// CreatePlayerCar.
void M_GameManager::OnStart() {
    Screen::RequestFrameRate(kFrameRate);
    SkipVideo();
    bgAudioSource->volume = Career::HasWonALevel() ? 1 : kFirstMusicVolume;
    bgAudioSource->Play();
    if (SoundManager::instance) SoundManager::instance->StopOneShotClip();
    Prefs::SetInt(VehicleKeys::kRefillOffered, 0);
    parkingFillBar->fillAmount = 0;
    ShowNumber(*coinsTextGameplay, DatabaseManager::GetCoins());
    resetPosition = levelinfo->LevelStartPoint;
    // RunClock takes a time that rounds to zero as a loss, so this has to be filled before the
    // first frame, and from a LevelTime above zero.
    timeLeft = float(levelinfo->LevelTime);
    CreatePlayerCar();
    ConnectFuelGauge();
    OpenNextMode(modeNo, currentLevel);
    ShowObjective();
    CareerEvents::LevelStarted();
}

// Every part fetched with Require has to be on the vehicle's template, since EndPlay, SetPaused
// and PutCarBack use them without a test.
void M_GameManager::CreatePlayerCar() {
    PlayerCar = Instantiate(Career::Vehicle().TemplatePath(), resetPosition->WorldPose());
    Utility::AlignVehicleByGround(*PlayerCar, false);
    playerCarController = PlayerCar->Require<CustomVP::CarController>();
    playerPartsSwitcher = PlayerCar->Require<BodyPartsSwitcher>();
    playerRigidbody = PlayerCar->Require<Rigidbody>();
    playerEngine = PlayerCar->Require<EngineController>();
    PlayerVehicle::Register(PlayerVehicle::Source::Career, PlayerCar);
    PlayerCar->Add<M_CarController>();
    Nos_Particles->SetParent(PlayerCar, Keep::LocalPose);
    // The screen is built without the shifter, and a manual gearbox would stay in first gear without it.
    if (CarUIControl* hud = CarUIControl::Instance)
        hud->ToggleGearShifter(playerCarController->transmissionType == CustomVP::TransmissionType::Manual);
    playerCarController->refillOffered.Add(*this, [this] { HealthgainPanel->SetActive(true); });
    // levelFail leaves the gameplay panel as it is, so a wreck hides it first.
    playerCarController->wrecked.Add(*this, [this] {
        gameplayPanel->SetActive(false);
        levelFail();
    });
    // Needs playerPartsSwitcher, which is set above.
    carwash();
}

// The bar's fill is the share of a tank, so a startingFuel of 0.5 shows it half full.
// SurfaceManager is given the gauge's parts along with levelFail, its means of ending the level.
void M_GameManager::ConnectFuelGauge() {
    FuelFillerBar->fillAmount = levelinfo->startingFuel;
    if (SurfaceManager::Instance)
        SurfaceManager::Instance->fuel = {FuelFillerBar, FuelIcon, FuelWarning, [this] { levelFail(); }};
}

// Without a panel the clock runs from the start; otherwise it stands until ObjectiveClose. The
// button stays locked for 6 game seconds so that the panel cannot be closed at once.
void M_GameManager::ShowObjective() {
    IsCountStarted = !levelinfo->ShowObjectivePanel;
    if (IsCountStarted) return;
    objectivePanel->SetActive(true);
    Start(TypeObjective(levelinfo->ObjectiveText));
    objectiveOkButton->interactable = false;
    After(kObjectiveWait, [this] { objectiveOkButton->interactable = true; });
}

/// By the clock, since a wait for each letter would be rounded up to whole frames and run late.
Routine M_GameManager::TypeObjective(std::string text) {
    // Real time is measured, so the length shown follows the share of totalTimeToWrite that has
    // passed: with 40 characters and 4 seconds, 10 are out after 1 second. An empty text ends the
    // loop before anything is written.
    const float began = Time::Real();
    for (size_t shown = 0; shown < text.size();) {
        shown = static_cast<size_t>(float(text.size()) * InverseLerp(0, totalTimeToWrite, Time::Real() - began));
        writeText->text = text.substr(0, shown);
        co_await NextFrame();
    }
}

void M_GameManager::ObjectiveClose() {
    ButtonClickSound();
    objectivePanel->SetActive(false);
    // In the tutorial the clock still does not run: StartTutorial sets StopTimer, which is lifted
    // when the drive prompt is answered.
    IsCountStarted = true;
    InTutorial() ? StartTutorial() : ApplyStoredControls();
    RemoteSwitches::ShowInterstitialIf(RemoteSwitches::kObjectiveClosed);
    Analytics::LogEvent("objective_close");
}

void M_GameManager::OnFrame() {
    RunClock();
    Lighting::Current().skyRotation = Time::Now() * SkyboxRotationrotationSpeed;
    if (playerCarController && !InTutorial()) HintAtLowGear();
}

// Time is held until the objective is closed, after the end of play and during the drive prompt.
// The floor at zero keeps the text from going negative. The loss uses the same rounding as the
// text, so it comes as "00:00" appears: 0.4 seconds left already counts as none.
void M_GameManager::RunClock() {
    if (IsCountStarted && !isGameOver && !StopTimer) timeLeft = std::max(timeLeft - Time::Delta(), 0.0f);
    timerText->text = ClockText(timeLeft);
    if (RoundToInt(timeLeft) == 0) levelFail();
}

// Suggests low gear to a player who has once reached 20 mph and has since slowed to 19 or less.
// The hint shows for 3 seconds, then rests for 2.
void M_GameManager::HintAtLowGear() {
    constexpr float kUpToSpeed = 20;  // mph, as is the next.
    constexpr float kCrawling = 19;
    constexpr float kShownFor = 3;  // Game seconds in each `kPeriod`.
    constexpr float kPeriod = 5;
    const CustomVP::CarController& car = *playerCarController;
    // Stays set once reached, so that the slow start of a level brings no hint.
    IgnoreSpeedOnce |= car.Speed >= kUpToSpeed;
    // The hint goes at once, but timmerForGear is kept. If it stopped at 2, slowing down again
    // brings the next hint only after the remaining 3 seconds.
    if (car.LowGear || car.Speed > kCrawling) return GearInstructions->SetActive(false);
    // While time stands still timmerForGear would stay at 0, and each frame would start another
    // wait.
    if (!IgnoreSpeedOnce || Time::Delta() == 0) return;
    if (timmerForGear == 0) {
        GearInstructions->SetActive(true);
        After(kShownFor, [this] { GearInstructions->SetActive(false); });
    }
    timmerForGear += Time::Delta();
    if (timmerForGear >= kPeriod) timmerForGear = 0;
}

// Serves both pausing and resuming. Scale 0 also holds the waits made in game seconds, such as a
// respawn or the hint's. The advert's condition keeps the panel rather than the manager, and tests
// that it still exists.
void M_GameManager::SetPaused(bool paused) const {
    // The pause's advert comes after a short wait, and not at all if the player has driven on meanwhile.
    if (paused && AdsManager::Instance)
        AdsManager::Instance->ShowInterstialAds([panel = pausePanel] { return panel && panel->ActiveSelf(); });
    Time::SetScale(paused ? 0 : 1);
    FuelWarning->Require<AudioSource>().SetEnabled(!paused);
    pausePanel->SetActive(paused);
    gameplayPanel->SetActive(!paused);
    playerEngine->SetEnabled(!paused);
    ButtonClickSound();
}

void M_GameManager::Home() {
    LeaveForMenu(*failpanel);
    RemoteSwitches::ShowInterstitialIf(RemoteSwitches::kLevelHome);
}

void M_GameManager::LeaveForMenu(Node& panelBehind) {
    Prefs::SetInt(CareerKeys::kImFirstUser, 1);
    is_Magnet = false;
    SetShown({CompletePanel, pausePanel, failpanel}, false);
    // Must follow the hiding above, because the panel wanted behind the loader may be one of those
    // three.
    panelBehind.SetActive(true);
    Load(Career::kMenuScene);
}

// Stores no level, so the scene opens on whichever one is saved.
void M_GameManager::Restart() {
    is_Magnet = false;
    SetShown({CompletePanel, pausePanel, failpanel}, false);
    Load(Career::SceneOf(modeNo));
}

// The one way out of the scene for paying, restarting and going home.
void M_GameManager::Load(const char* scene) {
    // Time must run for the loader, but the level that is left behind it can no longer be won or lost.
    Time::SetScale(1);
    isGameOver = true;
    if (const SoundManager* sounds = SoundManager::instance)
        SetShown({sounds->WinAudioSource, sounds->FailAudioSource}, false);
    // Showing the panel is the only start it is given here, so the scene's name has to be in place
    // first.
    loadingPanel->sceneName_s = scene;
    loadingPanel->node.SetActive(true);
    ButtonClickSound();
}
