/*
 * Keeps one vehicle for each source, and the flown drone, in state shared by the whole program.
 */
#include "game/vehicle/player_vehicle.h"

#include "game/vehicle/car_controller.h"
#include "game/vehicle/drone_controller.h"

namespace PlayerVehicle {
namespace {

Ref<Node> careerVehicle;
Ref<Node> freeRoamVehicle;
Ref<DroneController> flownDrone;

}  // namespace

// Each source overwrites only its own slot, so clearing the career vehicle brings a registered
// free-roam one back into use.
void Register(Source source, Node* vehicle) {
    (source == Source::Career ? careerVehicle : freeRoamVehicle) = vehicle;
}

Node* Root() {
    return careerVehicle ? careerVehicle : freeRoamVehicle;
}

CustomVP::CarController* Car() {
    return Get<CustomVP::CarController>();
}

bool InCareer() {
    return careerVehicle.Get() != nullptr;
}

void SetFlownDrone(DroneController* drone) {
    flownDrone = drone;
}

bool FlyingDrone() {
    return flownDrone.Get() != nullptr;
}

}  // namespace PlayerVehicle
