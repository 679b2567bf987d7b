#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/foundation/data_store.h"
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
        const Int2 wide = Screen::Size();
        Screen::SetSize({1024, 768});
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name << " at 4:3";
        Screen::SetSize(wide);
    }

    void Pass(float seconds) {
        (void)player.WaitOnline([] { return false; }, seconds);
    }

    ServerProcess server;
    RemotePlayer moose{server.Address(), "RowdyMoose412"}, gecko{server.Address(), "DustyGecko87"};
    Player player;
};

TEST_F(Online, Lobby) {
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
        DataStore::SetString(VehicleLoader::kTrailerLoadKey, load);
    };
    moose.Do(choose, "Trailwarden"s, "Hornet"s);
    gecko.Do(choose, "Goat"s, ""s);
    Gather({&moose, &gecko}, "Map1NG");
    AskForRoom("Map1NG");
    ASSERT_TRUE(player.WaitOnline(DrivingInRoom));

    const Pose start = VehicleLoader::Instance->SpawnPoints.at(2);
    const auto meet = [](Player&, Pose place, const std::string& greeting) {
        PlaceVehicle(place);
        if (const auto trailer = PlayerVehicle::Car()->myTrailer) trailer->Attach();
        ChatBox::Instance->SendChatMessage(greeting);
    };
    moose.Do(meet, start * Pose{{1, 1, 13}, Euler(0, 65, 0)}, "Summit run? The ford is deep today."s);
    gecko.Do(meet, start * Pose{{5.5f, 1, 3}, Euler(0, -35, 0)}, "In. Someone bring a winch"s);
    PlaceVehicle(start);
    PlayerVehicle::Car()->myTrailer->node.Move(start.rotation * kBack * 20.0f + kUp);
    ChatBox::Instance->SendChatMessage("Right behind you");
    player.Tap("Chat");
    Pass(3);
    Shoot("room_chat");
    player.Tap("Players");
    player.Tap("Mute");
    Shoot("room_players");
}

}  // namespace
