// What the buttons of a trail race do, and the agreement to race again.
#include "engine/input/input.h"
#include "game/activities/trail_race/trail_race_manager.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"

// Called in every frame, whatever the state of the race, so each action has to check for itself
// whether it applies.
void TrailRaceManager::ReadButtons() {
    using Input::VirtualButtonPressed;
    if (VirtualButtonPressed("ReadyToRace")) PlayerIsReady();
    if (VirtualButtonPressed("Spectate")) Spectate();
    if (VirtualButtonPressed("OfferRestart")) OfferRestart();
    if (VirtualButtonPressed("AcceptRestart")) AcceptRestart();
    if (VirtualButtonPressed("WaitForAnotherPlayer")) InitializeRace();
    if (VirtualButtonPressed("ContinueRaceAlone")) ContinueRaceAlone();
    // As from the pause menu, which leaves the room and so tells the opponent.
    if (VirtualButtonPressed("BackToMenu")) CarUIControl::Instance->Unpause(true);
}

void TrailRaceManager::ShowControls(bool shown) {
    CarUIControl& hud = *CarUIControl::Instance;
    hud.ToggleCarExtras(shown);
    hud.ToggleCarControls(shown);
    hud.ToggleWinchControls(shown);
    hud.HideShowRaceUI(shown, false);
}

// Null brings the camera back to following the player's own vehicle.
void TrailRaceManager::Watch(Node* opponent) {
    CameraController& camera = *CameraController::Instance;
    camera.forcedTarget = opponent;
    camera.cameraMode = opponent ? CameraMode::Free : CameraMode::Follow;
    camera.ToggleDriver(true);  // The first-person view hides him.
}

void TrailRaceManager::Spectate() const {
    const auto views = NetworkView::All();
    const auto opponent = std::ranges::find_if(views, [](const NetworkView* view) { return !view->IsMine(); });
    // Returns before the result window is closed, so the player is not left without a window when
    // there is nobody to watch.
    if (heat.OpponentFinished || opponent == views.end()) return;
    Watch(&(*opponent)->node);
    CarUIControl::Instance->HideShoTrailRaceFinishWindow(false);
    ShowControls(false);
}

void TrailRaceManager::ContinueRaceAlone() const {
    CarUIControl::Instance->HideShowOtherPlayerDisconnectedWindow(false);
    ShowControls(true);
    // If the opponent left during the countdown, the race may not have started yet. The vehicle
    // then stays held, and SetTrailRaceState releases it at the start, as the window is closed by
    // then.
    Race::SetVehicleActive(heat.RaceStarted);
}

void TrailRaceManager::OfferRestart() {
    // Remembered so that OnRestartAccepted can tell an answer from an unasked message.
    // InitializeRace clears it with the rest of the heat, so a second acceptance does nothing.
    heat.restartOffered = true;
    CarUIControl::Instance->HideShowOfferRestartButton(false);
    if (const auto* view = VantorTransformView::Mine()) view->SendRestartOffering();
}

void TrailRaceManager::OnRestartOfferingReceived() const {
    // An offer counts only when both runs are over; before that it would cover a race in progress.
    if (!heat.iFinished || !heat.OpponentFinished) return;
    CarUIControl::Instance->HideShowRestartOffering(true);
    CarUIControl::Instance->HideShowOfferRestartButton(false);
}

void TrailRaceManager::AcceptRestart() {
    if (const auto* view = VantorTransformView::Mine()) view->SendRestartAcceptation();
    // Each side resets its own race: this one now, the other when the acceptance reaches it.
    InitializeRace();
}

/// Unasked, it would let a player who is losing call the race off.
void TrailRaceManager::OnRestartAccepted() {
    if (heat.restartOffered) InitializeRace();
}
