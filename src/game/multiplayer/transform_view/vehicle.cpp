// The calls about the vehicle itself, its rider and its drone.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "game/foundation/data_store.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/hud/name_labels.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/multiplayer/transform_view.h"
#include "game/multiplayer/vehicle_status.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/lights_controller.h"
#include "game/vehicle/motorcycle_assistant.h"
#include "game/vehicle/winch/winch_manager.h"

// Run by OnStart for a view that another player owns. The info box is kept in myInfoBox because
// SendDroneModeChangedRPC switches its badge later; without the HUD there is none.
void VantorTransformView::BecomeCopy() {
    using enum CustomVP::VehicleType;
    if (auto* suspension = node.Get<SuspensionController>()) suspension->TurnToMultiplayerCar();
    MultiplayerManager::RefreshCurrentPlayers();
    if (CarUIControl::Instance) myInfoBox = CarUIControl::Instance->CreatePlayerInfoBox(View());
    const CustomVP::VehicleType kind = node.Require<VehicleDataManager>().vehicleType;
    // Vehicles of the other kinds are not offered to the winch as targets.
    if (WinchManager::Instance && (kind == Truck || kind == SideBySide || kind == Crawler))
        WinchManager::Instance->AddWinchTarget(node.Position(), node, true);
}

void VantorTransformView::SendStatus() const {
    const auto* car = node.Get<CustomVP::CarController>();
    const auto* body = node.Get<BodyPartsSwitcher>();
    if (!car || !body) return;
    // With a MotorcycleAssistant the raw input is sent in place of the car's steering. The
    // receiver does not tell them apart: PoseWheels hands the one value to both the suspension and
    // the assistant.
    const float steering = node.Get<MotorcycleAssistant>() ? car->xInput : car->Steering;
    Send("UpdateVehicleStatus",
         {VehicleStatus{steering, body->Dirtiness, body->MudWetness, car->AverageRPM()}.Serialize()});
}

void VantorTransformView::UpdateVehicleStatus(const std::string& text) {
    const std::optional<VehicleStatus> status = VehicleStatus::DeSerialize(text);
    // Text that cannot be read changes nothing, and the copy goes on with the last status.
    if (!status) return;
    // These two are only targets, which PoseWheels approaches frame by frame.
    lastSteeringAngle = status->SteeringAngle;
    lastWheelsRPM = status->WheelsRPM;
    // The turn signals follow what the owner last said, not the wheels' smoothed way there.
    if (auto* lights = node.Get<LightsController>()) lights->remoteSteering = lastSteeringAngle;
    if (auto* body = node.Get<BodyPartsSwitcher>()) {
        // Another player sent these values, so they are brought into 0 to 1: 1.5 becomes 1 and
        // -0.2 becomes 0. UpdateDirtiness comes after both, so that it works with the new pair.
        body->Dirtiness = Clamp01(status->Dirtiness);
        body->MudWetness = Clamp01(status->Wetness);
        body->UpdateDirtiness();
    }
}

void VantorTransformView::SendVehicleData() {
    // OnFrame calls this for as long as the flag is unset. Clearing the flag elsewhere makes the
    // next frame send the record again.
    haveSentVehicleData = true;
    const std::string record = DataStore::GetString(node.Require<VehicleDataManager>().VehicleID, "");
    Send("UpdateVehicleData", {Utility::CompressXMLData(record)});
}

void VantorTransformView::UpdateVehicleData(const std::string& data) {
    // A record from another player that cannot be read must not stop the game, so every standard
    // exception ends in the log. Whatever was loaded before the failure stays on the vehicle.
    try {
        Dress(node, data);
    } catch (const std::exception& problem) {
        Log::Error("Could not load vehicle data from string RPC: {}", problem.what());
    }
}

void VantorTransformView::Dress(Node& vehicle, const std::string& data) {
    // Shared by the copies of players' vehicles and the loads on their trailers. Empty data loads
    // no record, but the parts are still merged and coloured, so the vehicle shows as its template
    // has it. Exceptions are left to the caller.
    if (!data.empty())
        vehicle.Require<VehicleDataManager>().LoadVehicleDataFromString(Utility::DecompressXMLData(data));
    auto& body = vehicle.Require<BodyPartsSwitcher>();
    body.MergeBodyParts();
    body.UpdateColor(false);
}

void VantorTransformView::SendLightsChangingEvent(float state) const {
    Send("UpdateLights", {text::FromFloat(state)});
}

void VantorTransformView::UpdateLights(const std::string& state) {
    auto* lights = node.Get<LightsController>();
    // The state travels as text and is read back as a whole number. Text that ParseInt refuses, or
    // a vehicle without lights, leaves everything as it was.
    if (const auto value = text::ParseInt(state); value && lights) lights->SetLightsState(static_cast<float>(*value));
}

void VantorTransformView::SendDisableMyCollidersEvent(const RoomPlayer& player) const {
    // Sent to one player, so the vehicle loses its colliders only in that player's game.
    SendTo(player, "DisableMyColliders");
}

void VantorTransformView::DisableMyColliders() {
    // Hidden children are included, since a part that is shown later would otherwise still
    // collide.
    for (Collider* collider : node.GetAllInChildren<Collider>(Hidden::Include)) collider->SetEnabled(false);
}

// OnStart hooks this to the driver's thrownOff on the owner's side; the copies replay the fall
// with the same force.
void VantorTransformView::RiderKnockOut(Vec3 force) const {
    Send("OtherPlayerKnockedOut", {force});
}

void VantorTransformView::OtherPlayerKnockedOut(Vec3 force) {
    if (auto* driver = node.Get<IKDriverController>()) driver->DoKnockOut(force);
}

void VantorTransformView::SpawnDrone(int id) const {
    Send("SpawnDroneRPC", {id});
}

void VantorTransformView::SpawnDroneRPC(int id) {
    const TemplatePtr source = DroneController::TemplateOf(id);
    // An id without a template leaves the present drone and its box alone, because this comes
    // before both are destroyed.
    if (!source) return;
    if (drone) drone->node.DestroyNow();
    if (myDroneInfoBox) myDroneInfoBox->node.DestroyNow();
    drone = Instantiate(source, node.WorldPose()).Require<DroneController>();
    // Ties the drone to this view, whose packets pose it from now on: ReadPacket passes on its
    // tilt and PoseDrone moves it.
    drone->MakeMultiplayer(*this);
    if (CarUIControl::Instance) myDroneInfoBox = CarUIControl::Instance->CreateDroneInfoBox(*drone, View());
    // A plain local call that sends nothing. The mode may have arrived before the drone existed,
    // and the new drone and its box have to take it over.
    SendDroneModeChangedRPC(droneMode);
}

void VantorTransformView::SendDroneModeChanged(bool mode) const {
    Send("SendDroneModeChangedRPC", {mode});
}

void VantorTransformView::SendDroneModeChangedRPC(bool mode) {
    // Remembered even while there is no drone, so that SpawnDroneRPC can apply it. Switching the
    // mode off only hides the drone and its box; they are kept for the next flight.
    droneMode = mode;
    if (drone) drone->node.SetActive(mode);
    if (myInfoBox) myInfoBox->ToggleDroneBadge(mode);
    if (myDroneInfoBox) myDroneInfoBox->node.SetActive(mode);
}
