/*
 * Drives trucks, tracked vehicles and bikes through the simulated physics and checks how they
 * move, mostly by holding keys and waiting for a condition with a time limit. The fixtures build
 * on one another: a plain range, a version that spawns a truck first, and parameterised ones that
 * run the same test for several vehicles. A wait that is expected to be false asserts that
 * something never happens within its time. Keys stay held until released, so tests that go on to
 * another phase let go of them first.
 */
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "game/vehicle/motorcycle_assistant.h"
#include "range.h"
#include "support/autopilot.h"

namespace {

struct Handling : Range {
    Handling() { Spawn(); }

    /// Parks the truck facing `heading` on a slope that rises along z.
    void OnSlope(float degrees, float heading = 0) {
        // At 30 degrees, 10 m along z rises 10 x tan 30, about 5.8 m.
        Shape(200, [=](Vec2 place) { return place.y * std::tan(degrees * kDegToRad); });
        const Quat lean = Euler(-degrees, 0, 0);
        // The truck is set 0.75 m off the surface along the slope's normal. The heading is applied
        // inside the lean, so it turns the truck within the plane of the slope, and its wheels
        // meet the ground at any heading.
        Spawn("Proving/Mule", {lean * kUp * 0.75f, lean * Euler(0, heading, 0)});
    }
};

TEST_F(Handling, RestsOnItsSpringsWithoutJitter) {
    for (const auto& slot : car->wheels) EXPECT_NEAR(slot.wc->Compression, 0.205f, 0.01f);
    // At no moment in the two seconds may it move faster than 5 mm/s. Reading the speed once at
    // the end could miss a jitter.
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
    // S is still held: once the truck has stopped, the same key drives it backwards, and Speed
    // turns negative.
    EXPECT_TRUE(player.WaitFor([&] { return car->Speed < -5; }, 3));

    player.Release(KeyCode::S);
    player.Hold(KeyCode::W);
    EXPECT_FALSE(player.WaitFor([&] { return car->Speed > 80; }, 30));
    // Gears count from 0, so this is third or higher. It shows that the box changed up on the way
    // to top speed.
    EXPECT_GE(car->engine->Gear, 2);
}

TEST_F(Handling, StaysParkedOnASlope) {
    for (const float heading : {0.0f, 90.0f, 180.0f}) {
        OnSlope(20, heading);
        const Vec3 parked = Position();
        player.Wait(10);
        EXPECT_LT(Distance(Position(), parked), 0.15f) << heading;
    }
}

TEST_F(Handling, LowRangeHoldsFirstGearAndAManualBoxGoesThroughNeutralToReverse) {
    Tap("SetLowGear");
    player.Hold(KeyCode::W);
    EXPECT_FALSE(player.WaitFor([&] { return car->engine->Gear > 0; }, 8));
    EXPECT_GT(car->Speed, 10);

    player.Release(KeyCode::W);
    // A fresh truck, so that neither the low range nor the speed carries over to the manual box.
    Spawn();
    car->transmissionType = CustomVP::TransmissionType::Manual;
    // The first shift shows neutral as -1 and the second reverse as -2. A third has nowhere to go
    // and must stay in reverse.
    for (const int shown : {-1, -2, -2}) {
        Tap("ShiftDown");
        EXPECT_EQ(car->engine->ShownGear(), shown);
    }
    // With a manual box in reverse, the forward key is the throttle and drives the truck
    // backwards.
    player.Hold(KeyCode::W);
    ASSERT_TRUE(player.WaitFor([&] { return car->Speed < -10; }, 15));
    player.Release(KeyCode::W);
    player.Wait(0.5f);
    EXPECT_LT(car->AverageRPM(), -5);
    EXPECT_NEAR(car->AverageRPM(), car->wheels[0].wc->wheelCollider->perFrameRotation(), 1);
}

TEST_F(Handling, TurnsRightOnItsRadius) {
    player.Hold(KeyCode::D);
    Cruise(10, 8);
    // Metres per second over radians per second gives metres. The yaw rate is positive for a right
    // turn, so a left turn would give a negative radius and fail too.
    const float radius = Length(car->m_Rigidbody->velocity) / car->m_Rigidbody->angularVelocity.y;
    EXPECT_NEAR(radius, 6, 1.2f);
}

TEST_F(Handling, OnlyFourWheelDriveClimbsThirtyDegrees) {
    for (const auto& [drive, climbs] : {std::pair("SetDrive2", true), std::pair("SetDrive0", false)}) {
        // Rebuilt for each drive, since the first run leaves the truck up the slope. A rise of 3 m
        // means about 6 m driven at 30 degrees.
        OnSlope(30);
        Tap(drive);
        const float from = Position().y;
        player.Press(KeyCode::W, 6);
        EXPECT_EQ(Position().y - from > 3, climbs) << drive;
    }
}

TEST_F(Handling, DrivesOnAfterAPause) {
    player.Press(KeyCode::W, 1);
    // The pedal is held for a second in which no game time passes. The engine and wheels must come
    // out of it able to pick up speed again.
    Time::SetScale(0);
    player.Press(KeyCode::W, 1);
    Time::SetScale(1);
    player.Press(KeyCode::W, 2);
    EXPECT_GT(car->Speed, 25);
    EXPECT_GT(car->engine->RPM, 3000);
}

TEST_F(Handling, GripComesFromTheGroundTheTyresAndTheGripPart) {
    car->GripStage = 2;
    car->RearInstalledTiresID = 3;
    // The surface gives 1 for the front tyres and 0.5 for tyre 3 at the rear, and the grip part
    // multiplies both by 1.1, hence 1.1 and 0.55.
    car->UpdateFriction([](int, int tyre) { return tyre == 3 ? 0.5f : 1; });
    EXPECT_FLOAT_EQ(car->wheels[1].wc->wheelCollider->currentSurfaceFrictionCoef, 1.1f);
    EXPECT_FLOAT_EQ(car->wheels[2].wc->wheelCollider->currentSurfaceFrictionCoef, 0.55f);
    car->SetZeroFriction();
    player.Press(KeyCode::W, 1);
    EXPECT_LT(car->Speed, 0.1f);
}

TEST_F(Range, ABikesSecondWheelIsItsRearForTyreGripAndDuties) {
    Spawn("Proving/Bike");
    car->RearInstalledTiresID = 3;
    car->UpdateFriction([](int, int tyre) { return tyre == 3 ? 0.5f : 1; });
    const CustomVP::_Wheel& front = car->wheels.at(0);
    // Slot 1 is a front wheel on the truck in the test above but the rear wheel here, so code that
    // tells front from rear by slot number has to allow for two wheels.
    const CustomVP::_Wheel& rear = car->wheels.at(1);
    EXPECT_FLOAT_EQ(front.wc->wheelCollider->currentSurfaceFrictionCoef, 1);
    EXPECT_FLOAT_EQ(rear.wc->wheelCollider->currentSurfaceFrictionCoef, 0.5f);
    EXPECT_TRUE(front.steer && !front.handbrake && !front.power);
    EXPECT_TRUE(!rear.steer && rear.handbrake && rear.power && !rear.inverseSteer);
}

TEST_F(Range, AnEngineWithoutItsCarReadsTheSameSpeedFromHowItMoves) {
    Node& copy = Node::Create("Copy");
    const EngineController& engine = copy.Add<EngineController>();
    constexpr float kMetresASecond = 10;
    for (int frame = 0; frame < 120; ++frame) {
        // 10 m/s in steps of one frame. The engine has no car to ask, so its speed can only come
        // from the change in position.
        copy.Move(kForward * (kMetresASecond * Time::kFrame));
        player.Frames(1);
    }
    EXPECT_NEAR(engine.Speed, kMetresASecond * CustomVP::kMphPerMetrePerSecond, 0.05f);
}

TEST_F(Range, TheEngineFollowsTheDrivenWheelsPastASlotWithoutOne) {
    Spawn();
    car->SetDrive(1);
    // Takes the wheel component out of slot 0 and keeps it, so that it can be put back below.
    const Ref<CustomVP::WheelComponent> missing = std::exchange(car->wheels[0].wc, {});
    for (size_t slot = 1; slot < 4; ++slot) car->wheels[slot].wc->rpm = slot == 1 ? 100 : 0;
    // Runs the engine alone. Whole frames would let the physics overwrite the wheel speeds set by
    // hand, and the 300 passes give RPM time to settle.
    for (int frame = 0; frame < 300; ++frame) car->engine->OnFrame();
    const float tread = 100 * car->wheels[1].wc->wheelRadius;
    EXPECT_NEAR(car->engine->RPM, EngineController::minRpm + 2 * tread * car->engine->OverallRatio(), 1);
    // Put back so that the car is complete again when the fixture is taken down.
    car->wheels[0].wc = missing;
}

TEST_F(Handling, InTheAirThePedalsPitchItAndStuntsAreCalledOut) {
    const auto throwUp = [&](Vec3 spin, float seconds) {
        Spawn();
        car->m_Rigidbody->velocity = kUp * 25.0f;
        // At 2 radians a second for 3.5 s the truck turns 7 radians, just over one full turn of
        // 6.28, so one flip is called out.
        car->m_Rigidbody->angularVelocity = spin;
        player.Wait(seconds);
        // Hands over the notices and empties the list, so each throw is judged on its own.
        return std::exchange(notices, {});
    };
    using Notices = std::vector<std::string>;
    EXPECT_EQ(throwUp(kLeft * 2.0f, 3.5f), Notices{"Backflip!"});
    EXPECT_EQ(throwUp(kRight * 2.0f, 3.5f), Notices{"Frontflip!"});
    // Besides checking that no spin means no notice, this throw leaves the truck in the air for
    // the checks that follow. They must not run long enough for it to land.
    EXPECT_EQ(throwUp({}, 0.5f), Notices{});
    player.Press(KeyCode::W, 1.5f);
    EXPECT_GT(car->LongTilt, 0.4f);
    player.Press(KeyCode::D, 1);
    EXPECT_GT(car->node.Forward().x, 0.1f);

    car->AirControlForce = 0;
    // With air control off, 6 radians a second for 1.3 s gives 7.8 radians about the upright axis,
    // more than a full turn.
    car->m_Rigidbody->angularVelocity = kUp * 6.0f;
    player.Wait(1.3f);
    EXPECT_EQ(notices, Notices{"Roll over!"});
}

// The classes derived from this one add nothing. They exist because a list of vehicles is bound to
// a fixture's name, so each group of tests gets its own list.
class Vehicle : public Range, public testing::WithParamInterface<const char*> {};
class Tracked : public Vehicle {};
INSTANTIATE_TEST_SUITE_P(, Tracked, testing::Values("Proving/Tracked", "Vehicles/Badger"));

TEST_P(Tracked, PivotsInPlaceAndDrives) {
    Spawn(GetParam());
    const Vec3 start = Position();
    player.Hold(KeyCode::D);
    // Facing +x first and then -z proves that it turns to the right through 180 degrees, not
    // merely that it ends up facing back.
    ASSERT_TRUE(player.WaitFor([&] { return car->node.Forward().x > 0.99f; }, 5));
    ASSERT_TRUE(player.WaitFor([&] { return car->node.Forward().z < -0.99f; }, 5));
    EXPECT_LT(Distance(Position(), start), 1.5f);
    player.Release(KeyCode::D);
    player.Press(KeyCode::W, 5);
    EXPECT_GT(car->Speed, 10);
    EXPECT_GT(car->engine->RPM, 2000);
    player.Hold(KeyCode::S);
    EXPECT_TRUE(player.WaitFor([&] { return car->Speed < -5; }));
}

TEST_F(Range, TheBadgerHoldsABendAtAnySpeed) {
    for (const float speed : {12.0f, 22.0f, 30.0f, 37.0f, 44.0f}) {
        Spawn("Vehicles/Badger");
        player.Hold(KeyCode::W);
        ASSERT_TRUE(player.WaitFor([&] { return car->Speed > speed; }, 20));
        player.Hold(KeyCode::D);
        // More than 20 degrees between the direction of travel and the nose counts as a spin. The
        // yaw rate below catches the opposite failure, ploughing straight on.
        const auto spinning = [&] { return Angle(car->m_Rigidbody->velocity, car->node.Forward()) > 20; };
        EXPECT_FALSE(player.WaitFor(spinning, 6)) << speed;
        EXPECT_GT(car->m_Rigidbody->angularVelocity.y * kRadToDeg, 25) << speed;
        player.Release(KeyCode::W);
        player.Release(KeyCode::D);
    }
}

class Bike : public Vehicle {};
INSTANTIATE_TEST_SUITE_P(, Bike, testing::Values("Proving/Bike", "Vehicles/Jackrabbit", "Vehicles/Ermine"));

TEST_P(Bike, StaysUprightWhicheverWayItGoesAndLeansIntoBends) {
    Shape(800, [](Vec2 place) { return 0.5f * Noise(place / 9.0f); });
    for (const float heading : {0.0f, 90.0f}) {
        // The 3 degrees of roll start the bike off balance, so it has to right itself. The second
        // pass leaves it heading along +x, which is why the right turn at the end swings its nose
        // towards -z.
        Spawn(GetParam(), {kUp * 1.3f, Euler(0, heading, 3)});
        float worst = 0;
        Cruise(22, 30, [&] { worst = std::max(worst, std::abs(car->LatTilt)); });
        // LatTilt is treated as a sine, so the limit of 15 degrees stands for a tilt of about
        // 0.26.
        EXPECT_LT(std::asin(worst) * kRadToDeg, 15) << heading;
        EXPECT_GT(Dot(Position(), Euler(0, heading, 0) * kForward), 200);
    }
    player.Hold(KeyCode::D);
    Cruise(22, 0.8f);
    EXPECT_LT(car->node.Require<MotorcycleAssistant>().lean, -15);
    EXPECT_LT(car->node.Forward().z, -0.5f);
}

class AnyKind : public Vehicle {};
INSTANTIATE_TEST_SUITE_P(, AnyKind,
                         testing::Values("Proving/Mule", "Proving/Tracked", "Proving/Bike", "Vehicles/Goat",
                                         "Vehicles/Kestrel", "Vehicles/Pika", "Vehicles/Jackrabbit",
                                         "Vehicles/Badger"));

TEST_P(AnyKind, SurvivesTenMinutesOfRandomInputOnRoughGround) {
    constexpr float kBowl = 150;
    // Beyond 150 m the ground climbs 2 m for each metre outwards, a wall that keeps the vehicle
    // away from the edge.
    Shape(400,
          [](Vec2 place) { return 7 * FractalNoise(place / 35.0f, 4) + 2 * std::max(Length(place) - kBowl, 0.0f); });
    Spawn(GetParam(), {ground->OnGround({}) + kUp * 2.0f});
    constexpr std::array kButtons{"SetDrive0",  "SetDrive2",   "SetDiffLock0", "SetDiffLock3",
                                  "SetLowGear", "SetHighGear", "Ebrake",       "Repair"};
    // A fixed seed gives the same inputs on every run, so a failure can be repeated.
    Random random(7);
    float driven = 0;
    for (int second = 0; second < 600; ++second) {
        Input::SetVirtualAxis("Horizontal", random.Float(-1, 1));
        // The draw spans -1 to 3 and is capped at 1, so half the seconds are at full throttle and
        // a quarter in reverse or braking.
        Input::SetVirtualAxis("Vertical", std::min(random.Float(-1, 3), 1.0f));
        Tap(random.Pick(kButtons));
        const Vec3 before = Position();
        const auto broken = [&] {
            // The finite checks come first, so the ground is looked up only for a position that is
            // a real place. Sinking more than 0.3 m below the surface counts as broken too.
            return !IsFinite(Position()) || !IsFinite(car->node.Rotation()) || !std::isfinite(car->engine->RPM) ||
                   Position().y < ground->OnGround(Position()).y - 0.3f;
        };
        ASSERT_FALSE(player.WaitFor(broken, 56 / 60.0f)) << "after " << second << " s";
        driven += Distance(Position(), before);
        // Lying on its side or roof and nearly still, it could not go on by itself, and the
        // remaining seconds would test nothing.
        if (car->node.Up().y < 0.3f && std::abs(car->Speed) < 2) car->FlipCar();
    }
    EXPECT_GT(driven, 1000);
}

TEST_P(AnyKind, TheAutopilotTakesItRoundBendsAndPastARock) {
    Shape(300, [](Vec2 place) { return 2 * Noise(place / 30.0f); });
    Spawn(GetParam(), {ground->OnGround({}) + kUp * 1.2f});
    Node& rock = Node::Create("Rock");
    // Right on the straight between the first two route points, so the autopilot cannot miss it by
    // keeping to the route.
    rock.SetPosition(ground->OnGround({30, 0, 60}));
    rock.Add<BoxCollider>().Set({2, 6, 3});

    const std::vector<Vec3> route{{0, 0, 60}, {60, 0, 60}, {60, 0, 30}, {52, 0, 45}, {20, 0, 0}, {20, 0, -20}};
    Autopilot autopilot(player, route);
    float fastest = 0;
    float atFirstBend = 0;
    const auto arrived = [&] {
        fastest = std::max(fastest, car->Speed);
        // Overwritten until the first point is passed, so it keeps the speed at which the vehicle
        // reached that bend.
        if (autopilot.PointsPassed() == 0) atFirstBend = car->Speed;
        return autopilot.Arrived();
    };
    ASSERT_TRUE(autopilot.DriveUntil(arrived, 120)) << autopilot.PointsPassed() << " points passed";
    // The rock must really have stopped it at least once; otherwise arriving would not show that
    // it can free itself.
    EXPECT_GE(autopilot.TimesStuck(), 1);
    EXPECT_LT(atFirstBend, 0.7f * fastest);
    EXPECT_LT(Distance(Flat(Position()), route.back()), 3);
}

}  // namespace
