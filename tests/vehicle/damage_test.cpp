/*
 * Checks what harms a vehicle, what that costs it, and how health, parts and tuning shape its
 * power. The fixture spawns a truck before each test, and the tests then hurt it through physics,
 * by pressing buttons, or by calling its damage methods directly. Registering the vehicle under
 * the career source is what makes a wreck offer a refill or fail the level. The game mode and the
 * time scale are static state, so a test that changes one has to mind what it leaves behind.
 */
#include "engine/scene/time.h"
#include "game/foundation/game_state.h"
#include "game/garage/power_parts.h"
#include "range.h"

namespace {

struct Damage : Range {
    Damage() { Spawn(); }

    /// The health that a truck loses by coasting into a wall at 20 m/s.
    float Crash() {
        Node& wall = Node::Create("Wall");
        wall.SetPosition(Position() + kForward * 5.0f);
        wall.Add<BoxCollider>().Set({10, 10, 2});
        const float before = car->CarHealth;
        // Speed is set directly, so the blow does not depend on the engine. The wall's centre is 5
        // / 20 = 0.25 s away, which leaves most of the two seconds for the rebound.
        car->m_Rigidbody->velocity = kForward * 20.0f;
        player.Wait(2);
        // Removed at once, so that nothing later in the test can run into it.
        wall.DestroyNow();
        return before - car->CarHealth;
    }
};

TEST_F(Damage, ACrashHurtsHalfAsMuchOnlineAndALandingNotAtAll) {
    EXPECT_NEAR(Crash(), 10, 0.2f) << "one full blow, and a scrape as it rebounds";
    Spawn();
    GameState::GameMode = GameMode::Multiplayer;
    EXPECT_NEAR(Crash(), 5, 0.1f);
    Spawn("Proving/Mule", {kUp * 8.0f});
    EXPECT_EQ(car->CarHealth, 100);
    // The mode outlives the fixture. The checks above are EXPECTs, so even a failed one still
    // reaches this reset.
    GameState::GameMode = GameMode::None;
}

TEST_F(Damage, WorkingEveryLockOverheatsItAfterAHundredSeconds) {
    Tap("SetDiffLock3");
    Tap("SetLowGear");
    // 95 s must pass without harm and 105 s must not, which brackets the limit of 100 s.
    Cruise(6, 95);
    EXPECT_EQ(car->CarHealth, 100);
    Cruise(6, 10);
    EXPECT_LT(car->CarHealth, 100);
    EXPECT_EQ(notices.at(0), "Overheating!");
    player.Wait(40);
    // An exact zero: cooling has to stop there and not run below it.
    EXPECT_EQ(car->Heat(), 0);
}

TEST_F(Damage, DeepWaterDrownsItUnlessItHasASnorkelButEndsNoLevel) {
    PlayerVehicle::Register(PlayerVehicle::Source::Career, &car->node);
    car->CheckWaterDamage(1);
    EXPECT_EQ(car->CarHealth, 100);
    for (int check = 0; check < 25; ++check) car->CheckWaterDamage(2);
    EXPECT_EQ(car->CarHealth, 0);
    // A wreck that ended the level would have set the time scale to 0, as the refill test below
    // shows.
    EXPECT_EQ(Time::Scale(), 1);
    Tap("Repair");
    car->HasSnorkel = true;
    car->CheckWaterDamage(9);
    EXPECT_EQ(car->CarHealth, 100);
}

TEST_F(Damage, ACareerLevelOffersOneRefillAndThenFails) {
    std::string story;
    car->refillOffered.Add([&] { story += "offer "; });
    car->wrecked.Add([&] { story += "fail "; });
    const auto blowUp = [&] {
        for (int barrel = 0; barrel < 5; ++barrel) car->barrelDmg();
        player.Wait(1);
    };
    blowUp();
    EXPECT_EQ(story, "") << "free roam has neither";

    PlayerVehicle::Register(PlayerVehicle::Source::Career, &car->node);
    blowUp();
    // The second wreck comes while the offer is still open and must add nothing to the story.
    blowUp();
    EXPECT_EQ(story, "offer ");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(car->engine->Enabled());

    // Repairing does not restart the clock, so the scale is set back by hand before the third
    // wreck, which then fails the level because the one offer is spent.
    car->RepairVehicle();
    Time::SetScale(1);
    player.Wait(1);
    blowUp();
    EXPECT_EQ(story, "offer fail ");
}

TEST_F(Damage, OnItsRoofItCanBeFlippedAndDrivesOn) {
    // Upside down and facing +x, which is why the drive at the end is measured along x.
    Spawn("Proving/Mule", {kUp * 1.5f, Euler(0, 90, 180)});
    ASSERT_TRUE(car->NeedsFlip());
    car->FlipCar();
    EXPECT_NEAR(Position().y, 0.9f, 0.01f);
    player.Wait(2);
    EXPECT_FALSE(car->NeedsFlip());
    player.Press(KeyCode::W, 2);
    EXPECT_GT(Position().x, 8);
}

TEST_F(Damage, PartsTuneAndHealthSetThePower) {
    struct Case {
        CustomVP::CarControllerData data;
        float torque;
        float speed;
        float dyno;
    };
    // With no health left, torque and speed are halved, 166.5 to 83.25 and 80.01 to 40.005, while
    // GetMaxTorque ignores health and stays at 166.5.
    for (const Case& row : std::vector<Case>{
             {{}, 166.5f, 80.01f, 166.5f},
             {{.CarHealth = 0}, 83.25f, 40.005f, 166.5f},
             {{.EngineBlockStage = 4, .WeightStage = 2, .TurboStage = 1, .BlowerStage = 9}, 240.75f, 125.055f, 224.25f},
             {{.FuelRatio = 10, .TimingRatio = -12}, 105, 49, 105}}) {
        // Assigning through the base writes just the tuning record. Fields a row leaves out return
        // to their defaults, so no row inherits from the one before, and the levelled values stay
        // old until OnValidate runs.
        static_cast<CustomVP::CarControllerData&>(*car) = row.data;
        car->OnValidate();
        EXPECT_NEAR(car->LeveledMaxTorque, row.torque, 0.01f);
        EXPECT_NEAR(car->LeveledMaxSpeed, row.speed, 0.01f);
        EXPECT_NEAR(car->GetMaxTorque(), row.dyno, 0.01f);
    }
    car->BaseTorque = 2000;
    car->OnValidate();
    EXPECT_EQ(car->engine->TopGear, 1);
}

TEST_F(Damage, ARecordWithoutFiveGearsKeepsTheVehiclesOwnAndGetsAnIdealTune) {
    // Two gears are too few, so the record's gears and its low ratio of 7 are dropped together,
    // while HeadStage is still taken. The timing of 3.3 comes back as 3.5, a multiple of 0.5.
    car->SetCarControllerData({.HeadStage = 2, .GearRatios = {1, 2}, .LowGearRatio = 7, .PerfectTimingRatio = 3.3f});
    const CustomVP::CarControllerData saved = car->GetCarControllerData();
    EXPECT_EQ(saved.HeadStage, 2);
    EXPECT_EQ(saved.GearRatios, GearsManager::DefaultGears());
    EXPECT_EQ(saved.LowGearRatio, 2);
    EXPECT_EQ(saved.PerfectTimingRatio, 3.5f);
    EXPECT_EQ(std::fmod(saved.PerfectFuelRatio, 0.5f), 0);
}

TEST(PowerParts, ARowForTheKindOfVehicleOrForAny) {
    using enum CustomVP::VehicleType;
    EXPECT_EQ(PowerParts::Parts().size(), 53u);
    EXPECT_EQ(PowerParts::GetPart(Truck, PowerPartType::Diesel, 4)->IncrementPercantage, 20);
    // A kind of vehicle with no matching row gets null, so callers have to check before they read
    // the part.
    EXPECT_EQ(PowerParts::GetPart(Crawler, PowerPartType::Diesel, 4), nullptr);
    EXPECT_EQ(PowerParts::GetPart(Bike, PowerPartType::EngineBlock, 1)->Description,
              "Bored engine block (more cubic inches!).\r\n +5% power!");
}

}  // namespace
