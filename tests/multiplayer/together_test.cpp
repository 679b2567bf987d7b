// What players do with each other: winching, riding, talking and ramming.
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/chat_box.h"
#include "game/multiplayer/ramming_checker.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"
#include "game/vehicle/winch/winch_manager.h"
#include "support/rooms.h"
#include "support/server_process.h"

using namespace std::string_literals;

namespace {

// Three games share one room on one server. The server is declared before the players because
// members are built in order and each player's initialiser asks for its address; on the way out
// they go in reverse, so it outlives them. The lambdas handed to Do and Await capture nothing:
// what they need travels as an argument, and singletons such as WinchManager::Instance are those
// of the game that runs them. Cat's name holds a tag, so that the chat test can show that names
// are displayed literally.
struct Together : testing::Test {
    Together() { Gather({&ann, &bob, &cat}); }

    /// Returns once the others have it there too.
    void Place(RemotePlayer& player, const std::string& name, const Pose& place) {
        // The move is made in the player's own game and then awaited in all three, the mover's
        // included. Height is left out of the comparison, so a vehicle placed at y = 1 may settle
        // on the ground and still count as arrived.
        player.Do([](Player&, Pose where) { PlaceVehicle(where); }, place);
        for (RemotePlayer* other : {&ann, &bob, &cat})
            ASSERT_TRUE(RemotePlayer::Eventually(
                [&] { return Distance(XZ(PlaceOf(*other, name)), XZ(place.position)) < 0.5f; }));
    }

    // The winch controls have to be switched on first; the two taps then follow in the order in
    // which a player would make them.
    static void AskToWinch(RemotePlayer& player) {
        player.Do([](Player&) { CarUIControl::Instance->SwitchWinchToggleButton(true); });
        player.Tap("Winch");
        player.Tap("Ask to attach");
    }

    // Counts the cables that this player's game draws for others. Neither end of a winch is asked,
    // only an onlooker.
    static bool AwaitCables(RemotePlayer& player, int count) {
        return player.Await(
            [](Player&, int wanted) { return std::ssize(WinchManager::Instance->OtherPlayersCables) == wanted; },
            count);
    }

    static bool Towed(Player&) { return WinchManager::Instance->BeingWinchTarget; }

    // Needs the chat to be open already, so OpenChat comes first in a test that talks.
    static void Say(RemotePlayer& player, const std::string& line) {
        player.Do(
            [](Player& self, const std::string& text) {
                self.Fill("Say something", text);
                self.Press(KeyCode::Enter);
            },
            line);
    }

    static void OpenChat(RemotePlayer& player) {
        player.Do([](Player& self) { self.Press(KeyCode::Y), self.Wait(0.5f); });
    }

