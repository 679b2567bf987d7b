/*
 * Prepares the edited map for a drive and undoes this afterwards. `SwitchMode` is the way in: it
 * ends a drive under way, resets the editor's step, swaps the two groups of components and begins
 * a drive if one is wanted. `spawnPoints` doubles as the sign that a drive is on: `BeginDrive`
 * fills it and `EndDrive` empties it. Spawn markers, mud indicators, prebaked props and splat maps
 * are changed by the one and put back by the other, so a change to either needs its counterpart.
 */
#include "game/editor/level_editor_manager.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/editor/level_editor.h"
#include "game/editor/player_route_racing_manager.h"
#include "game/garage/vehicle_loader.h"
#include "game/ground/surface_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/placing.h"
#include "game/vehicle/winch/winch_manager.h"

using namespace LevelEditorTools;

void LevelEditorManager::OnStart() {
    levelEditor = LevelEditor::Instance;
    SwitchMode(true);
}

void LevelEditorManager::OnFrame() {
    warningAlpha -= Time::Delta();
    // The seconds left serve as opacity. Of the 2 seconds, the first is fully opaque, as values
    // above 1 are clamped; with 0.4 left the panel is at 0.4.
    warningPanel->alpha = Clamp01(warningAlpha);
}

void LevelEditorManager::ShowWarning(const std::string& text) {
    constexpr float kSeconds = 2;
    warningText->text = text;
    warningAlpha = kSeconds;
}

void LevelEditorManager::SwitchMode(bool editing) {
    if (!levelEditor) return;
    // Tested before anything is changed, so a refusal leaves the editor as it is, step included.
    if (!editing && GetSpawnPoints().empty()) return ShowWarning("You need at least one spawn point!");
    if (!spawnPoints.empty()) EndDrive();
    // Before the drive, so that nobody is set down on a preview.
    levelEditor->ChangeLevelCreationStep(LevelCreationStep::None);
    levelEditorComponents->SetActive(editing);
    gameplayComponents->SetActive(!editing);
    if (!editing) BeginDrive();
}

void LevelEditorManager::BeginDrive() {
    VehicleLoader& loader = *VehicleLoader::Instance;
    spawnPoints = GetSpawnPoints();
    loader.SpawnPoints.clear();
    for (Node* spawn : spawnPoints) {
        loader.SpawnPoints.push_back(spawn->WorldPose());
        spawn->SetActive(false);
    }
    ToggleMudIndicators(false);
    LevelEditor::PreBakeProps();
    PlayerRouteRacingManager::Instance->Initialize();

    // The splat maps are kept before the mud is painted into them, or `EndDrive` would restore
    // painted ones. The painting in turn precedes `CreateMudTerrains`, which makes its mud from
    // that layer.
    levelEditor->CacheSplatMaps();
    ApplyMudStamps(levelEditor->mudStamps, *levelEditor->ground.terrain);
    SurfaceManager::Instance->CreateMudTerrains(levelEditor->mudStamps);
    SurfaceManager::Instance->FindWater();
    WinchManager::Instance->CreateWinchTargets();
    // The drive begins even when no vehicle has been loaded yet.
    if (loader.playerVehicle) PlaceVehicle();
}

void LevelEditorManager::PlaceVehicle() const {
    const VehicleLoader& loader = *VehicleLoader::Instance;
    Node& vehicle = *loader.playerVehicle;
    vehicle.SetWorldPose(loader.GetAvailableSpawnPoint());
    vehicle.SetActive(true);
    loader.playerRigidbody->Stop();
    Utility::AlignVehicleByGround(vehicle, true);
    loader.UpdateUiAccordingToCar();
}

void LevelEditorManager::EndDrive() {
    // The call is a toggle, so it is made only while the winch is on.
    if (WinchManager::Instance->WinchMode) WinchManager::Instance->ToggleWinch();
    CarUIControl::Instance->LandDrone();
    // Hidden, not destroyed: the next drive places the same vehicle again.
    if (Node* vehicle = VehicleLoader::Instance->playerVehicle) vehicle->SetActive(false);
    SurfaceManager::Instance->RemoveMudTerrains();
    levelEditor->RestoreSplatMaps();

    // The exchange empties the member while the old list is walked, so `SwitchMode` no longer sees
    // a drive.
    for (Node* spawn : std::exchange(spawnPoints, {})) spawn->SetActive(true);
    ToggleMudIndicators(true);
    LevelEditor::CancelPreBakeProps();
}
