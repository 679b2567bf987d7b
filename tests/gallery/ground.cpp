/*
 * Drives a truck over one kind of ground per test and photographs it from behind and to the side.
 * Each test takes a start pose from the landscape that Build has just made and leaves the rest to
 * DriveAndShoot. The landscape lives in the fixture, so references into it hold until the next
 * Build or the end of the test.
 */
#include "content/ground/ground.h"

#include <gtest/gtest.h>

#include "content/world/landscape.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/ground/weather_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "support/player.h"

namespace {

struct Ground : testing::Test {
    const Landscape& Build(const std::string& place) {
        AddSurfaces(landscape.emplace(BuildLandscape(place)));
        return *landscape;
    }

    /// Drives straight ahead for some metres, and looks at the truck from behind and to the side.
    void DriveAndShoot(const std::string& name, const Pose& start, float metres) {
        Node& truck = Instantiate("Vehicles/Ranchhand", start * Pose{kUp});
        PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, &truck);
        // During the drive the camera stands 8 short of the goal: 6 ahead of the start when metres
        // is 14.
        camera.SetWorldPose(start * Pose{{0, 3, metres - 8}});
        player.Wait(1);
        player.Hold(KeyCode::W);
        EXPECT_TRUE(player.WaitFor([&] { return Distance(truck.Position(), start.position) > metres; }, 30));
        camera.SetPosition(truck.Position() + start.rotation * Vec3(3.4f, 1.7f, -6.4f));
        camera.LookAt(truck.Position() + start.rotation * kBack);
        player.Screenshot("ground_" + name);
    }

    Player player;
    Node& camera = Node::Create("Camera").Add<Camera>().node;
    std::optional<Landscape> landscape;
};

TEST_F(Ground, Mud) {
    const MudPatch bog = Build("jungle").mud.at(0);
    const Trail& trail = landscape->trails.at(0);
    // The run starts 3 before the edge of the mud and ends half a radius past its centre. With a
    // radius of 6 it starts 9 before the centre and covers 12, so it stops 3 beyond.
    DriveAndShoot("mud", trail.PoseAt(trail.DistanceAlong(bog.at) - bog.radius - 3), 1.5f * bog.radius + 3);
}

TEST_F(Ground, Ford) {
    DriveAndShoot("ford", Build("jungle").trails.at(0).PoseAt(76), 14);
}

TEST_F(Ground, SnowRuts) {
    DriveAndShoot("snow_ruts", Build("snow").spawns.at(0), 14);
}

TEST_F(Ground, SandMarks) {
    DriveAndShoot("sand_marks", Build("desert").spawns.at(0), 14);
}

TEST_F(Ground, Storm) {
    const Pose start = Build("jungle").spawns.at(0);
    WeatherController& weather = AddWeather();
    player.Frames(1);
    weather.ChangeWeatherImmediately(true);
    DriveAndShoot("storm", start, 10);
}

}  // namespace
