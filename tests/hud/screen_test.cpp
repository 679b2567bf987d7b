/*
 * Works the driving screen as a player would, by button text, touch, key and pad, and checks the
 * effect on the vehicle, the camera and the stored values. Most tests start a free-roam drive
 * first, and what the screen should find when it is built, such as a trailer's load or a password,
 * is stored before that. Buttons of the pause menu are reached by pausing first. Time scale, sound
 * volume, screen size and game state are shared by the whole program, so what a test leaves in
 * them matters.
 */
#include "engine/render/screen.h"
#include "content/screens/hud/hud.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/painter.h"
#include "game/foundation/data_store.h"
#include "game/foundation/database_manager.h"
#include "game/garage/saved_keys.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/name_labels.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/lights_controller.h"
#include "game/vehicle/trailer_controller.h"
#include "game/vehicle/winch/winch_manager.h"
#include "hud/drive.h"
#include "platform/rooms/network_view.h"

namespace {

using enum KeyCode;

struct Hud : Drive {
    void FromPause(const std::string& button) {
        player.Press(Escape);
        player.Tap(button);
    }

    void SteerWith(const std::string& controls) {
        FromPause(controls);
        player.Tap("Resume");
    }

    /// From the top of the rim, clockwise. The finger stays on it.
    void TurnWheel(int degrees) {
        // The finger goes round in steps of 10 degrees, 70 pixels from the middle. The turn has to
        // be added up from such steps: after 360 degrees the finger is back where it began, yet
        // full lock is expected.
        const Vec2 middle = player.PlaceOf("Steering wheel");
        for (int angle = 0; angle <= degrees; angle += 10) player.TouchAt(middle + ui::Bearing(float(angle)) * 70.0f);
    }

    // Wraps the angle so that turns to either side of upright compare simply: 350 becomes -10.
    static float AngleOf(const Component& part) { return DeltaAngle(0, part.node.LocalEuler().z); }

