// Which of the driving controls and the vehicle's buttons show.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "game/activities/race.h"
#include "game/foundation/data_store.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/hud/saved_keys.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

namespace {

// Shows and hides the driving controls and the vehicle's buttons, and passes presses on to the
// camera, the vehicle or the run. The chosen control type and whether controls are enabled are
// stored, so either can change without losing the other. Gear, differential lock and drive buttons
// go through ShowOnly, where the position is an index into the list and this value matches no
// button.
constexpr int kNoPosition = -1;

// Sets every button, so the one shown before needs no separate hiding. With three buttons,
// position 1 shows the second and hides the others; a position outside the list, such as -1, hides
// all three.
void ShowOnly(const CarUIControl::Nodes& buttons, int position) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetActive(i == position);
}

}  // namespace

void CarUIControl::ToggleCarControls(bool Show) {
    // Stored for SetControlType, which applies the same visibility again after a change of type.
    CarControlsEnabled = Show;
    SetShown(ArrowControls, Show && controlType == ControlType::Arrow);
    SetShown(TiltControls, Show && controlType == ControlType::Tilt);
    SetShown(SteeringWheelControls, Show && controlType == ControlType::SteeringWheel);
    SetShown(PedalControls, Show);
}

void CarUIControl::SetControlType(ControlType type) {
    controlType = type;
    // Passing the stored state keeps hidden controls hidden: a type chosen while the drone flies
    // appears only when the controls are next shown.
    ToggleCarControls(CarControlsEnabled);
}

void CarUIControl::ApplyThrottleStyle() {
    // Read on each call and not watched, so a changed setting shows only after another call.
    const bool slide = DataStore::GetBool(HudKeys::kSlideAccelerator);
    SetShown(TouchAccelerators, !slide);
    SetShown(SlideAccelerators, slide);
}

void CarUIControl::ToggleCarExtras(bool Show) {
    SetShown({CarExtras, ViewButtons}, Show);
}

void CarUIControl::ToggleEbrake(bool Show) {
    SetShown(EbrakeButtons, Show);
}

void CarUIControl::ToggleGearShifter(bool Show) {
    SetShown(GearShifters, Show);
}

void CarUIControl::ToggleRepairButton(bool Show) {
    SetShown(RepairButton, Show);
}

void CarUIControl::SwitchFlipButton(bool Show) {
    SetShown(FlipButton, Show);
}

void CarUIControl::SetupGearButton(int SelectedPosition) {
    ShowOnly(GearButtons, SelectedPosition);
}

void CarUIControl::SetupDiffLockButton(int SelectedPosition) {
    ShowOnly(DiffLockButtons, SelectedPosition);
}

void CarUIControl::SetupDriveButton(int SelectedPosition) {
    ShowOnly(DriveButtons, SelectedPosition);
}

void CarUIControl::HideAllDrivetrainOptions() {
    SetupGearButton(kNoPosition);
    SetupDiffLockButton(kNoPosition);
    SetupDriveButton(kNoPosition);
}

void CarUIControl::ExtrasChanged(const std::string& TextToDisplay) {
    // A scene may lack the camera controller, in which case the click and the notice still come.
    if (CameraController::Instance) CameraController::Instance->Shake();
    // Set before each click, so a new ToggleSoundVolume is heard from the next one.
    ToggleSound->volume = ToggleSoundVolume;
    ToggleSound->Play();
    ShowNotification(TextToDisplay, false);
}

void CarUIControl::SwitchCamera() {
    // SwitchCamera both changes the view and returns the text to show, so it must be called just
    // once per press.
    if (CameraController::Instance) ShowNotification(CameraController::Instance->SwitchCamera(), false);
}

void CarUIControl::ToggleRearView() {
    // Only flips the flag on the camera; OnFrame reads it there to show the look-back sign.
    if (CameraController* camera = CameraController::Instance) camera->ForceRearView = !camera->ForceRearView;
}

void CarUIControl::FlipCar() {
    if (CustomVP::CarController* car = PlayerVehicle::Car()) car->FlipCar();
}

void CarUIControl::RespawnCar() {
    // A level's own respawn replaces everything below, including the check for a vehicle.
    if (respawnInLevel) return respawnInLevel();
    const VehicleLoader* loader = VehicleLoader::Instance;
    if (!loader || !loader->playerCarController) return;
    // In a run, the way back is to the last gate passed, and the run goes on, as in a career level.
    if (const std::optional<std::string> notice = TimedRace::TakeWayBack()) return ShowNotice(*notice);
    // Reached only when no level took over and TakeWayBack returned no notice.
    loader->playerCarController->RespawnCar(loader->GetAvailableSpawnPoint(), loader->customMap || loader->levelEditor);
}

void CarUIControl::ToggleWinchControls(bool Show) {
    SetShown(WinchControls, Show);
}

void CarUIControl::SwitchWinchToggleButton(bool Show) {
    SetShown(ToggleButton, Show);
}

void CarUIControl::SwitchWinchTowButton(bool Show) {
    SetShown(TowButton, Show);
}

void CarUIControl::SwitchWinchTargetSelector(bool Show) {
    SetShown({LeftArrowButton, RightArrowButton, LandAnchorButton}, Show);
}

// At most one of the two shows. A dynamic target with Show set brings up the request button alone;
// with Show false both are hidden, whatever the target.
void CarUIControl::ToggleAttachButton(bool DynamicTarget, bool Show) {
    SetShown(AttachButton, Show && !DynamicTarget);
    SetShown(SendWinchRequestButton, Show && DynamicTarget);
}

void CarUIControl::SwitchDetachButton(bool Show) {
    SetShown(DetachAttachedCarButton, Show);
}

void CarUIControl::ShowTrailerButtons(bool attach, bool detach, bool swap) {
    SetShown(attachTrailerButton, attach);
    SetShown(detachTrailerButton, detach);
    if (swapVehiclesButton) swapVehiclesButton->node.SetActive(swap);
}

void CarUIControl::UpdateSwapButtonText(int swapTimer) {
    swapButtonText->text = swapTimer > 0 ? fmt::format("Swap vehicles ({})", swapTimer) : "Swap vehicles";
    // Enabled only at exactly zero: 5 gives "Swap vehicles (5)" on a dead button, and 0 gives the
    // plain text on a live one.
    swapVehiclesButton->interactable = swapTimer == 0;
}
