/*
 * Sets up a vehicle in a free-roam scene for the tests built on it. Start must run before the
 * helpers, which read the references it fills in.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/scenes/free_roam.h"
#include "game/foundation/game_state.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/player_vehicle.h"
#include "support/patchwork.h"
#include "support/player.h"

/// Free roam on a level field, facing +z.
struct Drive : testing::Test {
    void Start(const std::string& vehicle = "Ranchhand") {
        GameState::CurrentVehicleID = vehicle;
        // The start lies one unit above the level ground, so the wait below also lets the vehicle
        // drop and settle.
        AddFreeRoam({{{128, Patchwork::kLevel + 1, 60}}});
        player.Wait(2);
        hud = CarUIControl::Instance;
        camera = CameraController::Instance;
        car = PlayerVehicle::Car();
    }

    /// A box at a place in the vehicle's space.
    Collider& AddBlock(Vec3 place, Vec3 size, Quat turn = {}) const {
        Node& block = Node::Create("Block");
        // The pose is worked out once, so the block stays put when the vehicle drives on.
        block.SetWorldPose(car->node.WorldPose() * Pose{place, turn});
        return block.Add<BoxCollider>().Set(size);
    }

    Vec3 CameraFromCar() const { return car->node.InverseTransformPoint(camera->node.Position()); }

    Player player;
    Patchwork field;
    Ref<CarUIControl> hud;
    Ref<CameraController> camera;
    Ref<CustomVP::CarController> car;
};
