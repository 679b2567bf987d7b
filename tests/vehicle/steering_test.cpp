// Steering on keys, which are all or nothing, the handbrake and the automatic gearbox.
#include "engine/physics/rigidbody.h"
#include "range.h"

namespace {

struct KeySteering : Range {
    KeySteering() { Spawn("Vehicles/Ranchhand"); }

    // Degrees from world forward, positive to the right, with the car's pitch left out.
    float Heading() const { return SignedAngle(kForward, Flat(car->node.Forward()), kUp); }
};

// Heading is compared before the press and two seconds after the release, so the turn made while
// the wheels come back counts too. At 25 mph, doubling the hold from 0.5 to 1 second moves the
// window from 13-22 to 29-45 degrees.
TEST_F(KeySteering, ATapTurnsItALittleAtAnySpeedAndAHeldKeyAsFarAsAPlayerExpects) {
    struct Press {
        float speed;  // mph
        float seconds;
        float least, most;  // Degrees of heading, once it has run straight again.
    };
    for (const Press press : {Press{5, 0.3f, 3, 14},
                              {12, 0.3f, 5, 12},
                              {16, 0.6f, 15, 26},
                              {20, 0.3f, 3, 14},
                              {35, 0.5f, 9, 14},
                              {45, 0.5f, 3, 14},
                              {25, 0.5f, 13, 22},
                              {25, 1, 29, 45}}) {
        // A new car for each row starts straight, with nothing left over from the last turn.
        Spawn("Vehicles/Ranchhand");
        Cruise(press.speed, 6);
        const float before = Heading();
        player.Hold(KeyCode::D);
        Cruise(press.speed, press.seconds);
        player.Release(KeyCode::D);
        Cruise(press.speed, 2);
        EXPECT_THAT(Heading() - before, testing::AllOf(testing::Gt(press.least), testing::Lt(press.most)))
            << press.seconds << " s at " << press.speed << " mph";
    }
}

TEST_F(KeySteering, HeldAtSpeedItBendsWithoutSpinningAndLetGoItComesBackToTheMiddle) {
    Cruise(35, 6);
    player.Hold(KeyCode::D);
    Cruise(35, 2);
    const float turning = car->m_Rigidbody->angularVelocity.y * kRadToDeg;
    EXPECT_THAT(turning, testing::AllOf(testing::Gt(10), testing::Lt(45)));
    EXPECT_GT(car->Speed, 28);
    player.Release(KeyCode::D);
    Cruise(35, 0.35f);
    // Exactly zero, so the easing has to land on the middle and not merely come near it.
    EXPECT_EQ(car->Steering, 0);
}

}  // namespace

namespace {

TEST_F(Range, TheAutomaticShiftsOnceUpAHillAndDoesNotHuntBetweenGears) {
    constexpr float kSlope = 12;
    // The field is narrowed because Shape holds only 64 metres either way. At its edge, 200 metres
    // out, a 12-degree slope is 42.5 metres high; on the usual field it would reach 425.
    Shape(400, [](Vec2 place) { return place.y * std::tan(kSlope * kDegToRad); });
    const Quat lean = Euler(-kSlope, 0, 0);
    Spawn("Vehicles/Ranchhand", {lean * kUp * 0.9f, lean});
    car->UpdateFriction([](int, int) { return 0.6f; });
    player.Hold(KeyCode::W);
    // Changes in either direction count, so going up, down and up again would make three.
    int shifts = 0;
    for (int gear = car->engine->Gear, frame = 0; frame < 6 * 60; ++frame) {
        player.Frames(1);
        shifts += std::exchange(gear, car->engine->Gear) != gear ? 1 : 0;
    }
    EXPECT_EQ(shifts, 1);
    EXPECT_EQ(car->engine->Gear, 1);
    EXPECT_GT(car->Speed, 25);
}

}  // namespace

namespace {

TEST_F(Range, TheHandbrakeSlowsItFromSixteenMilesAnHourWithTheThrottleHeldOrNot) {
    for (const float throttle : {0.0f, 1.0f}) {
        Spawn("Vehicles/Ranchhand");
        Cruise(16, 6);
        // Set after Cruise, which ends by putting this axis back to zero.
        Input::SetVirtualAxis("Vertical", throttle);
        Input::SetVirtualButton("Ebrake", true);
        player.Wait(1);
        EXPECT_LT(car->Speed, 11) << throttle;
        // Spawn does not let go of virtual inputs, so they are released here for the next row.
        Input::SetVirtualButton("Ebrake", false);
        Input::SetVirtualAxis("Vertical", 0);
    }
}

}  // namespace

namespace {

TEST_F(Range, HeldBackTheBrakeStopsTheTruckAndReversesAtAWalkOnlyOnASecondPullOrAfterAPauseAtTheStand) {
    Spawn("Vehicles/Ranchhand");
    // Leaves S held when it returns, so what follows goes on with the same pull. Each caller must
    // release it before cruising again.
    const auto stopFrom = [&](float speed) {
        Cruise(speed, 8);
        player.Hold(KeyCode::S);
        ASSERT_TRUE(player.WaitFor([&] { return car->Speed < 1; }, 6)) << speed;
    };
    stopFrom(43);
    // WaitFor gives false only when the time runs out, so the truck is watched for the whole 0.3
    // seconds. That is shorter than the pause after which a held pull turns into reverse.
    EXPECT_FALSE(player.WaitFor([&] { return car->Speed < -1; }, 0.3f)) << "it ran straight on into reverse";
    EXPECT_TRUE(player.WaitFor([&] { return car->Speed < -3; }, 2)) << "held at the stand, it never reversed";
    EXPECT_FALSE(player.WaitFor([&] { return car->Speed < -13; }, 3)) << "it reversed at a run";
    player.Release(KeyCode::S);

    Spawn("Vehicles/Ranchhand");
    stopFrom(20);
    player.Release(KeyCode::S);
    // Letting go for a moment ends the stop, so the next pull reverses without the pause.
    player.Wait(0.1f);
    player.Hold(KeyCode::S);
    EXPECT_TRUE(player.WaitFor([&] { return car->Speed < -3; }, 1.5f)) << "pulled again, it did not reverse at once";
    player.Release(KeyCode::S);
}

}  // namespace
