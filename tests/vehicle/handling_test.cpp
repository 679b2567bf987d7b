#include <gtest/gtest.h>

#include "engine/heightfield/heightfield.h"
#include "engine/scene/template.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "support/player.h"

namespace {

/// The mule, settled in the middle of a level field.
struct Handling : testing::Test {
    Handling() {
        Node::Create("Field").Add<TerrainCollider>().Set(std::make_shared<Heightfield>(513, Vec3(4000, 10, 4000)));
        car = Instantiate("Proving/Mule", Pose{{2000, 1, 2000}}).Get<CustomVP::CarController>();
        player.Wait(4);
    }

    Player player;
    Ref<CustomVP::CarController> car;
};

TEST_F(Handling, RestsOnItsSpringsWithoutJitter) {
    for (const auto& slot : car->wheels) EXPECT_NEAR(slot.wc->Compression, 0.205f, 0.01f);
    EXPECT_FALSE(player.WaitFor([&] { return Length(car->m_Rigidbody->velocity) > 0.005f; }, 2));
}

TEST_F(Handling, AcceleratesThroughTheGearsThenBrakesAndReverses) {
    player.Hold(KeyCode::W);
    EXPECT_TRUE(player.WaitFor([&] { return car->Speed >= 30; }, 2.7f));
    ASSERT_TRUE(player.WaitFor([&] { return car->Speed >= 40; }));
    player.Release(KeyCode::W);
    player.Hold(KeyCode::S);
    const Vec3 from = car->node.Position();
    ASSERT_TRUE(player.WaitFor([&] { return car->Speed < 1; }));
    EXPECT_NEAR(Distance(car->node.Position(), from), 21, 4.2f);
    EXPECT_TRUE(player.WaitFor([&] { return car->Speed < -5; }, 3));

    player.Release(KeyCode::S);
    player.Hold(KeyCode::W);
    EXPECT_FALSE(player.WaitFor([&] { return car->Speed > 80; }, 30));
    EXPECT_GE(car->engine->Gear, 2);
}

}  // namespace
