/*
 * Checks the Rooms client against a local server, with RoomGuest standing in for other players by
 * sending protocol messages directly. The fixture turns room events into lines of text, and the
 * Kart component adds lines when it starts and when it is called. Expect waits for those lines and
 * compares them in order, so most tests read as a sequence of actions and the events that must
 * follow. Calling Connect first brings the player into the lobby, from which rooms are joined or
 * created.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "platform/rooms/network_view.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/room_guest.h"

using namespace testing;
using protocol::CreateView;
using protocol::Packet;
using protocol::SetProfile;

namespace {

// Global, since karts built from templates and callbacks without captures all write to it; the
// fixture empties it before each test.
std::vector<std::string> told;

/// Streams its position, and tells what happens to it.
class Kart : public Component {
public:
    void OnCreate() override {
        auto& view = node.Require<NetworkView>();
        // The handler takes a string, so a call that carries another type does not reach it.
        view.On<std::string>("Say", *this, [](const RoomPlayer& sender, const std::string& words) {
            told.push_back(fmt::format("{} says {}", sender.number, words));
        });
        view.writing.Add(*this, [this](StreamWriter& stream) { stream.Write(node.Position()); });
        // Must read what the writer above writes, in the same order. The position is applied only
        // if one could be read.
        view.reading.Add(*this, [this](StreamReader& stream) {
            if (Vec3 position; stream.Read(position)) node.SetPosition(position);
        });
    }
    // Told at the start and not at creation, which lets a test show that calls wait until the kart
    // has started.
    void OnStart() override { told.push_back(fmt::format("kart of {}", node.Require<NetworkView>().Owner().number)); }
};

// Buffered, so the server keeps the call for players who join later.
protocol::Call Say(int view, NetValue words) {
    return {.view = view, .target = CallTarget::OthersBuffered, .name = "Say", .arguments = {std::move(words)}};
}

class RoomsClient : public Test {
protected:
    RoomsClient() {
        told.clear();
        RegisterTemplate("Test/Kart", [](Node& root) {
            root.Add<Kart>();
            root.Add<NetworkView>();
        });
        // Makes a callback that tells a fixed line. It keeps just the pointer, which is enough for
        // string literals.
        const auto tell = [](const char* what) { return [what] { told.emplace_back(what); }; };
        Rooms::Events& on = Rooms::On();
        on.connected.Add(tell("connected"));
        on.lobbyJoined.Add([] { told.push_back(fmt::format("lobby of {}", Rooms::List().size())); });
        on.roomCreated.Add(tell("created"));
        on.roomJoined.Add(tell("joined"));
        on.roomLeft.Add(tell("left"));
        on.disconnected.Add(tell("disconnected"));
        on.playerEntered.Add([](const RoomPlayer& other) { told.push_back(other.name + " entered"); });
        on.playerLeft.Add([](const RoomPlayer& other) { told.push_back(fmt::format("{} left", other.number)); });
    }

    // Waits for at least the expected number of lines, then takes all there are and leaves the log
    // empty. With two expected and three told the comparison fails; a line that comes later falls
    // to the next check.
    void Expect(const std::vector<std::string>& events) {
        EXPECT_TRUE(player.WaitOnline([&] { return told.size() >= events.size(); }));
        EXPECT_EQ(std::exchange(told, {}), events);
    }
    // The argument is the number of rooms that the lobby must list on arrival.
    void Connect(int rooms) {
        Rooms::Connect("3.0");
        Expect({"connected", fmt::format("lobby of {}", rooms)});
    }

    LocalServer server;
    Player player;
};

TEST_F(RoomsClient, TheLobbyListsRoomsLiveWithOnlyTheirListedProperties) {
    // Room for two, three properties, and the names of those to be listed. TrailID is set but not
    // named, and Map is named but not set, so the lobby shows neither.
    const RoomOptions options{
        2, {{{"Scene", "Quarry"}, {"Password", ""}, {"TrailID", 4}}}, {"Scene", "Password", "Map"}};
    RoomGuest zed(server.Address());
    RoomGuest ann(server.Address());
    zed.Enter("zed's", options);
    ann.Enter("ann's");
    Connect(2);
    const RoomInfo listed = Rooms::List().at(0);
    EXPECT_THAT(listed, FieldsAre("zed's", 1, 2, true, true, _));
    EXPECT_THAT(listed.properties.values,
                ElementsAre(Pair("Password", NetValue("")), Pair("Scene", NetValue("Quarry"))));

    // A closed room stays in the list and is marked; a hidden one disappears from it.
    zed.Send(protocol::SetOpen{false});
    EXPECT_TRUE(player.WaitOnline([] { return !Rooms::List().at(0).open; }));
    ann.Send(protocol::SetVisible{false});
    EXPECT_TRUE(player.WaitOnline([] { return Rooms::List().size() == 1; }));

    Rooms::Create("mine", options);
    Expect({"created", "joined"});
    // Inside the room the unlisted property can be read as well.
    EXPECT_EQ(Rooms::Current()->properties.Get<int>("TrailID"), 4);
    Rooms::Leave();
    // The player's own room is gone with its last player and ann's is hidden, which leaves zed's.
    Expect({"left", "lobby of 1"});
}

TEST_F(RoomsClient, ARefusalSaysWhyAndLeavesThePlayerInTheLobby) {
    RoomGuest alone(server.Address());
    RoomGuest shy(server.Address());
    RoomGuest careful(server.Address());
    // Whoever creates a room for one fills it.
    alone.Enter("full", {.maxPlayers = 1});
    shy.Enter("closed");
    shy.Send(protocol::SetOpen{false});
    careful.Enter("private", {}, "mud");
    Connect(3);
    Rooms::On().joinFailed.Add([](RoomRefusal why) { told.push_back(fmt::format("join {}", int(why))); });
    Rooms::On().createFailed.Add([](RoomRefusal why) { told.push_back(fmt::format("create {}", int(why))); });

    using enum RoomRefusal;
    // The first entry is written as a tuple to give the list its type. The last one differs from
    // the password in a capital letter alone, so case matters.
    for (const auto& [room, password, why] : {std::tuple{"nowhere", "", Missing},
                                              {"full", "", Full},
                                              {"closed", "", Closed},
                                              {"private", "", WrongPassword},
                                              {"private", "Mud", WrongPassword}}) {
        Rooms::Join(room, password);
        Expect({fmt::format("join {}", int(why))});
    }
    // The name is taken, and knowing the password does not change that. JoinOrCreate below enters
    // the existing room, so no creation is told.
    Rooms::Create("private", {}, "mud");
    Expect({fmt::format("create {}", int(NameTaken))});
    Rooms::JoinOrCreate("private", {}, "mud");
    Expect({"joined"});
}

TEST_F(RoomsClient, ALateJoinerGetsTheBufferInOrderOnceItsSceneHasStarted) {
    RoomGuest ann(server.Address());
    ann.Enter("room");
    RegisterTemplate("Test/NoView", [](Node& root) { root.Add<Kart>(); });
    // Three of these must leave nothing behind: the call with a number where a string is expected,
    // the template without a view, and the template that does not exist. The messages after them
    // must still be handled.
    for (const protocol::Message& message : std::initializer_list<protocol::Message>{
             CreateView{1001, "Test/Kart", {1, 2, 3}}, Say(1001, "one"), Say(1001, 2), CreateView{1002, "Test/NoView"},
             CreateView{1003, "Nonsense"}, CreateView{1004, "Test/Kart"}, Say(1004, "two"), Say(1001, "three")}) {
        ann.Send(message);
    }
    Scene::Register("Track", [] { told.emplace_back("scene"); });
    // The scene is loaded from within the event, so the buffered messages have to wait for it.
    Rooms::On().roomJoined.Add([] { Rooms::LoadScene("Track"); });
    Connect(1);
    Rooms::Join("room");
    // The calls keep their place between the creations: the first kart speaks before the second
    // exists, and its last line follows the second's.
    Expect({"joined", "scene", "kart of 1", "1 says one", "kart of 1", "1 says two", "1 says three"});

    ASSERT_THAT(NetworkView::All(), SizeIs(2));
    // A reference that becomes empty when the view is destroyed, which is awaited below.
    const ::Ref<NetworkView> copy = NetworkView::Find(1001);
    EXPECT_FALSE(copy->IsMine());
    EXPECT_EQ(copy->node.Position(), Vec3(1, 2, 3));
    // Positions from others have to arrive even while the game is paused.
    Time::SetScale(0);
    ann.Send(Packet{.view = 1001, .values = {Vec3(4, 5, 6)}});
    EXPECT_TRUE(player.WaitOnline([&] { return copy->node.Position() == Vec3(4, 5, 6); }));
    ann.Send(protocol::DestroyView{1001});
    EXPECT_TRUE(player.WaitOnline([&] { return !copy; }));
    EXPECT_THAT(Scene::FindAll<Kart>(), SizeIs(1));
}

TEST_F(RoomsClient, OthersSeeThisPlayersViewCallsAndStream) {
    // Outside a room the kart belongs to number 0 and the call goes nowhere: "unheard" must not
    // turn up in the log, although the target includes the caller.
    Rooms::Instantiate("Test/Kart", {}).Require<NetworkView>().Call("Say", CallTarget::AllBuffered, {"unheard"});
    Expect({"kart of 0"});
    Connect(0);
    Rooms::Create("room", {});
    Expect({"created", "joined"});
    RoomGuest bob(server.Address());
    // Sent before entering, so that the others hear of the entry with the name.
    bob.Send(SetProfile{.profile = {"Bob"}});
    bob.Enter("room");
    Expect({"Bob entered"});

    auto& view = Rooms::Instantiate("Test/Kart", {{7, 8, 9}}).Require<NetworkView>();
    // One value of each of several types, and a string of 50000 characters to show that long
    // arguments arrive whole.
    const std::vector<NetValue> arguments{true, -3, 0.5f, Vec3(1, 2, 3), std::string(50000, 'x')};
    view.Call("Everything", *Rooms::FindPlayer(2), arguments);
    Expect({"kart of 1"});  // First, since a quick echo would be handled before the kart has started.
    // This target includes the caller, so the line is told here too, while Bob receives it as his
    // second call.
    view.Call("Say", CallTarget::All, {"hello"});
    EXPECT_TRUE(player.WaitOnline([&] { return bob.Got<protocol::Call>().size() == 2 && !bob.Got<Packet>().empty(); }));
    Expect({"1 says hello"});
    EXPECT_THAT(bob.Got<CreateView>(), ElementsAre(FieldsAre(view.Id(), "Test/Kart", Vec3(7, 8, 9), _)));
    EXPECT_TRUE(bob.Got<protocol::Call>().at(0).arguments == arguments);
    EXPECT_THAT(bob.Got<Packet>().at(0).values, ElementsAre(NetValue(Vec3(7, 8, 9))));

    view.node.Destroy();
    EXPECT_TRUE(player.WaitOnline([&] { return !bob.Got<protocol::DestroyView>().empty(); }));
}

TEST_F(RoomsClient, WhatArrivesWhileLeavingIsNotBuilt) {
    Connect(0);
    Rooms::Create("room", {});
    Expect({"created", "joined"});
    RoomGuest bob(server.Address());
    bob.Send(SetProfile{.profile = {"Bob"}});
    // An ID from the range that belongs to Bob's number, as a view of his would have.
    const int kart = bob.Enter("room") * protocol::kViewsPerPlayer + 1;
    Expect({"Bob entered"});
    bob.Send(CreateView{kart, "Test/Kart", {1, 2, 3}});
    bob.Send(Packet{.view = kart, .values = {Vec3(4, 5, 6)}});
    Scene::Register("Elsewhere", [] {});
    // Bob's messages are on their way when the player leaves and changes scene. The five frames
    // below give them time to be handled, and still no kart may appear.
    Rooms::Leave();
    Scene::Load("Elsewhere");
    Expect({"left", "lobby of 1"});
    player.Frames(5);
    EXPECT_THAT(Scene::FindAll<Kart>(), IsEmpty());
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(RoomsClient, PlayersShareTheirPropertiesAndTheOldestIsMaster) {
    // Optional, so that the test can make ann leave by destroying her.
    auto ann = std::make_optional<RoomGuest>(server.Address());
    ann->Enter("room");
    ann->Send(CreateView{1001, "Test/Kart"});
    // Set before connecting, so it has to travel along when the player joins.
    Rooms::SetPlayerProperty("XP", "120");
    Connect(1);
    Rooms::Join("room");
    Expect({"joined", "kart of 1"});
    RoomGuest cy(server.Address());
    cy.Send(SetProfile{.profile = {"Cy"}});
    cy.Enter("room");
    Expect({"Cy entered"});
    // The others are found by player number: ann is 1 and this player is 2.
    EXPECT_EQ(cy.Got<protocol::Joined>().at(0).others.at(2).properties.Get<std::string>("XP"), "120");

    Rooms::SetTeam(Team::Red);
    EXPECT_THAT(Rooms::PlayersOf(Team::Red), SizeIs(1));
    cy.Send(SetProfile{.profile = {"Cy", {{{"team", uint8_t{2}}}}}});
    EXPECT_TRUE(
        player.WaitOnline([&] { return !Rooms::PlayersOf(Team::Blue).empty() && !cy.Got<SetProfile>().empty(); }));

    EXPECT_FALSE(Rooms::IsMaster());
    // With ann gone this player has been there longer than cy and becomes master. Ann's kart goes
    // with her.
    ann.reset();
    Expect({"1 left"});
    EXPECT_TRUE(Rooms::IsMaster());
    EXPECT_EQ(Rooms::Current()->playerCount, 2);
    EXPECT_THAT(Scene::FindAll<Kart>(), IsEmpty());
}

TEST_F(RoomsClient, ALostServerEndsTheRoomAndThePlayerCanComeBack) {
    // The second visit must run exactly like the first. The restarted server no longer knows the
    // room, so it is created again and the player is number 1 again.
    for (int visit = 0; visit < 2; ++visit) {
        Connect(0);
        Rooms::JoinOrCreate("room", {});
        Expect({"created", "joined"});
        const ::Ref own = Rooms::Instantiate("Test/Kart", {}).Require<NetworkView>();
        own->node.KeepAcrossScenes();  // The game goes back to its menu.
        Expect({"kart of 1"});
        server.Restart();
        Expect({"left", "disconnected"});
        // The kart outlives the room but is no longer known on the network, so its ID returns to
        // 0.
        EXPECT_EQ(own->Id(), 0);
    }
}

TEST_F(RoomsClient, AFrameOfSecondsWhileCallingIsNotTakenForASilentServer) {
    // One frame begins the call; the sleep then blocks the thread that runs the frames, so nothing
    // can be handled until it ends.
    Rooms::Connect("3.0");
    player.Frames(1);
    // Longer than a call is given. The server has answered meanwhile, and the answer waits.
    std::this_thread::sleep_for(std::chrono::seconds(8));
    Expect({"connected", "lobby of 0"});
}

TEST(RoomsWithoutAServer, ConnectingFailsOnTheNextFrame) {
    Player player;
    Rooms::Connect("3.0");
    // The failure is not reported within the call itself: the state is Connecting until the next
    // frame.
    EXPECT_EQ(Rooms::CurrentState(), Rooms::State::Connecting);
    player.Frames(1);
    EXPECT_EQ(Rooms::CurrentState(), Rooms::State::Disconnected);
}

}  // namespace
