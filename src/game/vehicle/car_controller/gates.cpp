// Telling the race that is running of the gates that the player drives through.
#include "engine/physics/collider.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/activities/trail_race/trail_race_manager.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

void CustomVP::CarController::OnTriggerEnter(Collider& other) {
    const auto* gate = other.node.Get<Checkpoint>();
    if (!gate || PlayerVehicle::Car() != this) return;
    if (auto* race = TrailRaceManager::Running()) return race->CollidedWithCheckpoint(*gate);
    if (RacingManager::Instance) RacingManager::Instance->CollidedWithCheckpoint(*gate);
}
