// Telling whichever race is running of the triggers that the player drives into, for it to find its gates there.
#include "engine/physics/collider.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

void CustomVP::CarController::OnTriggerEnter(Collider& other) {
    if (PlayerVehicle::Car() == this) playerEnteredTrigger(other);
}