    ServerProcess server;
    RemotePlayer ann{server.Address(), "Ann"}, bob{server.Address(), "Bob"}, cat{server.Address(), "<b>Cat"};
};

TEST_F(Together, AnAcceptedWinchTowsAndIsSeenUntilTheOtherLetsGo) {
    const auto towed = [](Player& player) { return Towed(player); };
    // All three stand on one line along z. Ann faces Bob from 15 m away, and Cat is turned by 180
    // degrees to face him from 13 m on his other side, so both can ask for the same vehicle.
    Place(ann, "Ann", {{0, 1, 0}});
    Place(bob, "Bob", {{0, 1, 15}});
    Place(cat, "<b>Cat", {{0, 1, 28}, Euler(0, 180, 0)});
    AskToWinch(ann);
    ASSERT_TRUE(bob.AwaitText("Player Ann wants to attach winch"));
    EXPECT_TRUE(ann.Sees("Waiting for response..."));
    bob.Tap("Accept");
    ASSERT_TRUE(bob.Await(towed));
    ASSERT_TRUE(AwaitCables(cat, 1));

    // A second request reaches Bob while Ann is towing him. Refusing it has to end Cat's winch
    // mode without touching the cable that is already attached.
    AskToWinch(cat);
    bob.Tap("Decline");
    ASSERT_TRUE(cat.Await([](Player&) { return !WinchManager::Instance->WinchMode; }));
    EXPECT_TRUE(bob.Do(towed)) << "declining a second player ends nothing";

    // Ann reverses towards negative z. Bob started at 15, so falling below 11 means that the cable
    // has dragged him at least 4 m.
    ann.Do([](Player& player) { player.Hold(KeyCode::S); });
    EXPECT_TRUE(RemotePlayer::Eventually([&] { return PlaceOf(bob, "Bob").z < 11; }));
    ann.Do([](Player& player) { player.Release(KeyCode::S); });
    // Cat's game draws the cable between its own copies of the two vehicles. The order of the ends
    // matters: point 0 belongs to the one who winches, point 1 to the one who is towed. The 3.5 m
    // leave room for an end that is not at the vehicle's own origin.
    EXPECT_TRUE(cat.Await([](Player&) {
        const auto& ends = WinchManager::Instance->OtherPlayersCables.at(0).lineRenderer->points;
        return Distance(ends.at(0), VehicleOf("Ann")->node.Position()) < 3.5f &&
               Distance(ends.at(1), VehicleOf("Bob")->node.Position()) < 3.5f;
    }));

    // The towed side lets go, which must reach both the one who winches and the onlooker.
    bob.Tap("Unhook");
    EXPECT_TRUE(ann.Await([](Player&) { return !WinchManager::Instance->WinchMode; }));
    EXPECT_TRUE(AwaitCables(cat, 0));
}

TEST_F(Together, AttachingElsewhereWithdrawsAWinchRequest) {
    Place(ann, "Ann", {{0, 1, 0}});
    Place(bob, "Bob", {{0, 1, 15}});
    AskToWinch(ann);
    ASSERT_TRUE(bob.AwaitText("wants to attach"));
    // The stump exists in Ann's game alone, so Bob can know the cable's end only as a position.
    // Waiting for that cable first gives the two negative checks below their meaning: by then
    // Ann's change of mind has arrived.
    ann.Do([](Player&) { WinchManager::Instance->AttachWinch(&Node::Create("Stump").AddChild("Top", {5.5f, 1, 8})); });
    ASSERT_TRUE(AwaitCables(bob, 1));
    EXPECT_EQ(bob.Do([](Player&) { return WinchManager::Instance->OtherPlayersCables[0].CarTargetPos; }),
              Vec3(5.5f, 1, 8));
    EXPECT_FALSE(bob.Sees("wants to attach"));
    EXPECT_FALSE(bob.Do([](Player& player) { return Towed(player); }));
}

TEST_F(Together, ARiderIsCarriedAndDrivesAwayWhenTheTrailersOwnerQuits) {
    Place(bob, "Bob", {{0, 1, 0}});
    bob.Do([](Player&) { PlayerVehicle::Car()->myTrailer->Attach(); });
    Place(ann, "Ann", {{4.5f, 1, -8}});
    // The first request is refused and the second accepted, so a refusal must not keep Ann from
    // asking again.
    ann.Tap("Load on trailer");
    bob.Tap("Decline");
    ann.Tap("Load on trailer");
    bob.Tap("Accept");
    ASSERT_TRUE(cat.Await([](Player&) { return VehicleOf("Ann")->onOtherPlayerTrailer; }));
    ASSERT_TRUE(bob.Await([](Player&) { return PlayerVehicle::Car()->myTrailer->rb().mass == 600; }));

    bob.Do([](Player& player) { player.Hold(KeyCode::W); });
    // Ann began at z = -8 and has pressed no key, so passing 20 means that she was carried some 28
    // m.
    ASSERT_TRUE(RemotePlayer::Eventually([&] { return PlaceOf(ann, "Ann").z > 20; }));
    // How far Ann is from the trailer's origin, across the deck and in the trailer's own axes.
    // Where Bob's vehicle has no trailer copy, as in his own game, his car's trailer is used
    // instead. A rider 0.3 m to the side and 0.4 m behind gives 0.5, which passes the limit of
    // 0.7.
    const auto offDeck = [](Player&) {
        const TrailerController* copy = VehicleOf("Bob")->trailer;
        const Node& deck = (copy ? copy : PlayerVehicle::Car()->myTrailer.Get())->node;
        return Length(XZ(deck.InverseTransformPoint(VehicleOf("Ann")->node.Position())));
    };
    for (RemotePlayer* game : {&ann, &bob, &cat}) EXPECT_LT(game->Do(offDeck), 0.7f);
    bob.Do([](Player& player) { player.Release(KeyCode::W); });
    // A jump of about 200 m must take the rider along without being turned into speed, hence the
    // limit on her velocity below.
    bob.Do([](Player&) { PlayerVehicle::Car()->RespawnCar({{200, 1, 0}}, false); });
    ASSERT_TRUE(ann.Await([](Player&) { return PlayerVehicle::Root()->Position().x > 100; }));
    EXPECT_LT(ann.Do(offDeck), 0.7f);
    EXPECT_LT(ann.Do([](Player&) { return Length(PlayerVehicle::Car()->m_Rigidbody->velocity); }), 30);
    // She has to be at rest before Bob quits; otherwise the speed of -3 awaited later might not
    // come from her own driving.
    ASSERT_TRUE(ann.Await([](Player&) { return std::abs(PlayerVehicle::Car()->Speed) < 1; }));
    bob.Quit();

    ASSERT_TRUE(ann.Await([](Player&) { return !PlayerVehicle::Car()->loadedOnOtherPlayerTrailer; }));
    ann.Do([](Player& player) { player.Hold(KeyCode::S); });
    ASSERT_TRUE(ann.Await([](Player&) { return PlayerVehicle::Car()->Speed < -3; }));
    // Taken when she is already reversing. If it is 10, Cat has to see her below 5, so her own
    // position is being passed on again.
    const float turned = PlaceOf(ann, "Ann").z;
    EXPECT_TRUE(RemotePlayer::Eventually([&] { return PlaceOf(cat, "Ann").z < turned - 5; }));
}

TEST_F(Together, ChatArrivesOnceFilteredAndLiteralAndNotFromTheMuted) {
    const auto heard = [](Player&) { return ChatBox::Instance->ChatText->Plain(); };
    for (RemotePlayer* player : {&ann, &bob, &cat}) OpenChat(*player);
    ASSERT_TRUE(ann.AwaitText("Cat has joined"));
    // A blank line must not be sent: the text expected below has Cat's real message directly after
    // the line about joining.
    Say(cat, "   ");
    Say(cat, "oh shit <i>mud</i>");
    for (RemotePlayer* player : {&ann, &cat}) {
        ASSERT_TRUE(player->AwaitText("mud"));
        // Zero-width spaces are taken out before comparing. The ending covers several rules at
        // once: the message appears once, the swear word becomes four stars, and the tags in both
        // the name and the text stay as typed.
        EXPECT_THAT(text::Replace(player->Do(heard), "\u200b", ""),
                    testing::EndsWith("joined \n[<b>Cat] oh **** <i>mud</i>"));
    }

    ann.Tap("Players");
    ann.Tap("Mute");  // Bob's row comes first.
    Say(bob, "anyone?");
    // Cat has not muted Bob, so seeing his line proves that it went out. Her own line is sent
    // after that; once Ann has it, Bob's would have reached her too.
    ASSERT_TRUE(cat.AwaitText("anyone?"));
    Say(cat, "here");
    ann.Tap("Messages");
    ASSERT_TRUE(ann.AwaitText("] here"));
    EXPECT_FALSE(ann.Sees("anyone?"));
}

TEST_F(Together, ABlockedRammerPassesThrough) {
    const auto rams = [](Player&) { return !PlayerVehicle::Get<RammingChecker>()->rammingVehicles.empty(); };
    Place(ann, "Ann", {{0, 1, 0}});
    Place(bob, "Bob", {{0, 1, -9}});
    bob.Do([](Player& player) { player.Hold(KeyCode::W); });
    ASSERT_TRUE(ann.Await(rams));
    bob.Do([](Player& player) { player.Release(KeyCode::W); });
    // The one who is hit keeps the record, not the one who drives into her.
    EXPECT_FALSE(bob.Do(rams));

    // Bob is first sent back to -30 so that Ann can return to the origin without meeting him, and
    // only then comes up to 9 m behind her.
    const auto lineUp = [&] {
        Place(bob, "Bob", {{0, 1, -30}});
        Place(ann, "Ann", {{0, 1, 0}});
        Place(bob, "Bob", {{0, 1, -9}});
    };
    lineUp();
    // Sets the count as if Bob had rammed many times, so that a single further hit brings up the
    // question. The entry at 0 is left from the first hit above.
    ann.Do([](Player&) { PlayerVehicle::Get<RammingChecker>()->rammingVehicles.at(0).RammingCount = 10; });
    bob.Do([](Player& player) { player.Hold(KeyCode::W); });
    ASSERT_TRUE(ann.AwaitText("Bob is ramming you"));
    bob.Do([](Player& player) { player.Release(KeyCode::W); });
    ann.Tap("Block");

    lineUp();
    bob.Do([](Player& player) { player.Hold(KeyCode::W); });
    // In Ann's game Bob travels from -9 to beyond 8, straight through the place where she stands,
    // while she moves less than 0.3 m.
    ASSERT_TRUE(RemotePlayer::Eventually([&] { return PlaceOf(ann, "Bob").z > 8; }));
    EXPECT_LT(Length(XZ(PlaceOf(ann, "Ann"))), 0.3f);
}

}  // namespace
