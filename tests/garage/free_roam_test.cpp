/*
 * Plays free roam from its menu the way a player would and checks what carries over between menu,
 * drive and restart. The fixture starts in the menu and offers two steps, choosing a vehicle from
 * a list and driving off; the tests then read or set state on the live vehicle, the loader and the
 * audio. Restarting the player shows what was really stored. Choices have to be made before
 * driving off, because the vehicles are already loaded once the map is open.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/foundation/data_store.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/game_state.h"
#include "game/foundation/sound_manager.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/fleet.h"
#include "game/garage/owned_vehicles.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/camera_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"
#include "support/player.h"

namespace {

struct FreeRoam : testing::Test {
    void Choose(const std::string& list, const FleetEntry& vehicle) {
        player.Tap(list);
        player.Tap(vehicle.name);
    }
    // A failed assertion leaves only this helper, not the test that called it, so the lines after
    // the call still run. The closing wait lets the vehicle come to rest before anything is
    // measured.
    void DriveOff() {
        player.Tap("Drive");
        player.Tap("Timber Valley");
        ASSERT_TRUE(player.WaitForScene("Map1NG"));
        player.Wait(3);
    }
    // Usable only while a vehicle is being driven, since the result of the lookup is dereferenced
    // at once.
    static std::string DrivenId() { return PlayerVehicle::Get<VehicleDataManager>()->VehicleID; }

    Player player{"Menu"};
    const FleetEntry& truck = Fleet::Career(0, 1);
    const FleetEntry& crawler = Fleet::Career(1, 0);
};

TEST_F(FreeRoam, TheChosenVehicleIsDrivenAndKeepsItsStateAcrossARestart) {
    Choose("Vehicles", truck);
    DriveOff();
    EXPECT_EQ(DrivenId(), truck.id);
    player.Press(KeyCode::W, 2);
    EXPECT_GT(PlayerVehicle::Car()->Speed, 10);
    // The values are written straight onto the live vehicle without a save, so leaving through the
    // menu has to be what stores them.
    PlayerVehicle::Car()->CarHealth = 61;
    PlayerVehicle::Get<BodyPartsSwitcher>()->Dirtiness = 0.5f;

    player.Tap("Pause");
    player.Tap("Leave");
    ASSERT_TRUE(player.WaitForScene("Menu"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AudioListener::volume, 1);

    player.Restart("Menu");
    // Nothing is chosen this time, so the right vehicle can come only from the stored choice.
    DriveOff();
    EXPECT_EQ(DrivenId(), truck.id);
    EXPECT_EQ(PlayerVehicle::Car()->CarHealth, 61);
    EXPECT_NEAR(PlayerVehicle::Get<BodyPartsSwitcher>()->Dirtiness, 0.5f, 0.01f);
}

TEST_F(FreeRoam, AWreckIsRepairedForTheNextDriveButNotByASwap) {
    Choose("Vehicles", truck);
    Choose("Trailer", crawler);
    DriveOff();
    PlayerVehicle::Car()->CarHealth = 0;
    // Two swaps bring the truck back to being driven, which the assertion after the loop relies
    // on; an odd number would leave the crawler. The truck's trip onto the trailer and back must
    // not mend it.
    for (int swap = 0; swap < 2; ++swap) {
        VehicleLoader::Instance->SwapTrailerVehicles();
        player.Wait(3);
    }
    ASSERT_EQ(DrivenId(), truck.id);
    EXPECT_EQ(PlayerVehicle::Car()->CarHealth, 0);

    player.Tap("Pause");
    player.Tap("Leave");
    ASSERT_TRUE(player.WaitForScene("Menu"));
    player.Restart("Menu");
    DriveOff();
    // Only the next drive repairs a wreck. Damage short of that is kept, as the test above shows
    // with a health of 61.
    EXPECT_EQ(PlayerVehicle::Car()->CarHealth, 100);
}

TEST_F(FreeRoam, LeavingFromThePauseMenuReturnsWithTimeRunningAndSoundOn) {
    Choose("Vehicles", truck);
    DriveOff();
    player.Tap("Pause");
    player.Tap("Leave");
    ASSERT_TRUE(player.WaitForScene("Menu"));
    // The values are read a second after the menu has appeared, so something that stops time or
    // sound late would show up as well.
    player.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AudioListener::volume, 1);
    EXPECT_TRUE(AudioListener::Current().enabled);
    EXPECT_TRUE(player.CanTap("Drive"));
}

TEST_F(FreeRoam, ButtonsClickButPedalsDoNot) {
    // The reference is taken in the menu and used again on the map, so it depends on the sound
    // manager outliving the change of scene.
    const auto& clicks = SoundManager::instance->node.Find("ButtonClicks")->Require<AudioSource>();
    player.Wait(1);
    player.Tap("Vehicles");
    EXPECT_TRUE(clicks.IsPlaying());
    player.Tap(truck.name);
    DriveOff();
    // The wait at the end of driving off gives the menu's own clicks time to finish, so a sound
    // still playing here would come from the pedal.
    player.Tap("Brake");
    EXPECT_FALSE(clicks.IsPlaying());
}

TEST_F(FreeRoam, ItsSoundSwitchDoesNotSilenceTheCareer) {
    DatabaseManager::SetSfxVolume(0.4f);
    // The switch and the career's volume are stored separately. With the switch at 0 the free roam
    // menu is silent, yet the career menu must come back at 0.4.
    DataStore::SetInt("GameSound", 0);
    player.Restart("Menu");
    player.Wait(1);
    EXPECT_EQ(AudioListener::volume, 0);
    player.Tap("Back");
    ASSERT_TRUE(player.WaitForScene("MyMainMenu"));
    EXPECT_EQ(AudioListener::volume, 0.4f);
}

TEST_F(FreeRoam, ASwapExchangesTheTwoVehiclesAndLeavesOneOfEverything) {
    Choose("Vehicles", truck);
    Choose("Trailer", crawler);
    DriveOff();
    VehicleLoader& loader = *VehicleLoader::Instance;
    // Held from before the first swap, so the loop can tell that the same trailer is still hitched
    // and not a new one like it.
    const Ref<TrailerController> trailer = loader.playerCarController->myTrailer;
    for (const auto& [driven, carried] : {std::pair(crawler.id, truck.id), std::pair(truck.id, crawler.id)}) {
        loader.SwapTrailerVehicles();
        player.Wait(3);
        EXPECT_EQ(DrivenId(), driven);
        EXPECT_EQ(trailer->loadedVehicle->VehicleID, carried);
        EXPECT_LT(Distance(loader.carOnTrailer->Position(), trailer->node.Position()), 2.5f);
        EXPECT_LT(Length(trailer->rb().velocity), 0.2f);
        EXPECT_EQ(loader.playerCarController->myTrailer, trailer);
        // Hidden objects are counted too, so a leftover that was merely switched off is caught.
        // Two vehicles exist but one car controller is expected, because the one on the trailer
        // must not have any.
        EXPECT_EQ(Scene::FindAll<CustomVP::CarController>(Hidden::Include).size(), 1);
        EXPECT_EQ(Scene::FindAll<DroneController>(Hidden::Include).size(), 1);
        EXPECT_EQ(Scene::FindAll<IKDriverController>(Hidden::Include).size(), 1);
        EXPECT_EQ(CameraController::Instance->target(), loader.playerVehicle.Get());
    }

    // The third swap leaves the vehicles exchanged, so the restart shows that the swap itself
    // changed the stored choice.
    loader.SwapTrailerVehicles();
    player.Restart("Menu");
    DriveOff();
    EXPECT_EQ(DrivenId(), crawler.id);
}

TEST_F(FreeRoam, StrangeStoredChoicesFallBackAndAnEmptyTrailerSwapsNothing) {
    // These go in after the menu has opened but before driving off, which is when they are turned
    // into a vehicle, a trailer load and a drone.
    GameState::CurrentVehicleID = "../Trailer";
    DataStore::SetString("VehicleOnTrailer", "Nonsense");
    DataStore::SetInt("SelectedDrone", 7);
    DriveOff();
    const Ref before = PlayerVehicle::Root();
    VehicleLoader::Instance->SwapTrailerVehicles();
    EXPECT_EQ(DrivenId(), Fleet::Career(0, 0).id);
    // The reference taken before the swap must still be valid: with nothing on the trailer, the
    // driven vehicle may not be replaced. The drone must exist although its stored number is out
    // of the ordinary.
    EXPECT_TRUE(before && VehicleLoader::Instance->playerDrone);
}

TEST_F(FreeRoam, AFieldFindIsOfferedOnlyOnceItIsOwned) {
    const FleetEntry& find = Fleet::Group(FleetGroup::FieldFinds)[1];
    player.Tap("Vehicles");
    EXPECT_FALSE(player.CanTap(find.name));
    Utility::AddOwnedVehicle(find.id);
    // The menu is opened afresh before looking again, so the offer is tested as it stands after a
    // start with the vehicle owned.
    player.Restart("Menu");
    player.Tap("Vehicles");
    EXPECT_TRUE(player.CanTap(find.name));
}

}  // namespace
