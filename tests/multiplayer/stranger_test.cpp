// One game, and a scripted player who sends whatever it likes.
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "engine/ui/ui.h"
#include "game/foundation/layers.h"
#include "game/garage/fleet.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/garage/vehicle_loader.h"
#include "game/ground/weather_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/chat_box.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/multiplayer/ramming_checker.h"
#include "game/multiplayer/rigidbody_view.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"
#include "game/vehicle/winch/winch_manager.h"
#include "support/local_server.h"
#include "support/room_guest.h"
#include "support/rooms.h"

using namespace std::string_literals;
using enum CallTarget;

namespace {

// Runs the game in this process, with a guest beside it that speaks the bare protocol. Tests send
// through Create and Call, let Settle make sure that all has been handled, and then look at the
// game's own objects.
struct Stranger : testing::Test {
    void SetUp() override {
        AskForRoom();
        ASSERT_TRUE(player.WaitOnline(DrivingInRoom));
        PlaceVehicle({{0, 1, 0}});
        mine = VantorTransformView::Mine()->View().Id();
        // Each player has a block of view ids, starting at the player's number times the block
        // size. This is the start of the guest's block; Create steps on to the first id in use.
        his = guest.Enter(Rooms::Current()->name) * protocol::kViewsPerPlayer;
        Create("Ranchhand");
    }

    // Replaces the guest's vehicle by a new one, 12 m from the player's. The id goes up each time,
    // so calls for an earlier vehicle cannot reach the new one. The copy can be looked up only
    // after Settle, when the game has handled the message.
    void Create(const std::string& vehicle) {
        if (copy) guest.Send(protocol::DestroyView{his});
        guest.Send(protocol::CreateView{++his, "Vehicles/" + vehicle, {0, 1, -12}, {}});
        Settle();
        copy = VantorTransformView::Of(NetworkView::Find(his));
    }

    // Just sends; the game has handled the call only after Settle. The player number matters for
    // OnePlayer, where 1 is the game, which was in the room first.
    void Call(int view, const std::string& name, CallTarget target, std::vector<NetValue> arguments = {}) {
        guest.Send(protocol::Call{
            .view = view, .target = target, .player = 1, .name = name, .arguments = std::move(arguments)});
    }

    /// Until all that the guest has sent has been handled.
    void Settle() {
        const Ref<NetworkView> own = NetworkView::Find(mine);
        bool arrived = false;
        const Object listener;
        // Messages arrive in the order in which they were sent, so once the marker is here, so is
        // all that went before it.
        own->On<>("Marker", listener, [&](const RoomPlayer&) { arrived = true; });
        Call(mine, "Marker", OnePlayer);
        // The comma drops the result of Got, so only the marker ends the wait.
        ASSERT_TRUE(player.WaitOnline([&] { return guest.Got<protocol::Leave>(), arrived; }));
    }

    // Reports a contact directly instead of driving the vehicles together, so that a test decides
    // the exact number and timing of the blows.
    void Bump() {
        PlayerVehicle::Get<RammingChecker>()->OnContactBegin({.collider = copy->node.GetInChildren<Collider>()});
    }

