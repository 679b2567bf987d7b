/*
 * Works the garage through its tabs and checks money, fitted parts, tuning and the two test rooms.
 * The fixture opens the garage with 5000 to spend and offers a dyno run that returns the peak of
 * its curve. Tests that go through the whole fleet store a vehicle id and then load the scene
 * again, in that order, and must look up the vehicle anew after each load. What a visit leaves
 * behind is checked by restarting the player.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/foundation/game_state.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/fleet.h"
#include "game/garage/rooms/dyno_room_controller.h"
#include "game/garage/rooms/suspension_test_room_controller.h"
#include "game/garage/rooms/tuning_widgets.h"
#include "game/garage/rooms/workshop.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/wheel/wheel_view.h"
#include "support/player.h"

namespace {

using CustomVP::CarController;

struct GarageRooms : testing::Test {
    GarageRooms() { GameState::AddCurrency(5000, Currency::Money); }

    static int Money() { return GameState::LoadStatsData().Money; }
    /// The newest vehicle: in a test room, the copy.
    static CarController& Tested() { return *Scene::FindAll<CarController>().back(); }

    float RunDyno() {
        player.Tap("Dyno");
        player.Tap("Run");
        // This function returns a value, so it cannot use a fatal assertion; a run that does not
        // end is reported and the peak is still read.
        EXPECT_TRUE(player.WaitFor([] { return !DynoRoomController::Instance->Running(); }));
        // Compares the points by their height and returns that height. The curve must hold at
        // least one point.
        return std::ranges::max(DynoRoomController::Instance->HPCurve, {}, &Vec2::y).y;
    }

    Player player{"Garage"};
};

TEST_F(GarageRooms, WhatIsBoughtIsPaidForOnceAndIsThereInFreeRoamAfterARestart) {
    player.Choose("Front bumper", "Front bumper 1 · $2000");
    player.Choose("Front bumper", "Stock");
    // The label has no price any more, because the part was paid for at the first choice. Going to
    // stock and back must cost nothing.
    player.Choose("Front bumper", "Front bumper 1");
    player.Tap("Power");
    player.Choose("Engine block", "Stage 1 · $1000");
    player.Choose("Engine block", "Stage 4 · $5000");
    EXPECT_TRUE(player.Sees("Not enough money"));
    // 5000 less 2000 for the bumper and 1000 for stage 1 leaves 2000. Stage 4 at 5000 is refused,
    // so neither the money nor the fitted stage may move.
    EXPECT_EQ(Money(), 2000);
    player.Tap("Paint");
    // This spot of the palette gives a red, which the colour check after the restart looks for.
    // Changing the palette's size or layout means finding the offset again.
    player.TapAt(player.PlaceOf("Palette") + Vec2(-188, 0));
    player.Tap("Wheels");
    // Three quarters along the slider stands for a radius of about 1.25, the value expected after
    // the restart.
    player.Slide("Wheels radius", 0.75f);

    player.Restart("Map1NG");
    player.Wait(1);
    const auto& body = *PlayerVehicle::Get<BodyPartsSwitcher>();
    EXPECT_TRUE(body.HasFitted(PartType::FrontBumper));
    EXPECT_TRUE(body.BodyColor.r > 0.8f && body.BodyColor.g < 0.2f && body.BodyColor.b < 0.2f);
    EXPECT_EQ(PlayerVehicle::Car()->EngineBlockStage, 1);
    EXPECT_NEAR(PlayerVehicle::Get<SuspensionController>()->RearWheelsControls.WheelsRadius.FloatValue, 1.25f, 0.02f);
    EXPECT_EQ(Money(), 2000);
}

TEST_F(GarageRooms, TakingAPartOffIsFreeAndStockKeepsTheFactoryWheelsAndDrive) {
    for (const FleetEntry& vehicle : Fleet::All()) {
        SCOPED_TRACE(vehicle.id);
        GameState::CurrentVehicleID = vehicle.id;
        Scene::Load("Garage");
        player.Frames(2);
        // Not every vehicle offers a spare wheel. Where one does, removing it must leave the full
        // 5000.
        if (player.CanTap("Spare wheel")) player.Choose("Spare wheel", "None");
        EXPECT_EQ(Money(), 5000);

        const auto& axles = Tested().node.Require<SuspensionController>();
        // The factory values are copied before the button is tapped; read afterwards, they would
        // only be compared with themselves.
        const SuspensionControllerData factory = axles.getSuspensionControllerData();
        player.Tap("Suspension");
        player.Tap("Back to stock");
        EXPECT_EQ(axles.getSuspensionControllerData(), factory);
    }
}

TEST_F(GarageRooms, AWrapIsKeptAsOneLayerHoweverOftenTheVehicleIsLoaded) {
    player.Tap("Wraps");
    player.Choose("Wrap", "Design 2");
    player.Tap("Keep as a layer");
    // Several visits are needed to expose a layer that is added again at each load: it would make
    // 2, 3 and then 4 of them instead of 1.
    for (int visit = 0; visit < 3; ++visit) player.Restart("Garage");
    EXPECT_EQ(Tested().node.Require<BodyPartsSwitcher>().WrapLayers.size(), 1);
}

TEST_F(GarageRooms, TheDynosPeakFollowsThePowerModelAndRisesWithAnUpgrade) {
    const float stock = RunDyno();
    // The peak is tied to the power model and not to a fixed number, so retuning a vehicle does
    // not break the test. The upgrade must then add more than a tenth: a stock peak of 200 has to
    // pass 220.
    EXPECT_FLOAT_EQ(stock, 2 * Tested().GetMaxTorque());
    player.Tap("Power");
    player.Choose("Turbo", "Stage 1 · $1000");
    EXPECT_GT(RunDyno(), stock * 1.1f);
}

TEST_F(GarageRooms, AVehicleWithoutWheelSlotsIsNotRunOnTheDyno) {
    player.Tap("Dyno");
    DynoRoomController& dyno = *DynoRoomController::Instance;
    CarController& wheelless = Tested();
    // Emptied by hand, since the point is how the dyno copes with a vehicle that gives it no
    // wheels: setting up must not throw, and starting must leave it idle.
    wheelless.wheels.clear();
    EXPECT_NO_THROW(dyno.InitializeDyno(wheelless.node));
    dyno.StartDyno();
    player.Wait(1);
    EXPECT_FALSE(dyno.Running());
}

TEST_F(GarageRooms, OnTheTreadmillTheVehicleStaysInPlaceWhileItsWheelsWork) {
    player.Tap("Test");
    player.Tap("Running");
    const Vec3 place = SuspensionTestRoomController::Instance->CarPositionPoint->Position();
    for (const char* pattern : {"Ripples", "Twisters", "Rocks"}) {
        player.Tap(pattern);
        // The box serves as a running minimum and maximum. The same number goes into all three
        // axes, so its size along x is the spread: 0.10 to 0.22 would give 0.12, above the 0.08
        // asked for.
        Bounds compressions;
        // The wait is meant to fail: its condition is drifting more than 1.5 from the spot, so
        // false means that the vehicle held its place for the whole 60. Height is left out, as the
        // bumps lift it.
        EXPECT_FALSE(player.WaitFor(
            [&] {
                compressions.Add(Vec3(Tested().wheels[0].wc->Compression));
                return Length(Flat(Tested().node.Position() - place)) > 1.5f;
            },
            60))
            << pattern;
        EXPECT_GT(compressions.Size().x, 0.08f) << pattern;
    }
}

TEST_F(GarageRooms, EveryVehicleGoesThroughEveryTabOnItsWheels) {
    for (const FleetEntry& vehicle : Fleet::All()) {
        SCOPED_TRACE(vehicle.id);
        GameState::CurrentVehicleID = vehicle.id;
        Scene::Load("Garage");
        player.Frames(2);
        for (const char* tab : {"Parts", "Paint", "Wraps", "Wheels", "Power", "Suspension"}) {
            player.Tap(tab);
            EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty());
        }
        // Vehicles with a tank controller are not offered the dyno, so the run below is skipped
        // for them.
        EXPECT_EQ(player.CanTap("Dyno"), !Tested().tankController);
        if (!Tested().tankController) {
            RunDyno();
            // An up vector of 0.9 in height allows a lean of about 26 degrees. The treadmill check
            // below uses 0.8, about 37 degrees, because the ground moves there.
            EXPECT_GT(Tested().node.Up().y, 0.9f);
            EXPECT_LT(Length(Flat(Tested().node.Position() - DynoRoomController::Instance->CarPos->Position())), 0.5f);
        }
        player.Tap("Test");
        player.Tap("Running");
        player.Wait(15);
        EXPECT_GT(Tested().node.Up().y, 0.8f);
    }
}

TEST_F(GarageRooms, ASliderClampsWhatItHasSnapped) {
    player.Tap("Wheels");
    auto& adjustment = *Scene::FindFirst<AdjustmentSlider>();
    // Emptied first, so that the made-up range and values below set off nothing that was attached
    // to the slider.
    adjustment.adjusted.Clear();
    adjustment.SetupFloatValue("Test", 0, 100, 20, 78, 50);
    adjustment.SnapToInterval = true;
    // With an interval of 10, a drag to 90 snaps to 90 and is then cut to 78, which is no multiple
    // of 10: clamping comes last. A drag to 3 snaps to 0 and is raised to 20. An interval of 0
    // means no snapping, so 33 stays.
    for (const auto& [interval, dragged, expected] :
         {std::tuple(10.0f, 90.0f, 78.0f), {10, 45, 40}, {10, 3, 20}, {0, 33, 33}}) {
        adjustment.Interval = interval;
        adjustment.slider->Set(dragged);
        EXPECT_EQ(adjustment.ValueNameText->text, fmt::format("Test: {:.0f}", expected));
    }
    // The lower limit of 20 in a range from 0 to 100 covers a fifth of the bar.
    EXPECT_FLOAT_EQ(adjustment.MinClampImage->fillAmount, 0.2f);
}

}  // namespace
