// Wherever the game sets a vehicle down to begin, it stands clear, on its wheels, with open way ahead: nothing solid
// in its footprint or in the lane it is about to drive.
#include <gmock/gmock.h>

#include "engine/heightfield/terrain.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/activities/route.h"
#include "game/career/level/catalogue.h"
#include "game/career/progress.h"
#include "game/garage/vehicle_loader.h"
#include "game/vehicle/player_vehicle.h"
#include "support/level_driver.h"
#include "support/open_map.h"
#include "support/solid_check.h"

namespace {

constexpr float kBehind = 3;                // Metres behind the middle that the truck and its camera's near reach take.
constexpr float kAhead = 12;                // Metres of open way in front of the middle.
constexpr float kWayIn = 15;                // Metres of the trail before a ring that a driver must stop in.
constexpr float kNearRing = 80;             // Metres: a ring this near a spawn point is driven to straight.
constexpr float kHalfWidth = 1.4f;          // Of the lane: a truck's half width and a little.
constexpr float kSteepest = 20;             // Degrees of ground under it.
constexpr std::array kHeights{0.7f, 1.7f};  // Above the ground: bumpers and wheels, and the cab and foliage.

/// The solids that stand in a truck's lane over the ground from `from` to `to`, by name and metres from `from`.
std::map<std::string, float> InTheWay(Vec3 from, Vec3 to) {
    const Terrain& ground = *Terrain::Active();
    const Node* vehicle = PlayerVehicle::Root();
    const float length = Length(Flat(to - from));
    std::map<std::string, float> met;
    for (float along = 0; along <= length; along += 1) {
        const Vec3 foot = ground.OnGround(Lerp(from, to, along / std::max(length, 1.0f)));
        for (const float height : kHeights) {
            for (const Ref<Collider>& collider : Physics::OverlapSphere(foot + kUp * height, kHalfWidth)) {
                if (StopsVehicle(*collider, vehicle)) met.emplace(PathOf(collider->node), along);
            }
        }
    }
    return met;
}

/// What is wrong with setting a vehicle down at `start`, or nothing; from `behind` metres back, the lane must be clear.
std::vector<std::string> Faults(const std::string& where, const Pose& start, float behind = kBehind) {
    const Terrain& ground = *Terrain::Active();
    const Vec3 forward = Normalized(Flat(start.rotation * kForward));
    const Vec3 middle = ground.OnGround(start.position);
    std::vector<std::string> faults;
    const auto say = [&](const std::string& what) {
        faults.push_back(fmt::format("{} at ({:.0f}, {:.0f}) facing {:.0f}°: {}", where, middle.x, middle.z,
                                     glm::degrees(std::atan2(forward.x, forward.z)), what));
    };
    const float tilt = glm::degrees(std::acos(std::clamp(Dot(ground.SampleNormal(middle), kUp), -1.0f, 1.0f)));
    if (tilt > kSteepest) say(fmt::format("the ground leans {:.0f}°", tilt));
    for (const auto& [name, along] : InTheWay(middle - forward * behind, middle + forward * kAhead))
        say(fmt::format("{} stands {:.0f} m along", name, along - behind));
    return faults;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

/// Every place that free roam sets a vehicle down on the open map: its spawn points (at the first drive, out of the
/// garage, after a race and on Home outside a run), the start of each route, and the grid of each trail race. A
/// route's ring near the spawn points is driven to straight, after its guide beam, and must be reached.
std::vector<std::string> FreeRoamFaults(const std::string& map) {
    Physics::SyncColliders();
    std::vector<std::string> faults;
    const std::vector<Pose>& spawns = VehicleLoader::Instance->SpawnPoints;
    for (size_t i = 0; i < spawns.size(); ++i)
        Append(faults, Faults(fmt::format("{} spawn {}", map, i + 1), spawns[i]));
    for (const Route* route : Scene::FindAll<Route>(Hidden::Include)) {
        const std::string name =
            fmt::format("{} {}", map, route->MultiplayerTrail ? route->MultiplayerName : route->RouteName);
        if (route->MultiplayerTrail) {
            for (const Node* grid : {route->Player1StartPos.Get(), route->Player2StartPos.Get()})
                if (grid) Append(faults, Faults(name + " grid", grid->WorldPose()));
            continue;
        }
        if (route->Waypoints.size() < 2) continue;
        const Vec3 start = route->Waypoint(0).Position();
        // A driver comes to its ring along the trail, and has to stop in it.
        const Pose ring{start, LookRotation(Flat(route->Waypoint(1).Position() - start))};
        Append(faults, Faults(name + " start", ring, kWayIn));
        for (size_t i = 0; i < spawns.size(); ++i) {
            if (Distance(XZ(spawns[i].position), XZ(start)) > kNearRing) continue;
            for (const auto& [solid, along] : InTheWay(spawns[i].position, start))
                faults.push_back(
                    fmt::format("{} start: {} stands {:.0f} m along the way from spawn {}", name, solid, along, i + 1));
        }
    }
    return faults;
}

class EveryMode : public testing::TestWithParam<int> {};

}  // namespace

TEST(FreeRoam, SetsTheVehicleDownInTheOpen) {
    Roamer player("Menu");
    std::vector<std::string> faults;
    for (const std::string map : {"Map1NG", "MapDesertNG"}) {
        player.Enter(map);
        Append(faults, FreeRoamFaults(map));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_P(EveryMode, StartsEachLevelInTheOpen) {
    const int mode = GetParam();
    Player player;
    std::vector<std::string> faults;
    for (int level = 0; level < Career::kLevelsPerMode; ++level) {
        OpenLevel(player, mode, level);
        Physics::SyncColliders();
        Append(faults,
               Faults(fmt::format("{} {}", Career::PlaceOf(mode), level + 1), PlayerVehicle::Root()->WorldPose()));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, testing::Range(0, Career::kModes));
