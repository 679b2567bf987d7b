/*
 * Gathers the registration of the game's content behind one function, which calls each area's own
 * Register function in a fixed sequence.
 */
#include "content/content.h"

#include "content/activities/activities.h"
#include "content/career/levels/levels.h"
#include "content/career/menu/menu_scene.h"
#include "content/editor/editor_scene.h"
#include "content/equipment/equipment.h"
#include "content/garage/garage.h"
#include "content/ground/ground.h"
#include "content/hub/hub_scene.h"
#include "content/maps/maps.h"
#include "content/scenes/free_roam.h"

#include "content/scenes/proving_ground.h"
#include "content/screens/hud/hud.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/start_up/start_up.h"
#include "content/vehicles/mule.h"
#include "content/vehicles/vehicles.h"
#include "content/wheels/wheels.h"
#include "content/world/scenery.h"

// The calls take no arguments and return nothing that is used, so whatever they set up is held
// elsewhere. A new area needs its include above and a call in this list, or its content will not
// be found by name.
void RegisterContent() {
    RegisterStartUp();
    RegisterMainMenu();
    RegisterScenery();
    RegisterEquipment();
    RegisterEngineVoices();
    RegisterVehicleSounds();
    RegisterWheels();
    RegisterGround();
    RegisterMaps();
    RegisterLevelEditor();
    RegisterHub();
    RegisterGarage();
    RegisterOpenMaps();
    RegisterRouteProps();
    RegisterCrates();
    RegisterNameLabels();
    RegisterMule();
    RegisterVehicles();
    RegisterLevels();
    RegisterProvingGround();
}
