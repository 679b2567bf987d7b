// The things to do on an open map, and what they are built from.
#pragma once

#include "content/screens/hud/hud.h"
#include "game/activities/stash/stash_crate.h"

class NavigationMap;
class Route;
class RouteManager;
struct Landscape;
struct Trail;

/// The routes, crates and map of assets/activities/NAME.yaml, with their managers.
void AddActivities(const std::string& mapName, const Landscape& landscape, const HudLayout& screen);

/// A stretch of a trail to race on.
struct RoutePlan {
    std::string name;  ///< "Route" and a number.
    std::string trail;
    float from = 0;     ///< Metres along the trail.
    float shortBy = 0;  ///< Metres before its end. A closed trail is driven right round, as a circuit.
    int laps = 1;
    Color color;
};
/// Laid out in full, under the manager's node.
Route& AddRoute(RouteManager& manager, const RoutePlan& plan, const Trail& trail);

// These three add to the HUD.
/// The windows of every kind of race and contest, hidden.
void AddRaceWindows(const HudLayout& screen);
/// The manager and its windows.
void AddStashHunt(const HudLayout& screen);
/// Of the terrain and the routes that are in the scene.
void AddNavigationMap(const HudLayout& screen);
/// Marks a place in the world, under the vehicles' markers.
kit::Handle<ui::Image> PinOnMap(const NavigationMap& map, Vec3 place, Color color);

/// "Routes/Start", "Routes/Finish", "Routes/Gate" and "Routes/EventMark", which stand on their pivots, face the way of
/// the race and stop nothing; "Routes/StartAhead" and "Routes/FinishEarly", a little inside the course; "Routes/Post",
/// "Materials/Rope" and "Sounds/Checkpoint".
void RegisterRouteProps();
/// "Crates/Small", "Crates/Medium", "Crates/Large" and "Crates/Vehicle", each a `StashCrate`.
void RegisterCrates();
/// Makes the node a solid crate of money with its beacon, and a `ui::Tappable`. Returns the markings.
Node& AddCrateModel(Node& root, CrateSize size);