    /// Drives off with a loaded trailer hitched, then unhitches it.
    void StartWithTheLoadedTrailerDetached() {
        // The load is stored before Start, so that it is there when the trailer is set up.
        DataStore::SetString(GarageKeys::kTrailerLoad, "Hornet");
        Start();
        car->myTrailer->Attach();
        player.Wait(1);
        player.Tap("Detach trailer");
        player.Wait(0.2f);
    }
};

TEST_F(Hud, GaugesFollowTheCar) {
    Start();
    const float idle = AngleOf(*hud->RevsPointer);
    player.Touch("Throttle");
    ASSERT_TRUE(player.WaitFor([&] { return car->Speed > 40; }));
    EXPECT_NEAR(std::stoi(hud->SpeedText->text), 40, 1);
    // The needle turns clockwise, towards smaller angles, as the revs rise.
    EXPECT_LT(AngleOf(*hud->RevsPointer), idle - 45);
    EXPECT_GT(std::stoi(hud->GearTexts.at(0)->text), 1);
    player.Lift();

    player.Touch("Brake");
    ASSERT_TRUE(player.WaitFor([&] { return car->Speed < -8.5f; }));
    // The wait ends just past -8.5, say at -8.6. The sign is dropped and the fraction cut off,
    // where rounding would show 9.
    EXPECT_EQ(hud->SpeedText->text, "8");
    EXPECT_EQ(hud->GearTexts.at(0)->text, "R") << "an automatic box backs in its first gear";
}

TEST_F(Hud, NoticesFadeBlinkAndWaitForAPause) {
    Start();
    hud->ShowNotification("Stuck", true);
    player.Wait(3.2f);
    EXPECT_TRUE(player.Sees("Stuck"));
    hud->HideNotification();
    player.Tap("Pause");
    player.Wait(2);
    // The notice was told to go just before the pause. Two seconds of standing time must not fade
    // it, while one second after resuming does.
    EXPECT_TRUE(player.Sees("Stuck"));
    player.Tap("Resume");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Stuck"));
}

TEST_F(Hud, TheWheelSteersAndCentresItself) {
    Start();
    SteerWith("Wheel");
    TurnWheel(100);
    // Half steering at 100 degrees puts full lock at 200.
    EXPECT_NEAR(car->xInput, 0.5f, 1e-3f);
    player.Lift();
    player.Wait(0.25f);
    // The wheel centres itself at a steady rate: 0.25 s takes 0.5 down to 0.25, so it needs half a
    // second in all and has stopped at exactly zero after 0.55 s.
    EXPECT_NEAR(car->xInput, 0.25f, 0.03f);
    player.Wait(0.3f);
    EXPECT_EQ(car->xInput, 0);
    TurnWheel(360);
    EXPECT_EQ(car->xInput, 1);
}

TEST_F(Hud, SteeringSurvivesSwappingControlSets) {
    Start();
    for (int round = 0; round < 2; ++round) {
        SteerWith("Wheel");
        TurnWheel(100);
        EXPECT_NEAR(car->xInput, 0.5f, 1e-3f);
        player.Lift();

        SteerWith("Tilt");
        // The wheel was let go just before and had no time to centre itself. What was left of its
        // steering must not carry over into the next control set.
        EXPECT_EQ(car->xInput, 0);
        Input::Feed::Pad(PadAxis::LeftX, 1);
        player.Frames(2);
        EXPECT_EQ(car->xInput, 1) << "the stick counts once";
        EXPECT_EQ(Input::VirtualAxis("Horizontal"), 1);
        Input::Feed::Pad(PadAxis::LeftX, 0);

        SteerWith("Arrows");
        player.Touch("Steer left");
        // A touch on the arrow acts at once, whereas the key below is given a second to reach full
        // steering.
        EXPECT_EQ(car->xInput, -1);
        player.Lift();
        player.Hold(D);
        player.Wait(1);
        EXPECT_EQ(car->xInput, 1) << "so does a key";
        player.Release(D);
        player.Wait(1);
    }
}

TEST_F(Hud, KeysAndGamepadWorkTheSwitches) {
    Start("Trailwarden");
    // The first character of the gear text stands in for the gear, which is enough to see it
    // change.
    const auto gear = [&] { return hud->GearTexts.at(0)->text.front(); };
    struct Binding {
        KeyCode key, pad;
        std::function<int()> state;
    };
    const Binding bindings[]{
        {G, PadUp, [&] { return car->LowGear; }},
        {V, PadLeft, [&] { return car->DiffLockType(); }},
        {B, PadRight, [&] { return car->DriveType(); }},
        {L, PadDown, [&] { return car->node.Require<LightsController>().LightsOn; }},
        {X, PadRightShoulder, gear},
        {Z, PadLeftShoulder, gear},
        {F, PadX, [] { return WinchManager::Instance->WinchMode; }},
        {C, PadY, [&] { return int(camera->cameraMode); }},
        {Escape, PadStart, [] { return int(Time::Scale()); }},
    };
    for (const Binding& binding : bindings) {
        // The key and the pad button are pressed one after the other, and either must change the
        // state. A switch with two states is thus back where it began, which leaves time running
        // again after Escape and the pad's start button.
        for (const KeyCode key : {binding.key, binding.pad}) {
            const int before = binding.state();
            player.Press(key);
            EXPECT_NE(binding.state(), before) << ui::KeyName(key);
        }
    }
    // Two presses have moved these settings on by two steps in all, and the buttons on the screen
    // must show the same state as the vehicle.
    EXPECT_TRUE(player.CanTap("Lock 2") && car->DiffLockType() == 2);
    EXPECT_TRUE(player.CanTap("FWD") && car->DriveType() == 1);
    for (const KeyCode key : {Space, PadA}) {
        player.Hold(key);
        player.Frames(2);
        EXPECT_EQ(car->Handbraking, 1);
        player.Release(key);
        player.Frames(2);
        EXPECT_EQ(car->Handbraking, 0);
    }
}

TEST_F(Hud, FlipsAndRespawns) {
    Start();
    const Vec3 start = car->node.Position();
    EXPECT_FALSE(player.CanTap("Flip"));
    car->node.SetWorldPose({start + Vec3(20, 2, 0), Euler(0, 0, 180)});
    // The vehicle is dropped on its roof from a small height and needs to come to rest before it
    // can be flipped.
    player.Wait(3);
    player.Press(R);
    player.Wait(2);
    // An upward part of 0.95 allows a lean of about 18 degrees.
    EXPECT_GT(car->node.Up().y, 0.95f);
    EXPECT_FALSE(player.CanTap("Flip"));
    player.Tap("Respawn");
    EXPECT_LT(Length(Flat(car->node.Position() - start)), 0.5f);
}

TEST_F(Hud, RepairIsPaidInDollarsAndOnlyWithEnough) {
    Start();
    car->CarHealth = 63.5f;
    // One dollar short of the price. At 63.5 health 36.5 points are missing, and at ten dollars a
    // point that makes 365.
    GameState::AddCurrency(364, Currency::Money);
    DatabaseManager::AddCoins(5000);
    FromPause("Repair vehicle");
    EXPECT_TRUE(player.Sees("Repair vehicle for $365?"));
    player.Tap("Repair");
    EXPECT_TRUE(player.Sees("Not enough money!"));
    EXPECT_EQ(car->CarHealth, 63.5f);
    EXPECT_EQ(GameState::LoadStatsData().Money, 364);

    GameState::AddCurrency(1, Currency::Money);
    FromPause("Repair vehicle");
    player.Press(Enter);
    // Having exactly the price is enough, and the balance goes down to zero.
    EXPECT_EQ(car->CarHealth, 100);
    EXPECT_EQ(GameState::LoadStatsData().Money, 0);
    EXPECT_EQ(DatabaseManager::GetCoins(), 5000) << "the career's coins are not spent in free roam";
}

TEST_F(Hud, ResumeGivesTheSoundBackOnlyWhenItsSwitchIsOn) {
    Start();
    // Neither 0 nor 2 counts as switched on, so the sound must stay off after the pause for both.
    for (const int stored : {0, 2}) {
        DataStore::SetInt("GameSound", stored);
        player.Tap("Pause");
        player.Tap("Resume");
        EXPECT_EQ(AudioListener::volume, 0) << stored;
    }
}

TEST_F(Hud, PauseSilencesAndLeadsOut) {
    Start();
    // The listener starts out disabled, so finding it enabled below shows that resuming switches
    // it on and does not just restore what was there.
    AudioListener::Current().enabled = false;
    GameState::GameType = GameType::TrailRace;
    player.Tap("Pause");
    EXPECT_EQ(AudioListener::volume, 0);
    EXPECT_FALSE(player.CanTap("Launch drone"));
    player.Tap("Resume");
    EXPECT_EQ(AudioListener::volume, 1);
    EXPECT_TRUE(AudioListener::Current().enabled);
    FromPause("Leave");
    EXPECT_TRUE(player.WaitForScene("Menu"));
    // The menu is reached from a pause, where time stands still, so leaving has to start it again.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Hud, ThePauseLeavesTheVehicleInView) {
    Start();
    player.Tap("Pause");
    player.Wait(0.5f);
    // The middle of the body and its sides, at half its height, in the vehicle's space.
    constexpr std::array<Vec3, 5> kBody{{{0, 1, 0}, {-0.8f, 1, 0}, {0.8f, 1, 0}, {0, 1, -1.6f}, {0, 1, 1.6f}}};
    const Int2 wide = Screen::Size();
    // Besides the usual size this tries a narrow 4:3 screen and a very wide one of 7:3, where
    // panels tied to the edges sit differently over the vehicle.
    for (const Int2 size : {wide, Int2{1024, 768}, Int2{1680, 720}}) {
        Screen::SetSize(size);
        for (const Node* panel : hud->PausePanel->Children()) {
            const Rect cover = panel->Require<ui::Element>().ScreenRect();
            for (const Vec3 point : kBody) {
                const Vec3 pixel = Camera::Main()->WorldToScreen(car->node.TransformPoint(point));
                EXPECT_FALSE(cover.Contains(Vec2(pixel))) << panel->name << " at " << size.x << "x" << size.y;
            }
        }
    }
    // The size outlives the test, so it is put back for those that follow.
    Screen::SetSize(wide);
}

TEST_F(Hud, AVehicleWithoutANetworkViewStillFliesItsDrone) {
    Start();
    // Launching must cope without this reference and still stop the engine and hand the camera to
    // the drone.
    VehicleLoader::Instance->playerTView = nullptr;
    FromPause("Launch drone");
    EXPECT_TRUE(VehicleLoader::Instance->droneMode && PlayerVehicle::FlyingDrone());
    EXPECT_FALSE(VehicleLoader::Instance->playerEngine->Enabled());
    EXPECT_EQ(camera->cameraMode, CameraMode::DroneFollow);
}

TEST_F(Hud, FliesTheDroneAndDrivesOn) {
    Start();
    const Vec3 parked = car->node.Position();
    // Winch mode is switched on first to show that launching the drone ends it.
    player.Tap("Winch");
    FromPause("Launch drone");
    EXPECT_FALSE(WinchManager::Instance->WinchMode || player.CanTap("Throttle"));
    const Node& drone = VehicleLoader::Instance->playerDrone->node;
    // Two fingers are at work: finger 1 holds the climb button while the other pushes the joystick
    // and stays on it.
    player.Touch("Climb", 1);
    player.Touch("Joystick");
    player.TouchAt(player.PlaceOf("Joystick") + Vec2(0, 200));
    EXPECT_NEAR(Input::VirtualAxis("Vertical"), 1, 1e-4f);
    player.Wait(2);
    EXPECT_GT(drone.Position().z, parked.z + 5);
    EXPECT_GT(drone.Position().y, parked.y + 5);
    EXPECT_LT(Distance(camera->node.Position(), drone.Position()), 4);
    EXPECT_LT(Distance(car->node.Position(), parked), 0.2f);

    player.Press(F);
    // The finger is still on the joystick when the drone is left. Its last push must not go on to
    // drive the vehicle.
    EXPECT_EQ(car->yInput, 0) << "the joystick lets go as it is hidden";
    player.Lift();
    player.Lift(1);
    player.Touch("Throttle");
    player.Wait(2);
    EXPECT_GT(car->Speed, 10);
    EXPECT_NEAR(Length(CameraFromCar()), car->FollowDistance, 0.05f);
}

TEST_F(Hud, WinchesToALandAnchor) {
    Start();
    const float start = car->node.Position().z;
    player.Tap("Winch");
    EXPECT_TRUE(player.Sees("No winch targets available"));
    EXPECT_FALSE(player.CanTap("Throttle") || player.CanTap("Tow"));
    player.Tap("Land anchor");
    player.Wait(1.1f);
    EXPECT_TRUE(player.Sees("Tap on ground"));
    // The anchor goes 4 m to the side of the starting line and 15 m ahead. The ground point is
    // turned into a pixel, because the player picks it by tapping the picture.
    player.TapAt(Vec2(Camera::Main()->WorldToScreen({132, Patchwork::kLevel, start + 15})));
    player.Frames(2);
    EXPECT_EQ(camera->cameraMode, CameraMode::Follow);
    EXPECT_TRUE(player.CanTap("Throttle"));
    for (const KeyCode key : {T, PadB}) {
        // The start is measured afresh for the key and for the pad button, so both have to pull
        // the vehicle.
        const float before = car->node.Position().z;
        player.Press(key, 2);
        EXPECT_GT(car->node.Position().z, before + 0.5f);
    }
    player.Tap("Winch");
    player.Frames(2);
    EXPECT_FALSE(player.CanTap("Tow"));
}

TEST_F(Hud, SwapsWithTheTrailersLoadAfterAWait) {
    StartWithTheLoadedTrailerDetached();
    EXPECT_TRUE(player.CanTap("Attach trailer"));
    player.Tap("Swap vehicles");
    player.Wait(1.5f);
    // The swap makes another vehicle the player's, and the camera's offset is measured from this
    // reference, so it has to be fetched again.
    car = PlayerVehicle::Car();
    EXPECT_TRUE(player.Sees("Swap vehicles (8)"));
    EXPECT_FALSE(player.CanTap("Swap vehicles"));
    EXPECT_FALSE(player.CanTap("Winch")) << "the quad has none";
    EXPECT_NEAR(Length(CameraFromCar()), car->FollowDistance, 0.05f);
}

TEST_F(Hud, ASwapInFirstPersonSeatsTheNextDriverOutOfSight) {
    StartWithTheLoadedTrailerDetached();
    // Two steps lead from the follow view past the free camera to first person.
    player.Tap("Camera");
    player.Tap("Camera");
    ASSERT_EQ(camera->cameraMode, CameraMode::FirstPerson);
    player.Tap("Swap vehicles");
    player.Wait(1.5f);
    // Looked up after the swap, so this is the new vehicle's driver, who must take over the seated
    // view without the button being pressed again.
    const auto& driver = PlayerVehicle::Car()->node.Require<IKDriverController>();
    EXPECT_TRUE(driver.Hands->ActiveSelf() && !driver.Driver->ActiveSelf());
}

TEST_F(Hud, ThePasswordShowsOnlyWhilePressed) {
    GameState::GameMode = GameMode::Multiplayer;
    GameState::GameType = GameType::TrailRace;
    GameState::Password = "mudlark";
    Start();
    EXPECT_TRUE(player.Sees("Race bet: FREE RACE"));
    EXPECT_FALSE(player.Sees("mudlark"));
    // The finger stays down here. A tap would have let go before the text could be looked for.
    player.Touch("Password");
    EXPECT_TRUE(player.Sees("Map password: mudlark"));
    player.Lift();
    EXPECT_FALSE(player.Sees("mudlark"));
}

TEST_F(Hud, TheArrowPointsAtTheCheckpoint) {
    Start();
    hud->InRaceUI->SetActive(true);
    hud->CurrentCheckpoint = car->node.AddChild("Ahead", kForward * 30.0f);
    player.Frames(1);
    const Vec2 middle = hud->CheckpointArrow->element.ScreenRect().Center();
    EXPECT_NEAR(AngleOf(*hud->CheckpointArrow), 0, 0.5f);
    hud->CurrentCheckpoint = car->node.AddChild("Gate", kRight * 30.0f);
    player.Frames(1);
    // As seen from the camera, which stands behind the vehicle.
    const Vec3 seen = Flat(hud->CurrentCheckpoint->Position() - camera->node.Position());
    // Clockwise is negative on the screen, hence the minus. With the camera 6 m behind the
    // vehicle, a gate 30 m to the vehicle's right is seen at about 79 degrees and not at 90.
    EXPECT_NEAR(AngleOf(*hud->CheckpointArrow), -Angle(seen, Flat(camera->node.Forward())), 2);
    EXPECT_TRUE(hud->RightSideArrow->ActiveSelf() && !hud->LeftSideArrow->ActiveSelf());
    // It turns about its middle rather than swinging round its anchor.
    EXPECT_LT(Distance(hud->CheckpointArrow->element.ScreenRect().Center(), middle), 1.0f);
    // Behind the camera and to its left, the arrow and the chevron at the edge agree.
    hud->CurrentCheckpoint = car->node.AddChild("Passed", kForward * -40.0f + kRight * -20.0f);
    player.Frames(1);
    // Positive angles point left. From a camera 6 m back, the checkpoint is 34 m behind and 20 m
    // to the left, which is about 150 degrees.
    EXPECT_GT(AngleOf(*hud->CheckpointArrow), 90);
    EXPECT_TRUE(hud->LeftSideArrow->ActiveSelf() && !hud->RightSideArrow->ActiveSelf());

    // Looking back, the way ahead is behind the picture.
    hud->CurrentCheckpoint = car->node.AddChild("Far ahead", kForward * 60.0f);
    player.Press(KeyCode::Q);
    player.Wait(1.5f);
    // Straight back may read as just under 180 or just over -180, so the sign is left out.
    EXPECT_GT(std::abs(AngleOf(*hud->CheckpointArrow)), 170);
}

TEST_F(Hud, NameLabelsFadeWithDistanceAndLeadTheDrone) {
    Start();
    Node& other = Node::Create("Other player");
    auto& view = other.Add<NetworkView>();
    Rooms::SetPlayerProperty("DisplayName", std::string("<b>Ann</b>"));
    const Ref<PlayerInfoUI> label = hud->CreatePlayerInfoBox(view);
    const auto placeAhead = [&](float distance) {
        // The place is taken in the camera's space, so a negative distance puts the other player
        // behind the picture.
        other.SetPosition(camera->node.TransformPoint(kForward * distance));
        player.Frames(1);
    };
    // At 60 m and behind the camera the label is fully faded and at its smallest scale of 0.1.
    for (const auto& [distance, alpha, scale] : {std::array{25.0f, 0.707f, 0.3f}, {60, 0, 0.1f}, {-10, 0, 0.1f}}) {
        placeAhead(distance);
        EXPECT_NEAR(label->alpha, alpha, 0.01f) << distance;
        EXPECT_NEAR(label->node.LocalScale().x, scale, 0.01f) << distance;
    }
    placeAhead(10);
    // The label is near and visible here, but it cannot be tapped while driving. It can once the
    // drone flies.
    EXPECT_FALSE(player.CanTap("<b>Ann</b>"));

    FromPause("Launch drone");
    player.Wait(1);
    // The camera has gone over to the drone, so the earlier place no longer lies in front of it.
    placeAhead(10);
    player.Tap(label->node);
    EXPECT_TRUE(player.Sees("Do you want to follow <b>Ann</b>?"));
    player.Tap("Yes");
    EXPECT_TRUE(VehicleLoader::Instance->playerDrone->followingObject && player.CanTap("Stop following"));
    other.Destroy();
    player.Frames(3);
    // The label and the order to follow must both go when the other player does.
    EXPECT_FALSE(label || player.CanTap("Stop following"));
}

TEST_F(Hud, ALevelHasItsOwnPauseAndRespawn) {
    std::string asked;
    // Start is not called, so there is no drive behind this screen. The three buttons call the
    // level's own actions, and the order of the words in the text shows which ran and when.
    AddHud(LevelHudActions{[&] { asked += "pause "; }, [&] { asked += "respawn "; }, [&] { asked += "controls"; }});
    player.Frames(1);
    for (const char* button : {"Pause", "Respawn", "Change controls"}) player.Tap(button);
    EXPECT_EQ(asked, "pause respawn controls");
    EXPECT_FALSE(player.Sees("Paused"));
}

}  // namespace
