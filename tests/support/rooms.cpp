/*
 * Brings several games into one room and finds the vehicles there. AskForRoom, DrivingInRoom,
 * VehicleOf and PlaceVehicle act on the game of the process they run in; Gather and PlaceOf run in
 * the test and reach other games through orders.
 */
#include "support/rooms.h"

#include "content/ground/ground.h"
#include "content/scenes/free_roam.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/placing.h"
#include "game/vehicle/player_vehicle.h"
#include "support/test_track.h"

namespace {

void BuildTestField() {
    AddLevelGround();
    AddWeather(std::nullopt);
    std::vector<Pose> spawns;
    // A row with 12 between neighbours: the third starts at x = 24.
    for (int i = 0; i < GameState::MaxPlayers(); ++i) spawns.push_back({Vec3(12 * i, 1, -100)});
    AddFreeRoam(spawns);
}

void Require(bool happened, const char* what) {
    if (!happened) throw std::runtime_error(what);
}

}  // namespace

void AskForRoom(const std::string& scene, const RoomWish& wish) {
    // Registered on first need, as a game may be asked for a room more than once.
    if (!Scene::Exists(kTestField)) Scene::Register(kTestField, BuildTestField);
    GameState::GameMode = GameMode::Multiplayer;
    GameState::GameType = wish.type;
    GameState::SceneName = scene;
    GameState::TrailID = wish.trail;
    GameState::TrailRaceBet = wish.bet;
    GameState::RoomName = wish.type == GameType::TrailRace ? "Race" : GameState::playerName();
    GameState::WaitingForRoom = true;
    MultiplayerManager::Connect();
}

bool DrivingInRoom() {
    // The loading screen is looked at only once the own vehicle exists.
    return VantorTransformView::Mine() && !CarUIControl::Instance->LoadingScreen->ActiveSelf();
}

VantorTransformView* VehicleOf(const std::string& name) {
    for (const NetworkView* view : NetworkView::All()) {
        if (view->Owner().name == name) return VantorTransformView::Of(view);
    }
    return nullptr;
}

void PlaceVehicle(const Pose& place) {
    Node& vehicle = *PlayerVehicle::Root();
    vehicle.SetWorldPose(place);
    Utility::AlignVehicleByGround(vehicle, true);
    // Without this the vehicle would carry its old speed to the new place.
    vehicle.Require<Rigidbody>().Stop();
}

void Gather(const std::vector<RemotePlayer*>& players, const std::string& scene, const RoomWish& wish) {
    for (RemotePlayer* player : players) {
        player->Do([](Player&, const std::string& where, RoomWish what) { AskForRoom(where, what); }, scene, wish);
        // Each player is in a room before the next one asks.
        Require(player->Await([](Player&) { return Rooms::InRoom(); }), "a player got no room");
    }
    const auto seesEveryone = [](Player&) {
        return DrivingInRoom() && NetworkView::All().size() == Rooms::Players().size();
    };
    // Checked only when all have joined: the first player, alone in the room, would already see
    // one vehicle for one player.
    for (RemotePlayer* player : players) Require(player->Await(seesEveryone), "a vehicle is missing");
}

Vec3 PlaceOf(RemotePlayer& game, const std::string& name) {
    return game.Do([](Player&, const std::string& whose) { return Ref(VehicleOf(whose))->node.Position(); }, name);
}
