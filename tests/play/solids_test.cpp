// What stops a vehicle is drawn where it stands: no wall of air between a tower's legs, past a trunk or behind a ramp.
// And a route runs clear of the trees, with room beside its line for a bend taken wide, and the water beside it lets
// the starting truck wade out before it has drowned.
#include <gmock/gmock.h>

#include "engine/heightfield/terrain.h"
#include "engine/render/plant_shapes.h"
#include "engine/scene/time.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/career/level/catalogue.h"
#include "game/career/progress.h"
#include "game/ground/surface_manager.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "support/level_driver.h"
#include "support/open_map.h"
#include "support/solid_check.h"

namespace {

std::vector<std::string> Faults(const std::string& where) {
    std::vector<std::string> faults;
    for (const UnseenSolid& solid : UnseenSolids()) faults.push_back(where + ": " + solid.Describe());
    return faults;
}

class EveryLevel : public testing::TestWithParam<int> {};

/// The places, a metre apart along the route's line, where a tree reaches within `room` of it at the height of a cab.
std::vector<std::string> TreesBeside(const Route& route, float room) {
    constexpr float kTree = 4;  // Metres tall, and more.
    const Terrain& ground = *Terrain::Active();
    std::vector<std::string> crowded;
    for (size_t i = 0; i + 1 < route.Waypoints.size(); ++i) {
        const Vec3 from = route.Waypoints[i]->Position();
        const Vec3 to = route.Waypoints[i + 1]->Position();
        const Vec3 across = Normalized(Cross(kUp, to - from)) * room;
        for (float along = 0; along < Distance(XZ(from), XZ(to)); along += 1) {
            const Vec3 foot = ground.OnGround(from + Normalized(Flat(to - from)) * along);
            const auto tree = [](const auto& crossed) { return crossed.first.shape->height > kTree; };
            for (const float height : {0.5f, 1.5f, 2.5f, 3.5f, 4.5f}) {
                const Vec3 middle = foot + kUp * height;
                if (std::ranges::any_of(ShownPlants::Along(middle - across, middle + across), tree)) {
                    crowded.push_back(fmt::format("({:.0f}, {:.0f})", foot.x, foot.z));
                    break;
                }
            }
        }
    }
    return crowded;
}

}  // namespace

TEST_P(EveryLevel, HasNothingSolidThatIsNotDrawn) {
    const int mode = GetParam();
    Player player;
    std::vector<std::string> faults;
    for (int level = 0; level < Career::kLevelsPerMode; ++level) {
        OpenLevel(player, mode, level);
        const std::vector<std::string> found = Faults(fmt::format("{} {}", Career::PlaceOf(mode), level + 1));
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryLevel, testing::Range(0, Career::kModes));

TEST(FreeRoam, HasNothingSolidThatIsNotDrawn) {
    Roamer player("Menu");
    std::vector<std::string> faults;
    for (const std::string map : {"Map1NG", "MapDesertNG"}) {
        player.Enter(map);
        const std::vector<std::string> found = Faults(map);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// The forest's, where firs and broadleaves stand thick by every trail, and the desert's junipers and dead trees.
TEST(FreeRoam, EveryRouteRunsClearOfTheTrees) {
    constexpr float kRoom = 5;  // Metres to each side of the line: 2.5 beyond the edge of the narrowest trail.
    Roamer player("Menu");
    for (const std::string map : {"Map1NG", "MapDesertNG"}) {
        player.Enter(map);
        for (const Route* route : RacingManager::Instance->AllRoutes)
            EXPECT_THAT(TreesBeside(*route, kRoom), testing::IsEmpty()) << map << " " << route->RouteName;
    }
}

TEST(FreeRoam, TheStartingTruckWadesOutOfTheMiddleOfEachPool) {
    constexpr float kLongest = 10;   // Seconds to the shore.
    constexpr float kMostLost = 20;  // Of its health.
    Roamer player("Menu");
    player.Enter("Map1NG");
    const SurfaceManager& water = *SurfaceManager::Instance;
    const CustomVP::CarController& car = *PlayerVehicle::Car();
    int pools = 0;
    for (const Rect& pool : water.WaterMeshesRects) {
        player.ParkAt(AtHeight(pool.Center(), 0), kForward);
        // A winding stream's box has dry land at its middle.
        if (!water.IsCarInWater()) continue;
        ++pools;
        const float health = car.CarHealth;
        player.Hold(KeyCode::W);
        for (int frame = 0; frame < int(kLongest / Time::kFrame) && water.IsCarInWater(); ++frame) player.Frames(1);
        player.Release(KeyCode::W);
        EXPECT_FALSE(water.IsCarInWater()) << pool.Center().x;
        EXPECT_GT(car.CarHealth, health - kMostLost) << pool.Center().x;
    }
    EXPECT_GT(pools, 0);
}
