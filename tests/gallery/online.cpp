/*
 * Photographs the lobby and a shared room, with a server process and two remote players besides
 * the local one. The remote players act through Do, while the local player is driven directly and
 * lets time pass online between steps. Shoot checks the layout at the current window size and
 * again at 4:3.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/foundation/data_store.h"
#include "game/garage/saved_keys.h"
#include "game/garage/vehicle_loader.h"
#include "game/multiplayer/chat_box.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"
#include "support/rooms.h"
#include "support/server_process.h"

using namespace std::string_literals;

namespace {

struct Online : testing::Test {
    void Shoot(const std::string& name) {
        player.Screenshot(name);
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name;
        // The size is remembered and put back, so the steps after a picture run in the window they
        // began with.
        const Int2 wide = Screen::Size();
        Screen::SetSize({1024, 768});
        player.Frames(1);  // The labels follow.
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name << " at 4:3";
        Screen::SetSize(wide);
        player.Frames(1);
    }

    // The condition never holds, so this stays in WaitOnline for the whole time. Its result is
    // dropped because running out of time is the aim.
    void Pass(float seconds) {
        (void)player.WaitOnline([] { return false; }, seconds);
    }

    // Members are built in this order and destroyed in reverse. The server therefore exists before
    // the remote players ask for its address, and it outlives them.
    ServerProcess server;
    RemotePlayer moose{server.Address(), "RowdyMoose412"}, gecko{server.Address(), "DustyGecko87"};
    Player player;
};

TEST_F(Online, Lobby) {
    // A remote player asks for a room first, so that the lobby has somebody to count.
    moose.Do([](Player&) { AskForRoom("MapDesertNG", {GameType::TrailRace, 4, 500}); });
    player.Look();  // The maps' pictures need a window.
    player.Restart("Menu");
    player.Tap("Play online");
    ASSERT_TRUE(player.WaitOnline([this] { return player.Sees("1 playing now"); }));
    Shoot("lobby");
    player.Tap("Trail race");
    Shoot("lobby_races");
}

TEST_F(Online, Room) {
    const auto choose = [](Player&, const std::string& vehicle, const std::string& load) {
        GameState::CurrentVehicleID = vehicle;
        DataStore::SetString(GarageKeys::kTrailerLoad, load);
    };
    // Vehicles and trailer loads are chosen before Gather, so they are already set when the
    // players come into the room.
    moose.Do(choose, "Trailwarden"s, "Hornet"s);
    gecko.Do(choose, "Goat"s, ""s);
    Gather({&moose, &gecko}, "Map1NG");
    AskForRoom("Map1NG");
    ASSERT_TRUE(player.WaitOnline(DrivingInRoom));

    // Everyone gets out of the way first, so that nobody is set down on somebody else.
    const Pose start = VehicleLoader::Instance->SpawnPoints.at(2);
    const auto arrive = [](Player&, Pose place, bool withTrailer, const std::string& greeting) {
        PlaceVehicle(place);
        if (withTrailer)
            PlayerVehicle::Car()->myTrailer->Attach();
        else
            PlayerVehicle::Car()->myTrailer->Detach();
        ChatBox::Instance->SendChatMessage(greeting);
    };
    // The waiting places are 200 up, 60 ahead and 20 apart. After a second there, everyone is set
    // down in the final group, a few metres from each other.
    moose.Do(arrive, start * Pose{{0, 200, 60}}, true, ""s);
    gecko.Do(arrive, start * Pose{{20, 200, 60}}, true, ""s);
    arrive(player, start * Pose{{-20, 200, 60}}, true, "");
    Pass(1);
    moose.Do(arrive, start * Pose{{3, 1, 11}, Euler(0, 65, 0)}, true, "Summit run? The ford is deep today."s);
    gecko.Do(arrive, start * Pose{{5.5f, 1, 2}, Euler(0, -35, 0)}, false, "In. Someone bring a winch"s);
    arrive(player, start * Pose{kUp}, false, "Right behind you");
    player.Tap("Chat");
    Pass(3);
    Shoot("room_chat");
    player.Tap("Players");
    player.Tap("Mute");
    Shoot("room_players");
}

}  // namespace
