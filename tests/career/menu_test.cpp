/*
 * Drives the career menu as a player would, by tapping, dragging and pressing keys, and then
 * checks stored preferences, coins, paint and the scene that is about to load. Most tests set up
 * preferences first, then call Open, which loads the menu with a given number of coins, and work
 * through its pages with TapAll and Watch. A restart in the middle of a test separates what was
 * stored from what was merely on show. Purchases are tried one coin short as well as with enough,
 * and neighbouring cards are checked so that an unlock cannot spill over.
 */
#include "career/menu_visit.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/career/level/game_manager.h"
#include "game/career/menu/avatar.h"
#include "game/career/menu/cameras.h"
#include "game/career/menu/level_selection.h"
#include "game/career/menu/main_menu.h"
#include "game/foundation/game_state.h"
#include "game/foundation/utility.h"
#include "game/garage/fleet.h"
#include "game/services/scene_loader.h"
#include "game/suspension/suspension_controller.h"

namespace {

class CareerMenu : public MenuVisit {
protected:
    // Reads the paint from the material of the fleet entry itself, so it can be compared without
    // looking for a model in the scene.
    static Color PaintOf(const FleetEntry& vehicle) { return vehicle.BodyMaterial()->Get<Color>("_Color"); }
    // The scene name given to the loading panel, which lets a test check where Start leads without
    // waiting for the level to load.
    static const std::string& SceneBeingLoaded() { return LevelSelection::instance->loadingPanel->sceneName_s; }
};

TEST_F(CareerMenu, OffersOnlyTheLinksThatLeadSomewhere) {
    DatabaseManager& pages = *DatabaseManager::instance;
    pages.RateUsUrl = pages.privacyPolicyURL = "";
    pages.moreGamesURL = "https://example.org/games";
    Open(0);
    TapAll({"Settings", "Privacy"});
    EXPECT_TRUE(player.Sees("What is stored"));
    player.Press(KeyCode::Escape);
    EXPECT_TRUE(player.CanTap("More games"));
    EXPECT_FALSE(player.CanTap("Rate us") || player.CanTap("Share"));
}

TEST_F(CareerMenu, LeadsANewPlayerToTheTutorial) {
    // Also removes the flags the fixture has set for a returning player, so the first-visit
    // prompts come up again.
    Prefs::DeleteAll();
    Open(1000);
    EXPECT_FALSE(player.CanTap("Play"));
    EXPECT_FALSE(player.Sees("Tap Play")) << "the prompt would be cut off by the window";
    player.Fill("Tobin Marsh", "Ada");
    TapAll({"Driver 3", "Sweden"});
    EXPECT_TRUE(player.Sees("Hej!"));
    Tap("Continue");
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    EXPECT_EQ(GameState::playerName(), "Ada") << "others see the same name";
    // Drivers are numbered from 1 on the screen and from 0 in the list, so "Driver 3" is picture
    // 2.
    EXPECT_EQ(MainMenu::Instance->CharctImg->texture, MainMenu::Instance->charctersImg[2]);
    EXPECT_TRUE(player.Sees("Tap Play"));
    // A restart keeps the preferences, so the profile question must not return, while the hint to
    // tap Play, not yet followed, must.
    player.Restart(Career::kMenuScene);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Who is driving?")) << "it was answered";
    EXPECT_TRUE(player.Sees("Tap Play"));

    Tap("Play");
    player.Wait(6.2f);
    EXPECT_TRUE(player.Sees("Tap your first vehicle"));
    // Nothing has been chosen yet; Select opens only after a vehicle's card has been tapped.
    EXPECT_FALSE(player.CanTap("Select"));
    TapAll({"Ranchhand", "Select"});
    EXPECT_FALSE(player.CanTap("Snow"));
    player.Tap("Jungle");
    Tap("Start");
    EXPECT_EQ(SceneBeingLoaded(), "MyGamePlay");
    EXPECT_EQ(Career::Mode(), 1);
    EXPECT_EQ(Career::Level(), 0);
}

TEST_F(CareerMenu, OthersSeeTheProfilesNameWithRudeWordsMaskedAndABlankChangesNothing) {
    Prefs::SetString("GeneratedName", "SteadyBison906");
    Prefs::SetString("name", "Rosa");
    Prefs::SetInt("open", 1);
    Open(0);
    EXPECT_EQ(GameState::playerName(), "Rosa") << "a name given before it was shared";
    const std::string masked = Utility::CleanBadWords("Crappy Dan");
    // The filter has to change the name, or the checks below could not tell a masked name from an
    // unmasked one.
    ASSERT_NE(masked, "Crappy Dan");
    // The blank entry comes second on purpose: the shared name must still be the masked one from
    // the round before, neither blank nor the stored "Rosa".
    for (const auto& [typed, seen] : {std::pair("Crappy Dan", masked), {"  ", masked}}) {
        Tap("Profile");
        player.Fill("Rosa", typed);
        Tap("Continue");
        EXPECT_EQ(GameState::playerName(), seen) << typed;
        // The next round looks for the field under "Rosa" again, so the stored name is put back.
        Prefs::SetString("name", "Rosa");
    }
}

TEST_F(CareerMenu, KeepsABoughtCrawlerAndItsColour) {
    const FleetEntry& mantis = Fleet::Career(1, 2);
    // After the purchase 999 coins are left, one short of the 1000 a colour costs. The Warthog
    // costs more than the whole sum and is refused.
    Open(mantis.price + 999);
    TapAll({"Play", "Crawlers", "Warthog", "Buy"});
    EXPECT_TRUE(player.Sees("Not enough coins"));
    TapAll({"Close", "Mantis", "Buy"});
    EXPECT_EQ(Prefs::GetInt("PremiumVehiclesUnlocked2"), 1);
    player.Frames(1);
    EXPECT_FALSE(CardLocked(1, 2));
    // Buying index 2 must leave its neighbour at index 1 locked.
    EXPECT_TRUE(CardLocked(1, 1));
    EXPECT_FALSE(player.CanTap("Unlock colour"));

    TapAll({"Lagoon", "Unlock colour", "Pay 1000"});
    EXPECT_EQ(Coins(), 999);
    // The refused payment took nothing, so a single coin brings 999 to exactly 1000, and the same
    // button now works.
    DatabaseManager::AddCoins(1);
    Tap("Pay 1000");
    EXPECT_EQ(Coins(), 0);

    player.Restart(Career::kMenuScene);
    TapAll({"Play", "Crawlers", "Mantis", "Lagoon"});
    player.Tap("Select");
    EXPECT_EQ(&Career::Vehicle(), &mantis);
    const Color lagoon = MainMenu::Instance->Color02;
    TapAll({"Jungle", "Start"});
    ASSERT_TRUE(player.WaitForScene("MyGamePlay"));
    player.Wait(2);
    Node& driven = *M_GameManager::instance->PlayerCar;
    EXPECT_EQ(driven.origin->name, mantis.id);
    // A colour may be set on one mesh as an override. That is looked at first, and the material's
    // own colour counts only where there is none. One shown part in the bought colour is enough.
    EXPECT_TRUE(std::ranges::any_of(ShownMeshes(driven), [&](const MeshRenderer* part) {
        return part->overrides.Get("_Color", part->material->Get<Color>("_Color")) == lagoon;
    }));
}

TEST_F(CareerMenu, ABoughtColourIsWornFromThenOnUntilAnotherIsChosen) {
    const FleetEntry& truck = Fleet::Career(0, 0);
    Open(1000);
    TapAll({"Play", "Ranchhand", "Lagoon", "Unlock colour", "Pay 1000", "Select"});
    EXPECT_EQ(Coins(), 0);
    const Color lagoon = MainMenu::Instance->Color02;
    EXPECT_EQ(PaintOf(truck), lagoon) << "as it was shown";

    player.Restart(Career::kMenuScene);
    player.Wait(1.5f);
    EXPECT_EQ(PaintOf(truck), lagoon) << "next time";
    TapAll({"Play", "Ranchhand"});
    EXPECT_EQ(PaintOf(truck), lagoon);
    // Going back to the factory paint is a choice like any other and must outlast a restart,
    // although the bought colour is still owned.
    TapAll({"Factory paint", "Select"});
    player.Restart(Career::kMenuScene);
    player.Wait(1.5f);
    EXPECT_EQ(PaintOf(truck), truck.paint);
}

TEST_F(CareerMenu, EnterAloneTakesANewPlayerToTheTutorial) {
    Prefs::DeleteAll();
    Open(0);
    // The prompts must appear in this order. Each is awaited before Enter is pressed, so a press
    // cannot fall into the change between two pages.
    for (const char* prompt :
         {"Who is driving?", "Tap Play", "Tap your first", "Select", "Start in the", "Tap Start"}) {
        ASSERT_TRUE(player.WaitFor([&] { return player.Sees(prompt); })) << prompt;
        player.Wait(0.5f);
        player.Press(KeyCode::Enter);
    }
    ASSERT_TRUE(player.WaitForScene("MyGamePlay"));
    EXPECT_EQ(Career::Mode(), 1);
}

TEST_F(CareerMenu, AColourThatIsNotOwnedCannotBeTakenAlong) {
    Open(0);
    TapAll({"Play", "Lime"});
    EXPECT_FALSE(player.CanTap("Select"));
    // Turning to the next vehicle and back drops the colour that was only tried on. Select opens
    // again, and the vehicle keeps its own paint.
    TapAll({"Next", "Previous", "Select"});
    EXPECT_EQ(PaintOf(Career::Vehicle()), Career::Vehicle().paint);
}

TEST_F(CareerMenu, AdvertsOpenVehiclesColoursAndModes) {
    Open(0);
    TapAll({"Play", "ATVs", "Pika"});
    Watch("Unlock by advert");
    EXPECT_EQ(Prefs::GetInt("RockCrawlersUnlocked2"), 1);
    EXPECT_FALSE(CardLocked(2, 2));
    TapAll({"Crimson", "Unlock colour"});
    Watch("Watch advert");
    // The key is built from the vehicle type, the index of the vehicle and that of the colour, so
    // each pair of vehicle and colour is stored by itself.
    EXPECT_EQ(Prefs::GetInt("VehicleType2Vehicle2Color1"), 1);

    Tap("Select");
    Watch("Open by advert");
    EXPECT_TRUE(player.CanTap("Snow"));
    EXPECT_FALSE(player.CanTap("Desert"));
    // One advert opens one mode. The same button then offers the next, so Desert needs a second
    // advert after Snow.
    Watch("Open by advert");
    EXPECT_TRUE(player.CanTap("Desert"));
}

TEST_F(CareerMenu, TheFrontierOnlyRisesAndOnlyInTheCurrentMode) {
    Prefs::SetInt("Mode3unlock", 1);
    DatabaseManager::SetModeLevelsUnlocked(3, 7);
    Open(1100);
    TapAll({"Play", "Select", "Desert", "500"});
    EXPECT_EQ(Career::Frontier(3), 8);
    EXPECT_EQ(Career::Frontier(2), 0);
    // The frontier is already 8, so an offer for level 3 must neither lower it nor take coins.
    LevelSelection::instance->BuyLevelsMode2(3);
    Watch("Advert");
    // The advert has raised the frontier to 9, the last index. Asking for 10 must leave it there
    // and cost nothing: 1100 less the single payment of 500 makes 600.
    LevelSelection::instance->BuyLevelsMode2(10);
    EXPECT_EQ(DatabaseManager::GetModeLevelsUnlocked(3), 9);
    EXPECT_EQ(Coins(), 600);
    EXPECT_FALSE(player.CanTap("Advert"));
    EXPECT_EQ(Career::Level(), 9) << "the level that is marked is the one that starts";

    TapAll({"Level 4", "Back", "Rock Park"});
    player.Wait(7);
    EXPECT_FALSE(player.CanTap("500"));
    EXPECT_FALSE(player.CanTap("Level 2"));
    Tap("Start");
    EXPECT_EQ(SceneBeingLoaded(), "RockParkNG");
    // Level 4 was marked in the other mode. It must not be carried over to a mode whose frontier
    // is still 0.
    EXPECT_EQ(Career::Level(), 0);
}

TEST_F(CareerMenu, ArrowsGoOnFromWhatWasChosenAndBackReturnsToWhereTheyCameFrom) {
    const auto focused = [] { return ui::Focus() ? ui::Focus()->node.name : "nothing"; };
    // Waits a second after the key so that page changes and focus moves are over before the
    // focused control's name is read.
    const auto press = [&](KeyCode key) {
        player.Press(key);
        player.Wait(1);
        return focused();
    };
    using enum KeyCode;
    // With the frontier of mode 1 at 1, levels 1 and 2 are open and level 3 carries the offer that
    // the arrow keys reach below.
    DatabaseManager::SetModeLevelsUnlocked(1, 1);
    Open(0);
    TapAll({"Play", "Ranchhand"});
    EXPECT_EQ(press(Right), "Trailwarden");

    Tap("Select");
    ASSERT_TRUE(player.WaitFor([&] { return player.CanTap("Jungle"); }));
    for (const KeyCode key : {Right, Left}) press(key);
    // The focus must be on Rock Park before Enter is pressed, as the check after Escape relies on
    // having entered from there.
    ASSERT_EQ(focused(), "Rock Park");
    press(Enter);
    ASSERT_TRUE(player.WaitFor([&] { return player.CanTap("Start"); }));
    EXPECT_EQ(press(Escape), "Rock Park");

    Tap("Jungle");
    ASSERT_TRUE(player.WaitFor([&] { return player.CanTap("Start"); }));
    EXPECT_EQ(press(Right), "Level 2") << "from the level that is marked";
    EXPECT_EQ(press(Right), "Level 2") << "the next level is locked, and Start lies in another row";
    EXPECT_EQ(press(Down), "Advert") << "the offer of level 3, the nearest control of the row below";
    EXPECT_EQ(press(Up), "Level 2");
}

TEST_F(CareerMenu, StoredNonsenseFallsBackToTheFirstChoice) {
    for (const char* key : {"CurrentVehicletype", "CurrentVehicle", "Mode", "avatar", "flag", "day", "RewardUnlocked"})
        Prefs::SetInt(key, 77);
    Prefs::SetInt("RewardDay", -3);
    Prefs::SetString("SavedDate", "31/02/soon");
    Open(0);
    TapAll({"Profile", "Continue", "Coins"});
    EXPECT_TRUE(player.CanTap("1000"));
    TapAll({"Close", "Daily", "Claim"});
    // The stored day of -3 and the unreadable date count as a fresh start, so the claim brings the
    // first 1000 coins.
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(MainMenu::Instance->CarObjMainMenu->name, Fleet::Career(0, 0).id);
}

TEST_F(CareerMenu, EveryKindOfVehicleRollsOutAndStaysOnTheTurntable) {
    for (const auto& [type, index] : {std::pair(0, 0), {2, 1}, {3, 6}, {3, 9}}) {
        DatabaseManager::SetVehicleType(type);
        DatabaseManager::SetCurrentVehicle(index);
        Open(0);
        const auto distance = [] {
            return Length(Flat(MainMenu::Instance->CarObjMainMenu->Position() - Scene::Find("Yard")->Position()));
        };
        // Open waits only 1.5 seconds, so the vehicle is still on its way in and more than 5 m
        // from the middle.
        EXPECT_GT(distance(), 5);
        if (type == 0) {
            const Node& rim = *MainMenu::Instance->CarObjMainMenu->Require<SuspensionController>().FrontRims.front();
            // Kept as a copy, so it can be compared with the rim six frames later. The sign of the
            // cross product's x tells the direction of rolling, not just that the wheels turn.
            const Vec3 up = rim.Up();
            player.Frames(6);
            EXPECT_GT(Cross(up, rim.Up()).x, 0.2f) << "the wheels roll forwards";
        }
        // The name appears once the vehicle has arrived, which makes it the signal that the
        // distance can be checked.
        ASSERT_TRUE(player.WaitFor([&] { return player.Sees(Career::Vehicle().name); }));
        EXPECT_LT(distance(), 0.01f);

        TapAll({"Play", "Back"});
        // The throttle is held for two seconds after a visit to the showroom. The vehicle may rock
        // a little, but must not drive off.
        player.Press(KeyCode::W, 2);
        EXPECT_LT(distance(), 0.3f);
    }
}

TEST_F(CareerMenu, DraggingTurnsTheViewButNotUnderTheGround) {
    Open(0);
    const CameraRotate& orbit = *CameraRotate::instance;
    const float yaw = orbit.xDeg;
    player.Drag({500, 200}, {700, 600});
    // The drag goes 200 across and 400 down. Across, that is just under half a degree for each
    // unit; downwards it is more than the view allows, so the pitch stops at its lower limit.
    EXPECT_NEAR(orbit.xDeg - yaw, 96, 8);
    EXPECT_EQ(orbit.yDeg, orbit.yMinLimit);
}

TEST_F(CareerMenu, StoresTheControlChoiceAndLeadsToFreeRoam) {
    Open(0);
    TapAll({"Settings", "Steer with a wheel", "Done"});
    EXPECT_EQ(Prefs::GetInt("IsSteeringControl"), 1);
    Tap("Free roam");
    EXPECT_TRUE(player.WaitForScene("Menu"));
}

TEST(Profile, RanksRiseEveryFiveLevels) {
    // A new rank begins with the first level after each five: 5 is still rank 1 and 6 is rank 2.
    // From 21 on it stays at 5.
    for (const auto& [levels, rank] : {std::pair(0, 1), {5, 1}, {6, 2}, {15, 3}, {16, 4}, {21, 5}, {30, 5}})
        EXPECT_EQ(Avatar::RankFor(0, levels), fmt::format("RANK 0{}", rank));
    EXPECT_EQ(Avatar::RankFor(4, 0), "RANK 05");
    // A count of -1 gives no rank at all rather than the lowest one.
    EXPECT_EQ(Avatar::RankFor(1, -1), std::nullopt);
}

}  // namespace
