/*
 * Lets a level's triggers and cut-scenes act on M_GameManager, looked up at each call; without
 * one, the hooks that need it log a warning and leave the game as it is. Two pairs of methods draw
 * the far plane in to a metre for a cut-scene and put it back. Each pair has its own saved
 * distance, so a restoring call belongs with the drawing-in call of the same pair.
 */
#include "game/career/level/level_info.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/scripting.h"
#include "game/career/progress.h"
#include "game/garage/fleet.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/placing.h"

namespace {

constexpr float kBlindFarPlane = 1;  // Metres.
constexpr float kLowGearDelay = 1;   // Game seconds.

// May return null, after a warning, so callers test the result.
M_GameManager* Manager() {
    if (!M_GameManager::instance) Log::Warning("M_GameManager not found in the scene.");
    return M_GameManager::instance;
}

// The vehicle is switched along with the screen's controls, so that it does not go on driving
// while they are hidden.
void GiveControls(bool given) {
    const M_GameManager* manager = Manager();
    if (!manager) return;
    manager->GameplayUI->SetActive(given);
    if (manager->playerCarController) manager->playerCarController->vehicleIsActive = given;
}

}  // namespace

void CutsceneCamera::OnLateFrame() {
    if (LookAt) node.LookAt(LookAt->Position() + aimOffset);
}

// Done on creation, because the manager sets the vehicle down on the ground when it starts.
void LevelInfo::OnCreate() {
    auto* environments = Scene::FindFirst<CustomEnvEnabler>();
    if (isFromResources && environments) environments->InstantiateEnvironments();
}

void LevelInfo::OnStart() {
    if (StartCutscene) StartCutscene->SetActive(true);
    M_GameManager* manager = Manager();
    if (!manager) return;
    if (ShowFuelCounter) {
        manager->ShowFuelCounter = true;
        manager->FuelCounterHolder->SetActive(true);
    }
    // Reading the wish also clears it, so it is carried out once.
    if (std::exchange(manager->playInLowGear, false)) After(kLowGearDelay, ChangeGearToLow);
}

// Needs the manager's vehicle to exist already. The controller's flag and the two nodes are
// changed together so that the screen agrees with the gearbox; the flag also silences
// HintAtLowGear.
void LevelInfo::ChangeGearToLow() {
    const M_GameManager* manager = Manager();
    if (!manager) return;
    manager->playerCarController->LowGear = true;
    manager->LowGear->SetActive(true);
    manager->HighGear->SetActive(false);
}

void LevelInfo::ChangeBGAUdioMuteStatus(bool status) {
    if (auto* manager = Manager()) manager->MuteUnmuteBGAudio(status);
}

void LevelInfo::CheckForBrakeTutorial() {
    if (auto* manager = Manager()) manager->CheckForBrakeButtonTutorial();
}

void LevelInfo::CheckForGearTutorial() {
    if (auto* manager = Manager()) manager->CheckForGearTutorial();
}

void LevelInfo::CheckForLeftRightTutorial() {
    if (auto* manager = Manager()) manager->CheckForLeftRightTutorial();
}

void LevelInfo::CheckPointTutComplete() {
    if (auto* manager = Manager()) manager->CheckPointTutComplete();
}

void LevelInfo::LevelCompleteAfterCutscene() {
    // Has no effect if the level is already over, since levelwin tests for that.
    if (auto* manager = Manager()) manager->levelwin();
}

void LevelInfo::ClickButtonSound() {
    M_GameManager::ButtonClickSound();
}

// Call it once for each cut-scene: a second call would save the 1 metre plane as the distance to
// return to.
void LevelInfo::HideControlsOnCutscene() {
    GiveControls(false);
    if (MyCarVirtualCam && M_GameManager::instance) MyCarVirtualCam->LookAt = M_GameManager::instance->PlayerCar;
    Camera* camera = Camera::Main();
    if (!camera) return;
    // Kept because the cut-scene's camera may be the main one by the time the controls come back.
    mainCamera = camera->node;
    defaultfieldOfView = std::exchange(camera->farClip, kBlindFarPlane);
}

void LevelInfo::EnableControlsAfterCutsceneCutscene() const {
    GiveControls(true);
    if (mainCamera) mainCamera->Require<Camera>().farClip = defaultfieldOfView;
}

void LevelInfo::ChangeCameraFarTo01() {
    if (Camera* camera = Camera::Main()) defaultCameraFarClipPlane = std::exchange(camera->farClip, kBlindFarPlane);
}

// Works on whichever camera is main at the moment. If nothing was saved before, the distance is
// the field's initial 130.
void LevelInfo::ChangeCameraFarClipPlaneToDefault() const {
    if (Camera* camera = Camera::Main()) camera->farClip = defaultCameraFarClipPlane;
}

// Hiding the screen draws the far plane in and showing it restores it, so call it with false
// first.
void LevelInfo::EnableDisableGameplayUI(bool status) {
    const M_GameManager* manager = M_GameManager::instance;
    if (!manager) return Log::Warning("No M_GameManager instance found.");
    if (!manager->GameplayUI) return Log::Warning("GameplayUI is null on the found M_GameManager instance.");
    manager->GameplayUI->SetActive(status);
    status ? ChangeCameraFarClipPlaneToDefault() : ChangeCameraFarTo01();
}

// Uses the same template as the player's vehicle. It is switched off before being set on the
// ground, so it never takes the player's controls.
void LevelInfo::SpawnCarForFinishCutScene() {
    CutscenCar = Instantiate(Career::Vehicle().TemplatePath(), FinshCutsceneCarPos->WorldPose());
    CutscenCar->Require<CustomVP::CarController>().vehicleIsActive = false;
    Utility::AlignVehicleByGround(*CutscenCar, false);
}
