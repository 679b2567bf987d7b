#pragma once

#include "support/key_pilot.h"

class Component;
class Route;
class StashCrate;
enum class CrateSize;

/// A player who races and hunts crates on an open map.
class Roamer : public Player {
public:
    using Player::Player;

    /// Loads the map, and waits for the vehicle to stand.
    void Enter(const std::string& map);
    /// In place of the drive there: sets the vehicle down on the ground, facing that way.
    void ParkAt(Vec3 place, Vec3 heading);

    /// Throws when the map has none of that name.
    static Route& RouteNamed(const std::string& routeName);
    /// Comes from out of its reach.
    void OpenLobby(const Route& route);
    /// With the autopilot, or on keys, lap after lap from the start, until `done`; by default until the finish window.
    [[nodiscard]] bool DriveRoute(const Route& route, float topSpeed, std::function<bool()> done = {},
                                  Pilot driver = Pilot::Pad);

    /// The crates that lie out.
    static std::vector<StashCrate*> ShownCrates();
    /// Parks where the crate is in view, and gives its pixel. Throws when there is no such place.
    Vec2 Approach(const Component& crate);
    void Find(const Component& crate) { TapAt(Approach(crate)); }
};
