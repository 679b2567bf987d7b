/*
 * Drives a vehicle at one obstacle on a level field and checks whether it falls or holds. Each row
 * of the table names the obstacle, how it is placed, the vehicle and the expected outcome. An
 * obstacle that stops the vehicle ends the test early; the later checks concern one that was
 * knocked over.
 */
#include "content/world/scenery.h"
#include "engine/physics/toppling.h"
#include "range.h"

namespace {

struct Obstacle {
    const char* model;
    bool planted;  ///< Grown on the ground as a plant is, rather than set down as a thing.
    bool stops;
    // Read only for things set down; a planted row ignores it.
    float scale = 1;
    const char* vehicle = "Vehicles/Ranchhand";
};

struct Obstacles : Range, testing::WithParamInterface<Obstacle> {};

TEST_P(Obstacles, AVehicleAtFifteenMilesAnHourKnocksSmallThingsOverAndIsStoppedByBigOnes) {
    constexpr float kAhead = 30;  // Metres.
    const Obstacle& obstacle = GetParam();
    Spawn(obstacle.vehicle);
    const Vec3 place = Position() * Vec3(1, 0, 1) + kForward * kAhead;
    if (obstacle.planted) {
        Heightfield& data = *ground->data;
        data.SetTreePrototypes({BulkModel(obstacle.model)});
        // A tree's place is a fraction of the field, measured from its corner. With the corner at
        // (-2000, -64, -2000) and a size of 4000 by 128 by 4000, the point (0, 0, 30) becomes
        // (0.5, 0.5, 0.5075).
        data.AddTree({.position = (place - ground->node.Position()) / data.Size()});
    } else {
        Instantiate(obstacle.model, Pose{place}).SetLocalScale(Vec3(obstacle.scale));
    }
    Cruise(15, 9);
    if (obstacle.stops) {
        EXPECT_LT(Position().z, place.z) << "went through it";
        EXPECT_LT(std::abs(car->Speed), 3);
        return;
    }
    EXPECT_GT(Position().z, place.z + 15) << "held up";
    EXPECT_GT(car->Speed, 12);
    EXPECT_GT(car->CarHealth, 98);
    const std::vector<Toppling*> things = Toppling::All();
    ASSERT_EQ(things.size(), 1) << "a copy falls in place of a plant";
    EXPECT_TRUE(things[0]->Fallen());
    // Above 0.9 means its top points within about 26 degrees of straight ahead.
    EXPECT_GT(Dot(things[0]->node.Rotation() * kUp, kForward), 0.9f) << "it lies the way it was pushed";
    if (obstacle.planted) EXPECT_TRUE(ground->data->Trees().empty());
}

INSTANTIATE_TEST_SUITE_P(
    , Obstacles,
    testing::Values(Obstacle{"Trail/Post", true, false}, Obstacle{"Trail/Flag", true, false},
                    Obstacle{"Trail/SnowPole", true, false}, Obstacle{"Plants/Cactus", true, false},
                    Obstacle{"Trail/Signpost", false, false}, Obstacle{"Level/Chevrons", false, false},
                    Obstacle{"Level/CautionSign", false, false}, Obstacle{"Landmarks/Tent", false, false},
                    Obstacle{"Landmarks/Tent", false, false, 1, "Vehicles/Burro"},
                    Obstacle{"Plants/Broadleaf", true, true}, Obstacle{"Rocks/Granite/Boulder", false, true, 1.6f}),
    [](const auto& info) {
        // Test names must be unique and free of slashes. The tent appears twice, so the vehicle
        // has to be part of the name.
        std::string name = std::string(info.param.model) + info.param.vehicle;
        std::erase_if(name, [](char c) { return !std::isalnum(c); });
        return name;
    });

}  // namespace
