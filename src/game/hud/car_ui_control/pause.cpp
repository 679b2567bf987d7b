// The pause menu and what it leads to: a repair, the drone, or the way out.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/activities/race.h"
#include "game/foundation/data_store.h"
#include "game/foundation/game_state.h"
#include "game/foundation/saved_keys.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/winch/winch_manager.h"
#include "platform/rooms/rooms.h"

namespace {

/// Only free roam has one.
DroneController* PlayersDrone() {
    // A result that is not null also proves that the loader exists, so callers that have tested it
    // use VehicleLoader::Instance directly.
    return VehicleLoader::Instance ? VehicleLoader::Instance->playerDrone.Get() : nullptr;
}

}  // namespace

// Ten per missing point of health, with the fraction dropped: health 75 costs 250, and 99.95 costs
// nothing.
int RepairCost(float health) {
    constexpr float kCostOfWreck = 1000;
    return static_cast<int>((100 - health) * kCostOfWreck / 100);
}

void CarUIControl::ShowPause() {
    // Decided once, when the menu opens; it is not updated while the menu stays up.
    enterDroneModeButton->interactable =
        !GameState::InContest() && !TimedRace::AnyRunning() && PlayersDrone() && !PlayerVehicle::FlyingDrone();
    AudioListener::volume = 0;
    // Stops game time, so whatever moves by Time::Delta(), such as the fading notification, stands
    // still until Unpause.
    Time::SetScale(0);
    SetShown(PausePanel, true);
}

void CarUIControl::Unpause(bool exiting) {
    if (exiting && leaveInstead) {
        // Closes the menu as if play went on, with sound, time and vehicle data dealt with, before
        // the callback takes over. Passing false is what ends the recursion.
        Unpause(false);
        return leaveInstead();
    }
    // The room is left before GetToGarage is called at the end.
    if (exiting && Rooms::InRoom()) Rooms::Leave();
    // Only a switch that is on gives the sound back; any other value leaves the pause's silence.
    if (exiting)
        AudioListener::volume = 0;
    else if (DataStore::GetInt(FoundationKeys::kGameSound, 1) == 1)
        AudioListener::volume = 1;
    AudioListener::Current().enabled = true;
    // Needed on the way out as well, since ShowPause set the scale to zero.
    Time::SetScale(1);
    SetShown(LoadingScreen, exiting);
    SetShown({PausePanel, CaptureTheFlagGameOverMessage}, false);
    exiting ? Race::GetToGarage() : Race::SaveVehicleData();
}

void CarUIControl::CalculateRepairCost() {
    // Uses the same formula as RepairVehicle, which works the price out again when the player
    // pays. Damage taken in between therefore raises the charge above the price shown.
    if (const CustomVP::CarController* car = PlayerVehicle::Car())
        RepairCostText->text = fmt::format("Repair vehicle for ${}?", RepairCost(car->CarHealth));
}

void CarUIControl::RepairVehicle() {
    CustomVP::CarController* car = PlayerVehicle::Car();
    if (!car) return;
    // The price is shown in dollars, and dollars pay it: the coins of the career are not free roam's to spend.
    const int cost = RepairCost(car->CarHealth);
    // Having exactly the price is enough. When the money falls short, nothing is repaired or
    // charged.
    if (GameState::LoadStatsData().Money < cost) return ShowNotification("Not enough money!", false);
    // The cost was taken before this call, because it depends on the health that the repair
    // changes.
    car->RepairVehicle();
    GameState::AddCurrency(-cost, Currency::Money);
}

// Swaps the whole set of panels in one go; OnStart uses it with false to set the screen up for
// driving.
void CarUIControl::ShowDronePanels(bool flying) {
    ToggleCarControls(!flying);
    ToggleCarExtras(!flying);
    SetShown({WinchControls, Instruments}, !flying);
    SetShown({droneControls, droneExtras}, flying);
    // Hidden in both directions: a flight begins with nobody followed, and driving has no use for
    // either.
    SetShown({followVehicleOnDroneWindow, cancelFollowingVehicleButton}, false);
}

void CarUIControl::LaunchDrone() {
    if (!PlayersDrone()) return;
    // Starts game time again and closes the menu before the change of mode.
    Unpause(false);
    // The winch gives the camera back, so it goes before the drone takes it.
    if (WinchManager* winch = WinchManager::Instance; winch && winch->WinchMode) winch->ToggleWinch();
    if (CustomVP::CarController* car = PlayerVehicle::Car()) car->CancelTrailerLoadWaiting();
    VehicleLoader::Instance->EnterDroneMode();
    CancelRace();
    // These belong to driving or to other players' requests, and would otherwise stay open over
    // the drone's view.
    SetShown({WinchRequestWindow, traileringRequestWindow, EventLobby, FinishInfo, RepairWindow, RammingWindow, Map,
              MessageBox},
             false);
    // Ends any following left from an earlier flight, so this one starts free.
    StopFollowingVehicle();
    ShowDronePanels(true);
}

// Does nothing without a drone, and in that case leaves the pause menu as it is.
void CarUIControl::LandDrone() {
    if (!PlayersDrone()) return;
    Unpause(false);
    VehicleLoader::Instance->ExitDroneMode();
    ShowDronePanels(false);
}

void CarUIControl::SwitchDroneCamera() {
    if (CameraController::Instance) CameraController::Instance->SwitchDroneCamera();
}

void CarUIControl::OfferToFollow(Node& vehicle, const std::string& playerName) {
    if (!PlayersDrone()) return;
    // Kept on the loader until the player answers. A later offer replaces it, so the answer
    // applies to the latest vehicle offered.
    VehicleLoader::Instance->carToFollow = vehicle;
    ShowFollowVehicleWindow(playerName);
}

void CarUIControl::ShowFollowVehicleWindow(const std::string& playerName) {
    followVehicleOnDroneText->text = "Do you want to follow " + playerName + "?";
    SetShown(followVehicleOnDroneWindow, true);
}

void CarUIControl::StartFollowingVehicle() {
    SetShown(followVehicleOnDroneWindow, false);
    // Tested again because the vehicle may have gone between the offer and the answer. The
    // question closes in either case.
    if (!PlayersDrone() || !VehicleLoader::Instance->carToFollow) return;
    PlayersDrone()->StartFollowingObject(*VehicleLoader::Instance->carToFollow);
    // Shown only once following has begun, so the early return leaves no cancel button behind.
    SetShown(cancelFollowingVehicleButton, true);
}

void CarUIControl::StopFollowingVehicle() {
    if (PlayersDrone()) PlayersDrone()->StopFollowingObject();
    // Done even without a drone, so the question and the cancel button never outlast it.
    SetShown({followVehicleOnDroneWindow, cancelFollowingVehicleButton}, false);
}
