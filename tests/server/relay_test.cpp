/*
 * Drives the relay directly through RelayTable, with no sockets and a clock that moves only when a
 * test moves it. A test says something as one peer and then takes what the others were sent;
 * taking empties that peer's list, so a later check sees just what came since. The room tests
 * begin with three seated players and a cleared record, the lobby tests with an empty table.
 */
#include <gmock/gmock.h>

#include "server/relay_table.h"

using namespace protocol;
using namespace testing;
using namespace std::chrono_literals;

namespace {

/// Players 1, 2 and 3 in one room, with the views 1001, 2001 and 3001.
class RoomOfThree : public Test, public RelayTable {
protected:
    // Seating in this order gives the players the numbers 1, 2 and 3 and makes 1 the master. A
    // view lies in its owner's thousand, so player 2 gets 2001.
    RoomOfThree() {
        for (const int player : {1, 2, 3}) {
            Seat(player);
            Say(player, CreateView{player * 1000 + 1});
        }
        sent.clear();
    }

    /// What a newcomer is sent: the id of each view, and the name of each call.
    std::vector<std::string> Replay() {
        Seat(9);
        std::vector<std::string> replay;
        for (const std::string& bytes : std::exchange(sent[9], {})) {
            const auto message = *Decode(bytes);
            if (const auto* create = std::get_if<CreateView>(&message)) replay.push_back(std::to_string(create->view));
            if (const auto* call = std::get_if<protocol::Call>(&message)) replay.push_back(call->name);
        }
        // Peer 9 leaves again so that this can be called repeatedly, but each call uses up a
        // player number.
        relay.Disconnected(9);
        return replay;
    }
};

TEST_F(RoomOfThree, ACallReachesItsTargetUnderItsRealSender) {
    using enum CallTarget;
    const std::map<CallTarget, std::vector<int>> reaches{
        {Others, {2, 3}}, {OthersBuffered, {2, 3}}, {All, {1, 2, 3}}, {AllBuffered, {1, 2, 3}}, {OnePlayer, {3}}};
    Seat(4, "another room");
    for (const auto& [target, expected] : reaches) {
        // The call names 2 as sender though 1 says it; the relay must put in the true number. The
        // player field matters only for OnePlayer.
        Say(1, protocol::Call{.sender = 2, .view = 2001, .target = target, .player = 3});
        std::vector<int> reached;
        for (const int player : {1, 2, 3, 4}) {
            for (const auto& call : Take<protocol::Call>(player)) {
                reached.push_back(player);
                EXPECT_EQ(call.sender, 1);
            }
        }
        EXPECT_EQ(reached, expected) << int(target);
    }
}

TEST_F(RoomOfThree, NobodySpeaksForAnothersViewOrForTheRelay) {
    Say(1, Packet{.sender = 2, .view = 2001});
    Say(1, DestroyView{2001});
    Say(1, CreateView{2002});
    Say(1, PlayerLeft{2});
    Say(1, Packet{.view = 1001, .values = {NAN}});
    Say(1, Packet{.view = 1001, .values = {std::string(kMaxPacketBytes, 'x')}});
    // Holds only while no list was touched: even a Take would add an empty entry to the map, and
    // this check would fail.
    EXPECT_THAT(sent, IsEmpty());

    Say(1, SetProfile{.sender = 2});
    EXPECT_THAT(Take<SetProfile>(3), ElementsAre(Field(&SetProfile::sender, 1)));
    Say(1, Packet{.sender = 2, .view = 1001});
    EXPECT_THAT(Take<Packet>(3), ElementsAre(Field(&Packet::sender, 1)));
}

TEST_F(RoomOfThree, TheBufferKeepsOneOrderAndForgetsWhatHasGone) {
    const auto call = [&](int sender, int view, const char* name, CallTarget target = CallTarget::OthersBuffered) {
        Say(sender, protocol::Call{.view = view, .target = target, .name = name});
    };
    call(3, 3001, "3 on 3");
    call(1, 1001, "fleeting", CallTarget::All);
    call(1, 2001, "1 on 2", CallTarget::AllBuffered);
    call(3, 1001, "3 on 1");
    call(1, 3001, "1 on 3");
    call(1, 1001, "1 on 1");
    EXPECT_THAT(Replay(), ElementsAre("1001", "2001", "3001", "3 on 3", "1 on 2", "3 on 1", "1 on 3", "1 on 1"));
    // With view 2001 goes "1 on 2". Player 3's leaving takes view 3001 with the calls on it, "3 on
    // 3" and "1 on 3", and also "3 on 1", which 3 had sent about another's view.
    Say(2, DestroyView{2001});
    Say(3, Leave{});
    EXPECT_THAT(Replay(), ElementsAre("1001", "1 on 1"));

    Seat(4);
    // Three players and two replays used up 1 to 5.
    EXPECT_EQ(Take<Joined>(4).at(0).number, 6) << "numbers are never reused";
}

TEST_F(RoomOfThree, APlayerOverItsLimitsGoesAndTheRestStay) {
    const protocol::Call large{.view = 3001, .target = CallTarget::AllBuffered, .arguments = {std::string(60000, 'x')}};
    for (int frame = 0; frame < 6000; ++frame) {
        // Player 3 sends about 62 packets a second for 96 seconds and stays. Player 2's 60 calls
        // of 60,000 characters would come to 3.6 million, more than the relay will keep for one
        // player.
        now += 16ms;
        Say(3, Packet{.view = 3001});
        if (frame % 100 == 0) Say(2, large);
    }
    EXPECT_THAT(dropped, ElementsAre(2)) << "for filling the buffer";
    for (int i = 0; i < 5000; ++i) Say(1, Packet{.view = 1001});
    EXPECT_THAT(dropped, ElementsAre(1, 2)) << "for flooding";
    EXPECT_THAT(Take<PlayerLeft>(3), SizeIs(2));
    EXPECT_THAT(Replay(), ElementsAre("3001"));
}

TEST(RelayLobby, KeepsVersionsApartAndKeysToItself) {
    RelayTable table;
    table.Seat(1, "room", "the key");
    table.Connect(2, "2.9");
    table.Connect(3);
    for (const std::string& bytes : table.sent[3]) EXPECT_THAT(bytes, Not(HasSubstr("the key")));
    EXPECT_THAT(table.Take<Listed>(3), SizeIs(1));
    EXPECT_THAT(table.Take<Listed>(2), IsEmpty());
    // The room and key are right, but a peer of version 2.9 is told that the room is missing.
    table.Say(2, Enter{.mayJoin = true, .room = "room", .key = "the key"});
    EXPECT_EQ(table.Take<Refused>(2).at(0).reason, RoomRefusal::Missing);

    table.relay.Disconnected(1);
    table.Wait(1s);
    EXPECT_FALSE(table.Take<Listed>(3).at(0).room.visible);
    table.Say(3, Enter{.mayCreate = true, .room = "room"});
    EXPECT_TRUE(table.Take<Joined>(3).at(0).created) << "an empty room is gone";
}

TEST_F(RoomOfThree, OnlyTheMasterOpensOrShowsTheRoom) {
    Connect(8);
    sent.clear();
    Say(2, SetOpen{false});
    Say(3, SetVisible{false});
    EXPECT_THAT(Take<SetOpen>(2), ElementsAre(Field(&SetOpen::open, true))) << "the sender is put right";
    EXPECT_THAT(Take<SetVisible>(3), ElementsAre(Field(&SetVisible::visible, true)));
    EXPECT_THAT(sent[1], IsEmpty());
    EXPECT_THAT(sent[8], IsEmpty());
    Seat(9);
    EXPECT_THAT(Take<Joined>(9), SizeIs(1));

    Say(1, SetOpen{false});
    for (const int player : {1, 2, 3, 9}) EXPECT_THAT(Take<SetOpen>(player), SizeIs(1)) << player;
    Wait(1s);
    EXPECT_FALSE(Take<Listed>(8).back().room.open);
    Say(8, Enter{.mayJoin = true, .room = "room"});
    EXPECT_EQ(Take<Refused>(8).at(0).reason, RoomRefusal::Closed);

    Say(1, Leave{});
    // Player 2 now succeeds with the kind of message that was turned back above, when 1 was still
    // master.
    Say(2, SetOpen{true});
    EXPECT_THAT(Take<SetOpen>(3), ElementsAre(Field(&SetOpen::open, true))) << "the next in number is master";
}

TEST(RelayLobby, HearsOfAToggledRoomAFewTimesASecondAndOfItsLatestState) {
    RelayTable table;
    table.Seat(1);
    for (int peer = 2; peer <= 11; ++peer) table.Connect(peer);
    table.sent.clear();
    for (int toggle = 0; toggle < 350 * 5; ++toggle) {
        // Makes 350 toggles a second for five seconds. Of every four, two open and close the room
        // and two show and hide it.
        table.Wait(1'000'000us / 350);
        table.Say(1, toggle % 2 ? protocol::Message{SetVisible{toggle % 4 == 1}} : SetOpen{toggle % 4 == 0});
    }
    table.Say(1, SetVisible{true});
    table.Say(1, SetOpen{false});
    table.Wait(1s);
    for (int peer = 2; peer <= 11; ++peer) {
        const auto listed = table.Take<Listed>(peer);
        // Allows four notices a second for five seconds and two more; the last must carry the
        // final state, closed but visible.
        EXPECT_THAT(listed, SizeIs(Le(5 * 4 + 2))) << peer;
        EXPECT_THAT(listed.back().room, FieldsAre("room", 1, _, false, true, _));
    }
}

TEST(RelayLobby, ClosesAConnectionThatSaysNoHello) {
    RelayTable table;
    table.relay.Connected(1, table.now);
    table.Connect(2);
    // Four seconds without a hello are allowed, and six in all are not.
    table.Wait(4s);
    EXPECT_THAT(table.dropped, IsEmpty());
    table.Wait(2s);
    EXPECT_THAT(table.dropped, ElementsAre(1));
    table.Wait(1min);
    EXPECT_THAT(table.dropped, ElementsAre(1)) << "a quiet player who said hello stays";
}

}  // namespace
