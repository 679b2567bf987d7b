/*
 * Registers a scene that puts one ready-made vehicle on a landscape, with the camera and HUD but
 * no vehicle loader.
 */
#include "content/scenes/proving_ground.h"

#include "content/ground/ground.h"
#include "content/screens/hud/hud.h"
#include "content/world/landscape.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/vehicle/player_vehicle.h"

namespace {

void BuildProvingGround() {
    const Landscape landscape = BuildLandscape("ProvingGround");
    AddSurfaces(landscape);
    // Needs at least one spawn point. The mule starts one unit above it, clear of the ground.
    Node& mule = Instantiate("Proving/Mule", landscape.spawns.front() * Pose{kUp});
    PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, &mule);
    AddDrivingCamera();
    AddHud();
}

}  // namespace

void RegisterProvingGround() {
    Scene::Register("ProvingGround", BuildProvingGround);
}
