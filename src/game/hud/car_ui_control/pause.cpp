// The pause menu and what it leads to: a repair, the drone, or the way out.
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/foundation/data_store.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/game_state.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/winch/winch_manager.h"
#include "platform/rooms/rooms.h"

int RepairCost(float health) {
    constexpr float kCostOfWreck = 1000;
    return static_cast<int>((100 - health) * kCostOfWreck / 100);
}

void CarUIControl::ShowPause() {
    const bool contest = GameState::GameType == GameType::CaptureTheFlag || GameState::GameType == GameType::TrailRace;
    enterDroneModeButton->interactable = !contest;
    AudioListener::volume = 0;
    Time::SetScale(0);
    SetShown(PausePanel, true);
}

void CarUIControl::Unpause(bool exiting) {
    if (exiting && Rooms::InRoom()) Rooms::Leave();
    AudioListener::volume = !exiting && DataStore::GetInt("GameSound", 1) != 0 ? 1 : 0;
    AudioListener::Current().enabled = true;
    Time::SetScale(1);
    SetShown(LoadingScreen, exiting);
    SetShown({PausePanel, CaptureTheFlagGameOverMessage}, false);
    if (exiting) Scene::Load("Menu");
}

void CarUIControl::CalculateRepairCost() {
    if (const CustomVP::CarController* car = PlayerVehicle::Car())
        RepairCostText->text = fmt::format("Repair vehicle for ${}?", RepairCost(car->CarHealth));
}

void CarUIControl::RepairVehicle() {
    CustomVP::CarController* car = PlayerVehicle::Car();
    if (!car) return;
    const int cost = RepairCost(car->CarHealth);
    if (DatabaseManager::GetCoins() < cost) return ShowNotification("Not enough money!", false);
    car->RepairVehicle();
    DatabaseManager::SubtractCoins(cost);
}

void CarUIControl::ShowDronePanels(bool flying) {
    ToggleCarControls(!flying);
    ToggleCarExtras(!flying);
    SetShown({WinchControls, Instruments}, !flying);
    SetShown({droneControls, droneExtras}, flying);
    SetShown({followVehicleOnDroneWindow, cancelFollowingVehicleButton}, false);
}

void CarUIControl::LaunchDrone() {
    Unpause(false);
}

void CarUIControl::LandDrone() {
    Unpause(false);
}

void CarUIControl::SwitchDroneCamera() {
    if (CameraController::Instance) CameraController::Instance->SwitchDroneCamera();
}

void CarUIControl::OfferToFollow(Node&, const std::string& playerName) {
    ShowFollowVehicleWindow(playerName);
}

void CarUIControl::ShowFollowVehicleWindow(const std::string& playerName) {
    followVehicleOnDroneText->text = "Do you want to follow " + playerName + "?";
    SetShown(followVehicleOnDroneWindow, true);
}

void CarUIControl::StartFollowingVehicle() {
    SetShown(followVehicleOnDroneWindow, false);
    SetShown(cancelFollowingVehicleButton, true);
}

void CarUIControl::StopFollowingVehicle() {
    SetShown({followVehicleOnDroneWindow, cancelFollowingVehicleButton}, false);
}
