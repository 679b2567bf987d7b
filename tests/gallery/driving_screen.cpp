/*
 * Photographs the driving screen: the control sets, a crowded HUD, its windows, the camera modes
 * and the drivers. Each test chooses a vehicle and loads a map through Drive, brings the HUD or
 * camera into a state by taps, keys or direct calls, and shoots. Every shot also checks the layout
 * at 4:3, whether or not that picture is kept. Settings that a map reads as it loads are made
 * before Drive.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/foundation/data_store.h"
#include "game/foundation/game_state.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/hud/name_labels.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "platform/rooms/network_view.h"
#include "support/player.h"

namespace {

struct DrivingScreen : testing::Test {
    void Drive(const std::string& vehicle, const std::string& map = "Map1NG") {
        // Chosen before the scene loads, because the map puts the current vehicle on the ground as
        // it starts. The wait then lets it settle.
        GameState::CurrentVehicleID = vehicle;
        Scene::Load(map);
        player.Wait(2);
    }

    void Shoot(const std::string& name, bool bothShapes = false) {
        player.Screenshot(name);
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name;
        const Int2 wide = Screen::Size();
        // The layout is checked at 4:3 for each shot, but the second picture is saved just when
        // asked for. The former size is restored at the end, so later taps and shots see the usual
        // screen.
        Screen::SetSize({1024, 768});
        if (bothShapes) player.Screenshot(name + "_4x3");
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << name << " at 4:3";
        Screen::SetSize(wide);
    }

    void SteerWith(const std::string& controls) {
        // The control sets are on the pause window, so it is opened first and left through Resume,
        // which lets the game run on for the next shot.
        player.Press(KeyCode::Escape);
        player.Tap(controls);
        player.Tap("Resume");
    }

    Player player;
};

TEST_F(DrivingScreen, ControlSets) {
    Drive("Ranchhand");
    // Never released here, so the vehicle keeps accelerating through all three control sets.
    player.Hold(KeyCode::W);
    player.Wait(1.5f);
    Shoot("hud_arrows", true);
    SteerWith("Tilt");
    Shoot("hud_tilt");
    DataStore::SetBool("SlideAccelerator", true);
    // The stored choice alone does not change a HUD that is already up; this applies it.
    CarUIControl::Instance->ApplyThrottleStyle();
    SteerWith("Wheel");
    Shoot("hud_wheel_and_lever");
}

TEST_F(DrivingScreen, EverythingAtOnce) {
    // Game mode and password are set before the map loads, so that the HUD is built for a shared
    // room.
    GameState::GameMode = GameMode::Multiplayer;
    GameState::Password = "mudlark";
    Drive("Trailwarden", "MapDesertNG");
    CarUIControl& hud = *CarUIControl::Instance;
    // A second vehicle 4 units to the left and 5 ahead of the player's, placed in the player's own
    // space so that it is in view whichever way the spawn faces.
    Node& other = CreateStoredVehicle("Hornet", PlayerVehicle::Root()->WorldPose() * Pose{{-4, 0, 5}});
    // Keeps the second vehicle out of the player's control.
    other.Require<CustomVP::CarController>().vehicleIsActive = false;
    auto& view = other.GetOrAdd<NetworkView>();
    hud.CreatePlayerInfoBox(view).Populate("Dusty Rhodes", view);
    player.Wait(1);
    // The other vehicle doubles as the checkpoint, which gives the HUD a target to point to
    // without a race.
    hud.CurrentCheckpoint = other;
    // In play these parts depend on different situations. Forcing them on together shows whether
    // they collide.
    for (Node* part : {hud.InRaceUI, hud.RepairButton, hud.FlipButton, hud.ToggleButton, hud.TowButton})
        part->SetActive(true);
    player.Press(KeyCode::V);
    Shoot("hud_busy", true);
}

TEST_F(DrivingScreen, Windows) {
    Drive("Ranchhand");
    // A partly damaged car gives the repair window something to offer.
    PlayerVehicle::Car()->CarHealth = 63.5f;
    player.Tap("Pause");
    Shoot("hud_pause", true);
    player.Tap("Repair vehicle");
    Shoot("hud_repair");
}

TEST_F(DrivingScreen, Cameras) {
    Drive("Ranchhand");
    const auto shoot = [this](const std::string& mode, float seconds = 0.5f) {
        player.Wait(seconds);
        Shoot("camera_" + mode);
    };
    // Each tap on Camera moves to the next mode, so the order of the shots follows the order of
    // the modes: free, first person, cinematic.
    player.Tap("Camera");
    player.Drag({300, 400}, {850, 420});
    shoot("free");
    player.Tap("Camera");
    shoot("first_person");
    player.Tap("Camera");
    shoot("cinematic", 4);
    // Photo and side views are set on the controller directly, since the button's round does not
    // lead to them here.
    CameraController::Instance->cameraMode = CameraMode::Photo;
    CameraController::Instance->SetCameraPos(40, 30, 20);
    shoot("photo");
    CameraController::Instance->SetSideCamera();
    shoot("side", 1);
    player.Tap("Camera");
    // The winch button has to be switched on before it can be tapped.
    CarUIControl::Instance->SwitchWinchToggleButton(true);
    player.Tap("Winch");
    shoot("winch", 2.2f);
    player.Tap("Pause");
    player.Tap("Launch drone");
    player.Press(KeyCode::S, 0.8f);
    shoot("drone_follow");
    player.Tap("Drone camera");
    shoot("drone_look");
}

TEST_F(DrivingScreen, Drivers) {
    for (const std::string vehicle : {"Goat", "Hornet", "Jackrabbit"}) {
        Drive(vehicle, "MapDesertNG");
        Shoot("driver_" + vehicle + "_behind");
        player.Tap("Camera");
        // Three pictures per driver: from behind as the map starts, from a set angle close by,
        // and, after another tap on Camera, the hands from the driver's place.
        CameraController::Instance->SetCameraPos(115, 15, 3.4f);
        player.Wait(1.5f);
        Shoot("driver_" + vehicle);
        player.Tap("Camera");
        player.Wait(1.5f);
        Shoot("driver_" + vehicle + "_hands");
    }
    // The loop's last vehicle is still on the map. It is given some speed before the driver is
    // knocked upwards, and 0.6 s later the ragdoll is caught in motion.
    player.Press(KeyCode::W, 1.5f);
    PlayerVehicle::Get<IKDriverController>()->DoKnockOut(kUp * 4.0f);
    player.Wait(0.6f);
    Shoot("camera_ragdoll");
}

}  // namespace
