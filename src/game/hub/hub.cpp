/*
 * Keeps the player's choice of vehicle and trailer load, puts the vehicle on show and hands the
 * chosen scene to the loading panel. The choices live in GameState and DataStore, and Vehicle()
 * and Load() look them up in the fleet on each call. Changes go through ChooseVehicle and
 * ChooseLoad, which store first and raise choiceChanged last, so that listeners read the new
 * choice.
 */
#include "game/hub/hub.h"

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "game/foundation/data_store.h"
#include "game/foundation/game_state.h"
#include "game/foundation/saved_keys.h"
#include "game/garage/fleet.h"
#include "game/garage/owned_vehicles.h"
#include "game/garage/saved_keys.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/saved_keys.h"
#include "game/services/remote_services.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/placing.h"
#include "platform/rooms/rooms.h"

void Hub::OnCreate() {
    Instance = this;
    Time::SetScale(1);
    // Passing the saved setting through the setter brings the listener's volume into line with it.
    SetGameSound(GameSound());
    Rooms::Leave();
    GameState::GameMode = GameMode::None;
    GameState::GameType = GameType::None;
    GameState::Password.clear();
    GameState::mapToDownload.clear();
}

void Hub::OnStart() {
    PlayFabLogin::Login();
    if (GameState::CurrentVehicleID.empty())
        GameState::CurrentVehicleID = DataStore::GetString(GarageKeys::kLastVehicle, "");
    // A vehicle that may not roam gives way to the fleet's fallback entry. Either way
    // ChooseVehicle fills the stand and raises the first choiceChanged.
    ChooseVehicle(Utility::CanRoamIn(Vehicle()) ? Vehicle() : Fleet::FindOrFirst(""));
}

const FleetEntry& Hub::Vehicle() {
    return Fleet::FindOrFirst(GameState::CurrentVehicleID);
}

const FleetEntry* Hub::Load() {
    return Fleet::Find(DataStore::GetString(GarageKeys::kTrailerLoad, ""));
}

bool Hub::CanCarry(const FleetEntry& load) {
    return Utility::CanRoamIn(load) && load.kind != CustomVP::VehicleType::Bike;
}

bool Hub::CanTow(const FleetEntry& vehicle) {
    return vehicle.kind != CustomVP::VehicleType::Bike && vehicle.kind != CustomVP::VehicleType::ATV;
}

void Hub::ChooseVehicle(const FleetEntry& vehicle) {
    GameState::CurrentVehicleID = vehicle.id;
    DataStore::SetString(GarageKeys::kLastVehicle, vehicle.id);
    ShowVehicle();
    choiceChanged();
}

void Hub::StepVehicle(int step) {
    const std::vector<FleetEntry>& fleet = Fleet::All();
    // The index is a pointer difference, so Vehicle() must refer to an element of this same
    // vector.
    auto index = &Vehicle() - fleet.data();
    do {
        // Adding the size keeps a step of -1 in range: from 0 in a fleet of 5, (0 - 1 + 5) % 5
        // gives 4.
        index = (index + step + std::ssize(fleet)) % std::ssize(fleet);
    } while (!Utility::CanRoamIn(fleet[index]));
    ChooseVehicle(fleet[index]);
}

void Hub::ChooseLoad(const FleetEntry* load) {
    DataStore::SetString(GarageKeys::kTrailerLoad, load ? load->id : "");
    choiceChanged();
}

void Hub::ShowVehicle() {
    if (shown_) shown_->DestroyNow();
    shown_ = CreateStoredVehicle(Vehicle().id, stand);
    shown_->Require<CustomVP::CarController>().vehicleIsActive = false;
    Utility::AlignVehicleByGround(*shown_, false);
}

void Hub::Leave(const std::string& scene) const {
    loadingPanel->sceneName_s = scene;
    loadingPanel->node.SetActive(true);
}

void Hub::Roam(const std::string& scene) const {
    // Set on the way out, because OnCreate puts mode and type back to None.
    GameState::GameMode = GameMode::SinglePlayer;
    GameState::GameType = GameType::FreeRoam;
    GameState::SceneName = scene;
    Leave(scene);
}

bool Hub::SlideAccelerator() {
    return DataStore::GetBool(HudKeys::kSlideAccelerator);
}

void Hub::SetSlideAccelerator(bool on) {
    DataStore::SetBool(HudKeys::kSlideAccelerator, on);
}

bool Hub::GameSound() {
    return DataStore::GetInt(FoundationKeys::kGameSound, 1) != 0;
}

void Hub::SetGameSound(bool on) {
    DataStore::SetInt(FoundationKeys::kGameSound, on);
    AudioListener::volume = on ? 1 : 0;
}