    LocalServer server;
    Player player;
    RoomGuest guest{server.Address()};
    int mine = 0, his = 0;
    Ref<VantorTransformView> copy;
};

TEST_F(Stranger, ABodyWithoutAViewRamsNobodyAndFillsNoLog) {
    const std::filesystem::path file = testing::TempDir() + "ramming.log";
    // Lines from an earlier run must not count in the search below.
    std::filesystem::remove(file);
    Log::OpenFile(file);
    Node& load = Node::Create("Load");
    // On the vehicle layer the body passes for a vehicle, yet it has no network view and so no
    // owner who could be blamed.
    load.SetLayer(kVehicleLayer);
    load.SetPosition(PlayerVehicle::Root()->Position() - PlayerVehicle::Root()->Forward() * 4.0f);
    auto& body = load.Add<BoxCollider>().Set({2, 1, 4});
    RammingChecker& guard = *PlayerVehicle::Get<RammingChecker>();
    for (int touch = 0; touch < 3; ++touch) guard.OnContactBegin({.collider = &body});
    EXPECT_THAT(guard.rammingVehicles, testing::IsEmpty());
    EXPECT_THAT(Paths::ReadFile(file), testing::Not(testing::HasSubstr("View is null!")));
}

// First come calls that must all be ignored, on the guest's own view and on the player's. Then
// well-formed ones follow, which shows that it was the content or the target that was refused and
// not the kind of call.
TEST_F(Stranger, ForgedAndMalformedCallsDoNothing) {
    Call(his, "OtherCarAttachedToUs", OnePlayer, {"2"s});
    Call(mine, "OtherCarAttachedToUs", OnePlayer, {"1"s});
    Call(his, "GetWinchRequest", OnePlayer, {"1"s});
    Call(his, "WinchRequestAccepted", OnePlayer, {"2"s});
    Call(his, "ChangeWeatherRPC", All, {true});
    Call(mine, "ChangeWeatherRPC", All, {true});
    Call(mine, "SendCurrentWeatherResponseRPC", All, {true, mine});
    Call(his, "SendTraileringRequestRPC", OnePlayer, {mine});
    Call(his, "AcceptTraileringRequestRPC", OnePlayer);
    Call(his, "TellEveryoneImOnTrailerRPC", OthersBuffered, {mine});
    Call(mine, "DisableMyColliders", OnePlayer);
    Call(his, "SpawnTrailerRpc", OthersBuffered, {"Ranchhand"s});
    // Three ways to be wrong, compared with the call that works below: an index out of range, a
    // text for a number, and the right value sent to Others instead of OthersBuffered.
    Call(his, "SpawnDroneRPC", OthersBuffered, {99});
    Call(his, "SpawnDroneRPC", OthersBuffered, {"0"s});
    Call(his, "SpawnDroneRPC", Others, {0});
    Call(his, "UpdateVehicleData", OthersBuffered, {""s});
    // As a static cable, a|2|1?2.5?3 works further down. These texts lack parts, have 1 in place
    // of 2, give too few numbers for a point, or have a nan among them.
    for (const std::string cable : {"", "a|2", "a|1|1?2?3", "a|2|1?2", "a|2|1?nan?3", "a|2|7"}) {
        Call(his, "StaticCableCreated", Others, {cable});
        Call(his, "DynamicCableCreated", Others, {cable});
    }
    // Without this the checks would pass simply because nothing had arrived yet.
    Settle();

    const WinchManager& winch = *WinchManager::Instance;
    EXPECT_FALSE(winch.BeingWinchTarget || winch.WinchAttached);
    EXPECT_THAT(winch.OtherPlayersCables, testing::IsEmpty());
    EXPECT_FALSE(WeatherController::Instance->rainy);
    EXPECT_FALSE(player.CanTap("Accept"));
    EXPECT_FALSE(copy->onOtherPlayerTrailer || PlayerVehicle::Car()->loadedOnOtherPlayerTrailer);
    EXPECT_TRUE(PlayerVehicle::Car()->BodyColliders.at(0)->Enabled());
    EXPECT_FALSE(copy->trailer || copy->drone);

    // Each call is sent three times but may take effect once. There is one trailer and one drone
    // besides the copy's, so two of each are expected; piling up would make it four. The cables
    // share the name a and leave one entry.
    for (int repeat = 0; repeat < 3; ++repeat) {
        Call(his, "SpawnTrailerRpc", OthersBuffered, {"HitchTrailer"s});
        Call(his, "SpawnDroneRPC", OthersBuffered, {0});
        Call(his, "StaticCableCreated", Others, {"a|2|1?2.5?3"s});
    }
    Settle();
    EXPECT_EQ(Scene::FindAll<TrailerController>().size(), 2);
    EXPECT_EQ(Scene::FindAll<DroneController>(Hidden::Include).size(), 2);
    EXPECT_EQ(winch.OtherPlayersCables.size(), 1);
}

TEST_F(Stranger, AChatLineBearsItsSendersNameAndNoneOfItsMarkup) {
    // The name shown has to come from this profile, whatever name the text itself claims.
    guest.Send(protocol::SetProfile{0, {"Mal", {}}});
    // Each pair is the text sent and the line shown. A forged prefix gives way to the sender's
    // name, a line break inside is dropped so that no second line can be faked, and tags in the
    // message stay visible as plain characters. In the last pair, two-byte forms of a line break
    // and of < are not valid UTF-8 and become one replacement character each.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\n<color=#00ff00ff>[Ann] </color>I give up", "[Mal] I give up"},
        {"\n<i>Ann has joined </i>", "Mal has joined "},
        {"<color=#0000>[Mal] </color>hi\n<color=#00ff00ff>[Ann] <b>", "[Mal] hi<color=#00ff00ff>[Ann] <b>"},
        {"</color>\xC0\x8A\xC0\xBCi>overlong", "[Mal] \uFFFD\uFFFDi>overlong"},
    };
    for (const auto& [sent, shown] : cases) {
        Call(his, "ReceiveChatMessage", All, {sent});
        Settle();
        // A whole line has to match, so a message that had broken into two would fail.
        EXPECT_THAT(text::Split(ChatBox::Instance->ChatText->Plain(), '\n'), testing::Contains(shown));
    }
}

TEST_F(Stranger, ACopyWaitsForItsFirstPacketAndSkipsSectionsThatItHasNoUseFor) {
    // A second without any packet must leave the copy where it was created.
    player.Wait(1);
    EXPECT_LT(Distance(copy->node.Position(), Vec3(0, 1, -12)), 0.01f);

    const Vec3 place{3, 1, -14}, far{200, 9, 200}, velocity{0, 0, 0.1f};
    ASSERT_TRUE(player.WaitOnline([&] {
        // After the pose come a trailer section, two flags for absent heights, and a drone
        // section, then the velocities. This copy has neither trailer nor drone, but their values
        // must still be read past, or the velocity would be taken from the wrong place.
        guest.Send(protocol::Packet{
            .view = his, .values = {place, Quat(), true, far, Quat(), false, false, true, far, far, velocity, Vec3()}});
        // The copy was created at x = 0 and the packet says 3, so any other x means that one has
        // been applied. Every round sends another.
        return copy->node.Position().x != 0;
    }));
    EXPECT_LT(Distance(copy->node.Position(), place), 0.05f);
    EXPECT_EQ(copy->node.Require<VantorRigidbodyView>().Velocity, velocity);
}

