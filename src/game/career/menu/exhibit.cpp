/*
 * Makes fleet vehicles for show, with driving switched off and the body aligned to the ground, and
 * silences or removes them again.
 */
#include "game/career/menu/exhibit.h"

#include "engine/scene/template.h"
#include "game/garage/fleet.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_sound_processor.h"
#include "game/vehicle/placing.h"

Node& Exhibit::Place(const FleetEntry& vehicle, const Pose& pose) {
    Node& copy = Instantiate(vehicle.TemplatePath(), pose);
    copy.Require<CustomVP::CarController>().vehicleIsActive = false;
    Utility::AlignVehicleByGround(copy, false);
    return copy;
}

void Exhibit::Mute(Node* vehicle) {
    // A vehicle without a sound processor among its children is left as it is.
    if (auto* sound = vehicle ? vehicle->GetInChildren<EngineSoundProcessor>() : nullptr) sound->SetEnabled(false);
}

void Exhibit::Remove(Node* vehicle) {
    if (!vehicle) return;
    // Hidden first, so that it is out of sight however soon the destruction takes effect.
    vehicle->SetActive(false);
    vehicle->Destroy();
}
