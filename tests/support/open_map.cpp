/*
 * Puts a player's vehicle where an open-map activity needs it, then races a route or looks for a
 * crate from there. The other steps rest on parking, which sets the vehicle on the terrain and
 * lets it settle. A map must be entered first, since the terrain, the vehicle and the racing
 * manager are reached through static accessors.
 */
#include "support/open_map.h"

#include "engine/heightfield/terrain.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/activities/stash/stash_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/placing.h"
#include "game/vehicle/player_vehicle.h"

void Roamer::Enter(const std::string& map) {
    Scene::Load(map);
    Wait(1);
}

void Roamer::ParkAt(Vec3 place, Vec3 heading) {
    Race::PlaceVehicle({Terrain::Active()->OnGround(place) + kUp, LookRotation(Flat(heading))});
    Utility::AlignVehicleByGround(*PlayerVehicle::Root(), false);
    // Held inactive for 120 frames at the new place before it is handed back to the player.
    Race::SetVehicleActive(false);
    Wait(2);
    Race::SetVehicleActive(true);
}

Route& Roamer::RouteNamed(const std::string& routeName) {
    for (Route* route : RacingManager::Instance->AllRoutes) {
        if (route->RouteName == routeName) return *route;
    }
    throw std::runtime_error("There is no route " + routeName);
}

void Roamer::OpenLobby(const Route& route) {
    const Vec3 start = route.node.Position();
    const Vec3 heading = Normalized(route.Waypoint(1).Position() - start);
    // Parked at the third waypoint first, so that the move to 6 m before the start is an arrival
    // there even if the vehicle already stood close by.
    ParkAt(route.Waypoint(3).Position(), heading);
    ParkAt(start - 6.0f * heading, heading);
}

bool Roamer::DriveRoute(const Route& route, float topSpeed, std::function<bool()> done, Pilot driver) {
    constexpr float kSlowest = 2;  // m/s
    std::vector<Vec3> line;
    // Legs count on through the laps: five legs and two laps ask for waypoints 1 to 10.
    for (int leg = 1; leg <= route.LegCount() * route.LapsNumber; ++leg) line.push_back(route.Waypoint(leg).Position());
    const std::unique_ptr<Autopilot> pilot = MakePilot(driver, *this, line);
    pilot->topSpeed = topSpeed;
    if (!done) done = [] { return CarUIControl::Instance->FinishInfo->ActiveSelf(); };
    // The time limit assumes 2 m/s at worst, so two laps of 600 m may take 600 s.
    return pilot->DriveUntil(done, route.Length() * float(route.LapsNumber) / kSlowest);
}

std::vector<StashCrate*> Roamer::ShownCrates() {
    const auto shown = Scene::FindAll<StashCrate>();
    return {shown.begin(), shown.end()};
}

Vec2 Roamer::Approach(const Component& crate) {
    const Vec3 target = crate.node.Position() + kUp * 0.6f;
    for (int bearing = 0; bearing < 360; bearing += 45) {
        const Quat turn = Euler(0, float(bearing), 0);
        // The crate ends up 5 m ahead and 3.5 m to the right, so the vehicle does not stand in
        // line with it.
        ParkAt(target + turn * Vec3(-3.5f, 0, -5), turn * kForward);
        const Vec2 pixel(Camera::Main()->WorldToScreen(target));
        const auto hit =
            Physics::Raycast(Camera::Main()->ScreenToRay(pixel), kInfinity, kDefaultCastLayers, Triggers::Include);
        // The ray back through the pixel must meet the crate first, triggers included, or a tap
        // there would land on something else. The camera must also be higher than the target.
        if (hit && hit->collider->node.IsUnder(crate.node) && Camera::Main()->node.Position().y > target.y)
            return pixel;
    }
    throw std::runtime_error("The crate cannot be seen from any side");
}
