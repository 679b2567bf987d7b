// Getting games into a room, and finding each other's vehicles there.
#pragma once

#include "engine/math/math.h"
#include "game/foundation/game_state.h"
#include "support/remote_player.h"

class VantorTransformView;

/// A level free-roam scene with weather, which loads at once. Its spawn points face +z, 12 m apart along x.
inline constexpr const char* kTestField = "TestField";

struct RoomWish {
    GameType type = GameType::FreeRoam;
    int trail = 0;
    int bet = 0;
};

// ---- In the game's own process

/// Starts the search that the lobby would, without "Menu". Trail races all meet in one room.
void AskForRoom(const std::string& scene = kTestField, const RoomWish& wish = {});
/// In a room, with the vehicle loaded and the loading screen gone.
bool DrivingInRoom();
/// The vehicle of the player with that name, or this game's copy of it. Null while there is none.
VantorTransformView* VehicleOf(const std::string& name);
/// Sets the player's vehicle down there, at rest.
void PlaceVehicle(const Pose& place);

// ---- From the test

/// Lets them join in this order, and returns when each has the others' vehicles. Throws if that does not happen.
void Gather(const std::vector<RemotePlayer*>& players, const std::string& scene = kTestField,
            const RoomWish& wish = {});
/// Where that game has the vehicle of the player with that name.
Vec3 PlaceOf(RemotePlayer& game, const std::string& name);
