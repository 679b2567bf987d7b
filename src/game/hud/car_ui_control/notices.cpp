// Set-up, the frame's work, and what the screen tells the player.
#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/foundation/data_store.h"
#include "game/foundation/game_state.h"
#include "game/foundation/saved_keys.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

// Connects the screen to the vehicle loader's signals, sets its opening state, and does its work
// for each frame. OnCreate subscribes first, and OnStart then puts the panels, texts and sound in
// their first state. The notification line lives on shared state: ShowNotification sets its alpha,
// blink flag and hold time, ShowNotice extends the hold, and FadeNotification reads all three on
// each frame.
void CarUIControl::SetShown(const Nodes& parts, bool shown) {
    for (Node* part : parts) SetShown(part, shown);
}

void CarUIControl::OnCreate() {
    Instance = this;
    VehicleLoader::loadingShown.Add(*this, [this](bool shown) { LoadingScreen->SetActive(shown); });
    VehicleLoader::swapWaitShown.Add(*this, [this](int seconds) { UpdateSwapButtonText(seconds); });
    // All four are set either way, so a vehicle without a winch also removes the button that an
    // earlier vehicle had.
    VehicleLoader::buttonsFitted.Add(*this, [this](const FittedButtons& fitted) {
        ToggleEbrake(fitted.ebrake);
        ToggleGearShifter(fitted.gearShifter);
        SwitchWinchToggleButton(fitted.winch);
        ToggleRepairButton(fitted.repair);
    });
}

/// Whatever else starts hidden is built so.
void CarUIControl::OnStart() {
    // The line is hidden by its alpha and not by switching its node off, so ShowNotification only
    // has to raise the alpha.
    NotificationText->color.a = 0;
    // Also turns the driving controls on, through ToggleCarControls.
    ShowDronePanels(false);
    ApplyThrottleStyle();
    SetShown(Map, false);
    ShowRoomTerms();
    // A setting never saved reads as 1, so sound starts on.
    AudioListener::volume = DataStore::GetInt(FoundationKeys::kGameSound, 1) != 0 ? 1 : 0;
}

void CarUIControl::ShowRoomTerms() {
    const bool online = GameState::GameMode == GameMode::Multiplayer;
    const int bet = GameState::TrailRaceBet;
    RaceBetText->node.SetActive(online && GameState::GameType == GameType::TrailRace);
    // A bet of 0 reads "Race bet: FREE RACE", one of 250 "Race bet: $250".
    RaceBetText->text = "Race bet: " + (bet == 0 ? "FREE RACE" : "$" + std::to_string(bet));
    SetShown(PasswordPanel, online && !GameState::Password.empty());
    RevealPassword(false);
    SetShown(MultiplayerLabelsButton, online);
}

void CarUIControl::RevealPassword(bool reveal) {
    // The mask has a fixed length, so it does not give away how long the password is.
    MapPassword->text = "Map password: " + (reveal ? GameState::Password : "••••••");
}

void CarUIControl::OnFrame() {
    // Comes before the test for a vehicle, so that notices fade without one too.
    FadeNotification();
    const CameraController* camera = CameraController::Instance;
    // The flag can stay set while another view is in use, hence the test of the mode.
    SetShown(LookBackSign, camera && camera->ForceRearView && camera->cameraMode == CameraMode::Follow);
    const CustomVP::CarController* car = PlayerVehicle::Car();
    if (!car) return;
    // UpdateGauges reads the engine's RPM without a test of its own.
    if (car->engine) UpdateGauges(*car);
    if (CurrentCheckpoint) PointAtCheckpoint(car->node);
}

void CarUIControl::FadeNotification() {
    if (Time::Now() < notificationHeldUntil) return;
    float& alpha = NotificationText->color.a;
    alpha = MoveTowards(alpha, 0, Time::Delta());
    // The exact comparison works because MoveTowards stops on its target. HideNotification only
    // clears the flag, so a blinking line fades out once more and then stays away.
    if (alpha == 0 && notificationBlinking) alpha = 1;
}

void CarUIControl::ShowNotification(const std::string& text, bool blinking) {
    NotificationText->text = text;
    NotificationText->color.a = 1;
    notificationBlinking = blinking;
    // Drops the hold of an earlier notice, which would otherwise keep this line from fading until
    // that time had passed.
    notificationHeldUntil = 0;
}

void CarUIControl::ShowNotice(const std::string& text) {
    constexpr float kReadingTime = 3;  // Seconds at full strength.
    ShowNotification(text, false);
    // Must follow ShowNotification, which resets the hold. A notice shown at 20 s stays full until
    // 23 s and is gone about a second later.
    notificationHeldUntil = Time::Now() + kReadingTime;
}

void CarUIControl::ShowMessage(const std::string& text) {
    MessageText->text = text;
    SetShown(MessageBox, true);
}

void CarUIControl::HideMessage() {
    SetShown(MessageBox, false);
}

void CarUIControl::ShowRammingWindow(const std::string& playerName) {
    RammingPlayerName->text = "Looks like player " + playerName + " is ramming you. Block collisions with him?";
    SetShown(RammingWindow, true);
}

void CarUIControl::ShowWinchRequestWindow(const std::string& text) {
    WinchRequestText->text = text;
    SetShown(WinchRequestWindow, true);
}

void CarUIControl::HideWinchRequestWindow() {
    SetShown(WinchRequestWindow, false);
}

void CarUIControl::FixFonts(ui::Font font) {
    for (ui::Text* text : node.GetAllInChildren<ui::Text>(Hidden::Include)) text->style.font = font;
}

void CarUIControl::GameOn() {
    Ding->Play();
}

void CarUIControl::LockboxCountdown(float timeLeft) {
    // Meant for repeated calls: starting the sound again while it plays would cut each tick short.
    if (!TickingSound->IsPlaying()) TickingSound->Play();
    // The pitch climbs as time runs out: 1.1 with 10 s left, 3 with half a second, and 5 from a
    // quarter of a second down.
    TickingSound->pitch = 1 + Clamp(1 / timeLeft, 0.01f, 4);
}

void CarUIControl::LockboxBomb() {
    BombSound->Play();
}