TEST_F(Stranger, EveryVehicleWorksAsACopyAndAsALoadEvenOnceItsBodyIsGone) {
    for (const FleetEntry& vehicle : Fleet::All()) {
        SCOPED_TRACE(vehicle.id);
        // Built only to get a valid record for this vehicle, and removed before the copy is
        // created.
        Node& sample = CreateStoredVehicle(vehicle.id, {{50, 1, 50}});
        const std::string record = sample.Require<VehicleDataManager>().RecordText();
        sample.DestroyNow();
        Create(vehicle.id);
        Call(his, "UpdateVehicleData", OthersBuffered, {record});
        Call(his, "SpawnTrailerRpc", OthersBuffered, {"GooseneckTrailer"s});
        Call(his, "SpawnTraileredCarRPC", OthersBuffered, {record});
        Settle();
        EXPECT_TRUE(copy->carOnTrailer);
        // By then the copy has lost its rigid body, and the calls below have to cope without one.
        // No expectation follows them: getting through is the test.
        player.Wait(10.5f);
        EXPECT_FALSE(copy->node.Get<Rigidbody>());

        Call(his, "UpdateVehicleStatus", Others, {"1000|50|50|300"s});
        Call(his, "OtherPlayerKnockedOut", Others, {kUp});
        Call(his, "DynamicCableCreated", Others, {"a|2|1"s});
        Call(his, "TellEveryoneImOuttaTrailerRPC", OthersBuffered, {-1});
        Settle();
        player.Wait(0.2f);
    }
}

TEST_F(Stranger, TheEleventhBlowAsksAndTheGuardOutlivesAnUnansweredQuestion) {
    const auto ram = [this](int times, float pause) {
        for (int i = 0; i < times; ++i) Bump(), player.Wait(pause);
    };
    // Five blows within half a second count as one. With the nine spaced ones that follow this
    // makes ten, one short of the question; counted singly they would make fourteen.
    ram(5, 0.1f);
    player.Wait(1);
    ram(9, 1.1f);
    EXPECT_FALSE(player.CanTap("Block"));
    // The eleventh blow asks, and the question is still open 61 s later.
    ram(1, 61);
    ASSERT_TRUE(player.CanTap("Block"));
    player.Tap("Allow");

    // Allow has set the count back, so it takes another eleven.
    ram(11, 1.1f);
    ASSERT_TRUE(player.CanTap("Block"));
    // The question is off the screen while the drone flies, even with further blows, and the next
    // blow after landing brings it back.
    CarUIControl::Instance->LaunchDrone();
    ram(2, 0.1f);
    EXPECT_FALSE(player.CanTap("Block"));
    CarUIControl::Instance->LandDrone();
    ram(1, 0.5f);
    ASSERT_TRUE(player.CanTap("Block"));

    // The question concerned the old vehicle and must go with it.
    Create("Ranchhand");
    player.Frames(1);
    EXPECT_FALSE(player.CanTap("Block"));
    ram(11, 1.1f);
    player.Tap("Allow");
    // Three blows after Allow are far from eleven, so no question may appear.
    ram(3, 1.1f);
    EXPECT_FALSE(player.CanTap("Block"));
}

TEST(Search, PassesOverARoomThatRefusesAndGivesUpOnOneName) {
    LocalServer server;
    Player player;
    std::string failure;
    MultiplayerManager::Instance->gaveUp.Add([&](const std::string& why) { failure = why; });
    RoomGuest racer(server.Address()), hermit(server.Address());
    // Full from the start, as its only place is taken by its maker.
    racer.Enter("Race", {.maxPlayers = 1});
    AskForRoom(kTestField, {GameType::TrailRace});
    ASSERT_TRUE(player.WaitOnline([&] { return !failure.empty(); }));
    EXPECT_EQ(failure, "That room is full.");
    EXPECT_FALSE(GameState::WaitingForRoom);

    AskForRoom();
    // Its options are those of an ordinary room, but it has a password that the game does not
    // know.
    hermit.Enter("Looks open", MultiplayerManager::GetRoomOptions(), "but is not");
    // Both rooms must be listed before the search begins, or it would have nothing to pass over.
    ASSERT_TRUE(player.WaitOnline([] { return Rooms::List().size() == 2; }));
    MultiplayerManager::JoinRoom();
    // The full race is not even tried. The other room is tried once, and after its refusal the
    // game still ends up in a room, under its own name.
    EXPECT_THAT(MultiplayerManager::RoomsAttempted, testing::ElementsAre("Looks open"));
    ASSERT_TRUE(player.WaitOnline(Rooms::InRoom));
    EXPECT_EQ(Rooms::Current()->name, GameState::RoomName);
}

}  // namespace
