// "Menu", the free-roam hub.
#pragma once

#include "content/screens/kit/kit.h"

class Hub;
struct FleetEntry;

void RegisterHub();

/// Three chips with the player's money, gold and experience.
void AddPurse(const kit::Parent& row);

/// A hidden window with a card for each open map, which calls `chosen` with its scene.
Node& AddMapChooser(Node& parent, std::function<void(const std::string& scene)> chosen);
/// Takes the pictures for those cards, once in a run. Call it while the scene is still empty.
void PhotographOpenMaps();
/// Clear until it has been taken.
TexturePtr OpenMapPicture(const std::string& scene);

/// A hidden window in which a room is chosen and joined.
Node& AddLobbyPanel(Node& parent);

/// A hidden window with a card for each vehicle to drive or, with `forTrailer`, to carry.
Node& AddVehicleChooser(Node& parent, Hub& hub, bool forTrailer);
/// The vehicle as it leaves the factory.
TexturePtr VehiclePicture(const FleetEntry& vehicle);
