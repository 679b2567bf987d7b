/*
 * Photographs what a truck can carry or use (trailers, drone, winch, lamps and smoke) on the
 * proving ground. The fixture builds the landscape, puts one truck on it and registers that truck
 * as the player's, so the game's managers and the keys act on it. Every picture is framed in the
 * truck's own space by a single camera, which stays where the last shot left it.
 */
#include <gtest/gtest.h>

#include "content/ground/ground.h"
#include "content/world/landscape.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/lights_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"
#include "game/vehicle/winch/winch_manager.h"
#include "support/player.h"

namespace {

struct Equipment : testing::Test {
    Equipment() {
        AddSurfaces(landscape);
        // Registered before any test runs, as the winch and the held keys work on the registered
        // vehicle. The wait lets it drop onto its wheels.
        PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, &truck);
        player.Wait(2);
    }

    /// Both places are in the truck's space.
    void Shoot(const std::string& name, Vec3 from, Vec3 towards) {
        // Worked out anew for each picture, so the framing follows a truck that has rolled or
        // settled in the meantime.
        camera.node.SetPosition(truck.TransformPoint(from));
        camera.node.LookAt(truck.TransformPoint(towards));
        player.Wait(0.3f);
        player.Screenshot("equipment_" + name);
    }

    // These members are built in the order they are written, and need it: the player's game comes
    // first, then the landscape, whose first spawn places the truck.
    Player player;
    Landscape landscape = BuildLandscape("ProvingGround");
    // Starts 12 units ahead of the spawn and 1 above it, so it falls onto the ground instead of
    // starting inside it.
    Node& truck = Instantiate("Proving/Mule", landscape.spawns.front() * Pose{{0, 1, 12}});
    Camera& camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(Equipment, Trailers) {
    for (const std::string name : {"HitchTrailer", "GooseneckTrailer"}) {
        auto& trailer = Instantiate("Vehicles/" + name).Require<TrailerController>();
        // The trailer is created without a place of its own; attaching it brings it to the truck.
        // The wait lets both come to rest.
        trailer.Attach();
        player.Wait(2);
        Shoot(name, {4.6f, 2, -10.2f}, {0, 0, -5});
        // The load starts 4 units beside the truck, clear of the trailer, and settles before it is
        // lifted on.
        auto& load = Instantiate("Proving/Mule", Pose{truck.TransformPoint({4, 0, 0})}).Require<VehicleDataManager>();
        player.Wait(1);
        // Lowered before loading, so that the second truck weighs little on the trailer.
        load.massOnTrailerModifier = 0.2f;
        load.LoadOnTrailer(trailer, true);
        player.Wait(2);
        Shoot(name + "_loaded", {-5.5f, 1.3f, -1}, {0, 0.3f, -4.6f});
        // The load goes before the trailer it stands on, and both go before the next trailer takes
        // the hitch.
        load.node.DestroyNow();
        trailer.node.DestroyNow();
    }
}

TEST_F(Equipment, Drone) {
    Instantiate("Drones/Drone0", truck.WorldPose() * Pose{{0, 3, 6}});
    // Both views aim near the drone's own place, 3 up and 6 ahead in the truck's space.
    Shoot("drone", {0.8f, 3.5f, 7.1f}, {0, 2.95f, 6});
    Shoot("drone_behind", {0, 3.75f, 3.8f}, {0, 3, 9});
}

TEST_F(Equipment, Winch) {
    auto& winch = Node::Create("Winch").Add<WinchManager>();
    // The new winch gets one frame to start up before it is switched on.
    player.Frames(1);
    winch.ToggleWinch();
    Shoot("winch_targets", {0, 9, -14}, {0, 0, 6});
    winch.TurnToLandAnchor();
    // The tap is found by projecting a ground point, 1 to the side and 9 ahead of the truck,
    // through the camera. That works from the pose left by the previous shot, which has the point
    // in view, so the shot must come first.
    winch.CheckLandAnchorTap(Vec2(camera.WorldToScreen(truck.TransformPoint({1, -0.7f, 9}))));
    Shoot("winch_anchor", {-1.6f, 0.3f, 12}, {1, -0.5f, 7.5f});
}

TEST_F(Equipment, LampsAndSmoke) {
    Screen::SetQuality(2);
    truck.Require<LightsController>().LightsOn = true;
    // The empty target is the truck's own origin.
    Shoot("lamps_front", {3, 1, 7}, {});
    truck.Require<EngineController>().SetDiesel(true);
    // Braking while W is held gives brake lights and exhaust smoke in the same picture.
    PlayerVehicle::Car()->ExtremeBraking = 1;
    player.Hold(KeyCode::W);
    player.Wait(1);
    Shoot("lamps_rear", {-2, 2, -7}, {0, 0.5f, 0});
}

}  // namespace
