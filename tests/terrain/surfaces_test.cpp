/*
 * Drives a truck over a patchwork of painted ground and checks what mud, sand, snow, water, fuel
 * and weather do to it, and what they leave behind. Most tests paint or add a surface first, then
 * place and drive a truck through the fixture, and read the surface manager, the truck's body or
 * the scene afterwards. Time passes only through the player, and its scale is lowered where
 * something has to stand still. The remaining tests cover tyre marks, the particles file and the
 * text form of mud stamps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ground/ground.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "engine/render/water.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/yaml.h"
#include "engine/ui/graphics.h"
#include "game/garage/body_parts_switcher.h"
#include "game/ground/volumetric_tire_track_renderer.h"
#include "game/ground/weather_controller.h"
#include "game/terrain/tire_marks_renderer.h"
#include "support/patchwork.h"
#include "support/player.h"

namespace {

struct Surfaces : testing::Test {
    // Adds a new truck on each call, lets it settle for a second and holds W for the given time.
    // `car` then refers to the newest truck, so readings of an earlier one must be taken before
    // the next call.
    float SpeedAfter(Vec2 start, float seconds) {
        car = field.AddMule(start);
        player.Wait(1);
        player.Press(KeyCode::W, seconds);
        return car->Speed;
    }
    float& Dirtiness() { return car->node.Require<BodyPartsSwitcher>().Dirtiness; }

    // Members are built in this order: `manager` is bound from `field`, so it has to stay below
    // it.
    Player player;
    Patchwork field;
    SurfaceManager& manager = *field.manager;
    Ref<CustomVP::CarController> car;
};

TEST_F(Surfaces, MudSlowsSinksAndDirtiesATruckAndKeepsItsRuts) {
    field.Paint("Mud", {{80, 40}, {120, 96}});
    manager.CreateMudTerrains();
    // This start lies beside the mud, which begins at x = 80. The second run starts inside it, for
    // the same time at the throttle.
    const float onRock = SpeedAfter({20, 50}, 4);
    EXPECT_LT(SpeedAfter({100, 50}, 4), onRock * 0.6f);
    EXPECT_GT(Dirtiness(), 0.15f);

    const float maxDepth = manager.MudTerrains().at(0)->DeformableMaterialMaxDepth;
    // The ground under the truck must lie deeper than the mud can be deformed, but by no more than
    // 0.7.
    const float sunk = Patchwork::kLevel - field.terrain->SampleHeight(car->node.Position());
    EXPECT_GT(sunk, maxDepth);
    EXPECT_LE(sunk, maxDepth + 0.7f);

    player.Hold(KeyCode::W);
    // Waits until the truck is well past the mud's end at z = 96, so the checks below see the ruts
    // after it has left, and the drag it must have shaken off.
    ASSERT_TRUE(player.WaitFor([&] { return car->node.Position().z > 110; }, 30)) << "stuck";
    const auto& heights = manager.MudTerrains().at(0)->terrain->data->Heights().Values();
    // Heights are stored as fractions of 100 metres. The deepest rut has to reach the full depth
    // and not go beyond it.
    EXPECT_NEAR(Patchwork::kLevel - std::ranges::min(heights) * 100, maxDepth, 1e-3f);
    EXPECT_EQ(car->m_Rigidbody->drag, 0);
}

TEST_F(Surfaces, PatchesBecomeSquaresAndRemovingThemRestoresTheGround) {
    // Together with the next patch this spans (8, 8) to (40, 24), 32 by 16, which becomes one
    // square with a side of 32. The third patch lies apart, against the terrain's edge, and makes
    // the second mud terrain.
    field.Paint("Mud", {{8, 8}, {32, 16}});
    field.Paint("Mud", {{32, 16}, {40, 24}});  // Touches the first at a corner.
    field.Paint("Mud", {{248, 200}, {256, 256}});
    const std::vector<MudStamp> stamps{
        {.stampPosition = {20, 0, 12}, .stampSize = 4, .mudDepth = 30, .mudViscosity = 3}};
    for (int round = 0; round < 3; ++round) {
        manager.CreateMudTerrains(stamps);
        // Creating twice without removing must still leave two terrains. The three rounds show
        // that lowered ground does not add up.
        manager.CreateMudTerrains(stamps);
        ASSERT_EQ(manager.MudTerrains().size(), 2);
        EXPECT_EQ(manager.MudTerrains()[0]->terRect.Size(), Vec2(32));
        EXPECT_EQ(manager.MudTerrains()[0]->drag, 3);
        manager.RemoveMudTerrains();
    }
    const auto [lowest, highest] = std::ranges::minmax(field.terrain->data->Heights().Values());
    // Lowest and highest both have to be back at the level, so neither a pit nor a raised rim may
    // stay.
    EXPECT_NEAR(lowest * 100, Patchwork::kLevel, 1e-3f);
    EXPECT_NEAR(highest * 100, Patchwork::kLevel, 1e-3f);
}

TEST_F(Surfaces, AStampsViscosityStaysInItsOwnMud) {
    field.Paint("Mud", {{96, 40}, {104, 56}});
    field.Paint("Sand", {{80, 70}, {120, 250}});
    manager.CreateMudTerrains(
        {{.stampPosition = {100, 0, 48}, .stampSize = 8, .mudDepth = 0.1f, .mudViscosity = 1.5f}});
    // A short press is enough, as the truck is placed right on the stamp's centre.
    SpeedAfter({100, 48}, 0.1f);
    EXPECT_EQ(car->m_Rigidbody->drag, 1.5f);
    player.Hold(KeyCode::W);
    // The sand starts at z = 70, so beyond 90 the truck has left the stamp's mud. It must also be
    // on the ground, and gets two more frames before its drag is read.
    ASSERT_TRUE(player.WaitFor([&] { return car->node.Position().z > 90 && car->Grounded; }, 20));
    player.Frames(2);
    EXPECT_EQ(car->m_Rigidbody->drag, manager.SurfaceMaterialUnderCar->AddedDrag);
    // The second argument picks the entry in the material's list of tyre frictions. Index 8 must
    // give a plain factor of 1.
    EXPECT_EQ(manager.GetTireFriction(0, 4), manager.SurfaceMaterialUnderCar->TiresFriction[4]);
    EXPECT_EQ(manager.GetTireFriction(0, 8), 1);
}

TEST_F(Surfaces, MarksGrowOnSandAndRutsOnSnowButNothingInTheAir) {
    field.Paint("Sand", {{0, 0}, {50, 250}});
    field.Paint("Snow", {{80, 0}, {120, 250}});
    SpeedAfter({25, 10}, 3);
    const auto& marks = Scene::Find("SandMark")->Require<TireMarksRenderer>();
    EXPECT_GT(marks.SegmentCount(), 100);
    // Sand takes flat marks only, so the renderer of deep ruts must have no mesh yet.
    EXPECT_FALSE(Scene::FindFirst<VolumetricTireTrackRenderer>()->ShapeFor({}).mesh);
    car->node.Move(kUp * 30.0f);
    // A few frames let the marks notice the lift before the count is taken. From 30 metres up a
    // fall lasts over two seconds, so the truck is still in the air during the wait below.
    player.Frames(3);
    const int onTakeOff = marks.SegmentCount();
    player.Wait(1);
    EXPECT_EQ(marks.SegmentCount(), onTakeOff);

    SpeedAfter({100, 10}, 3);
    EXPECT_GT(Scene::FindFirst<VolumetricTireTrackRenderer>()->ShapeFor({}).WorldBounds().Size().z, 10);
}

TEST(TireMarks, KeepTheirTreadPitchAtAnySpacingAndFarFromTheStart) {
    Player player;
    auto& marks = Node::Create("Marks").Add<TireMarksRenderer>();
    player.Frames(1);
    // Starts with no previous mark. AddMark returns the index that joins the next mark to this
    // one.
    int last = -1;
    // Some 0.2 to 3 m apart, as the speed changes, for 2 km.
    for (float z = 0; z < 2000; z += 0.2f + std::fmod(z, 2.8f)) last = marks.AddMark({0, 0, z}, kUp, 0.3f, last);
    const std::vector<Vertex>& vertices = marks.ShapeFor({}).mesh->vertices;
    ASSERT_GT(vertices.size(), 40);
    // Four vertices make a segment, and v and v + 2 lie at its start and end on the same side.
    // Their difference in uv times the tread length has to equal the metres between them.
    for (size_t v = 0; v < vertices.size(); v += 4) {
        const float metres = vertices[v + 2].position.z - vertices[v].position.z;
        EXPECT_NEAR((vertices[v + 2].uv.y - vertices[v].uv.y) * marks.treadLength, metres, 1e-4f) << v;
        // Segments start within the first repeat of the tread. A coordinate that kept growing over
        // 2 km would lose the precision its fraction needs.
        EXPECT_GE(vertices[v].uv.y, 0);
        EXPECT_LT(vertices[v].uv.y, 1);
    }
}

TEST_F(Surfaces, NoDustPilesUpWhileTheTutorialHoldsTime) {
    field.Paint("Sand", {{0, 0}, {50, 250}});
    SpeedAfter({25, 10}, 2);
    const auto& dust = Scene::Find("SandDust")->Require<ParticleSystem>();
    const auto raised = dust.Count();
    ASSERT_GT(raised, 0);
    // Time almost stops but is not zero, so code that only checks for a scale of 0 would go on
    // emitting. The count must neither grow nor shrink.
    Time::SetScale(1e-7f);
    player.Wait(2);
    EXPECT_EQ(dust.Count(), raised);
}

TEST_F(Surfaces, WaterWashesTheBodyAndMufflesWithoutUnmuting) {
    Node& pond = Node::Create("Pond");
    pond.SetPosition({100, Patchwork::kLevel + 0.4f, 128});
    AddWater(pond, {40, 250}, manager.WaterMaterial);
    SpeedAfter({100, 10}, 0.1f);
    // Set after the truck exists, since the value belongs to its body and not to the fixture.
    Dirtiness() = 1;
    player.Press(KeyCode::W, 3);
    EXPECT_LT(Dirtiness(), 0.1f);

    // Stands for a player who has muted the game. Going under and coming up again may change the
    // damping, but must leave this volume at 0.
    AudioListener::volume = 0;
    Node& eye = Node::Create("Camera").Add<Camera>().node;
    for (const auto& [height, damping] : {std::pair(-0.2f, 0.1f), std::pair(1.0f, 1.0f)}) {
        eye.SetPosition(pond.Position() + kUp * height);
        player.Frames(2);
        EXPECT_EQ(AudioListener::Current().damping, damping);
        EXPECT_EQ(AudioListener::volume, 0);
    }
}

TEST_F(Surfaces, WaterOverTheBodyHoldsATruckBackButAFordHardlyDoes) {
    const float dry = SpeedAfter({100, 10}, 6);
    Node& pond = Node::Create("Pond");
    AddWater(pond, {60, 250}, manager.WaterMaterial);
    // Over half of the body under water, it wades.
    for (const auto& [depth, least, most] :
         {std::tuple(0.4f, 0.9f, 1.0f), std::tuple(1.3f, 0.0f, 0.25f), std::tuple(3.0f, 0.0f, 0.3f)}) {
        pond.SetPosition({100, Patchwork::kLevel + depth, 128});
        // The pond has been moved to another depth, so the manager looks for water again before
        // the truck is placed.
        manager.FindWater();
        // Same start and time as the dry run. A ford of 0.4 must leave at least nine tenths of the
        // dry speed, while 1.3 may leave at most a quarter and 3.0 at most three tenths.
        const float wading = SpeedAfter({100, 10}, 6);
        EXPECT_GE(wading, least * dry) << depth;
        EXPECT_LE(wading, most * dry) << depth;
    }
}

TEST_F(Surfaces, WaterHurtsWhereItLiesAndNotOnTheDryLandInsideTheBoxOfAStreamThatRunsAslant) {
    Node& stream = Node::Create("Stream");
    stream.SetPosition({100, Patchwork::kLevel + 2, 128});
    stream.SetRotation(Euler(0, 45, 0));
    AddWater(stream, {10, 200}, manager.WaterMaterial);
    manager.FindWater();
    // The first place is 35 to the side on both axes. It lies inside the box around the slanted
    // stream, but about 49 metres from its middle line, where the water reaches only 5.
    for (const auto& [place, wet] : {std::pair(Vec2(135, 93), false), std::pair(Vec2(100, 128), true)}) {
        car = field.AddMule(place);
        player.Wait(3);
        EXPECT_EQ(manager.IsCarInWater(), wet) << place.x;
        EXPECT_EQ(car->CarHealth < 100, wet) << place.x;
    }
    // Moved within a frame, it is asked afresh. The camera, lower than the stream, is under it only where it lies.
    Node& eye = Node::Create("Camera").Add<Camera>().node;
    for (const auto& [place, wet] : {std::pair(Vec2(135, 93), false), std::pair(Vec2(100, 128), true)}) {
        // No frame passes between the move and the question, so an answer kept from the last frame
        // would be wrong.
        car->node.SetPosition(AtHeight(place, Patchwork::kLevel + 1));
        EXPECT_EQ(manager.IsCarInWater(), wet) << place.x;
        eye.SetPosition(AtHeight(place, Patchwork::kLevel + 1));
        EXPECT_EQ(manager.IsCameraInWater(), wet) << place.x;
    }
}

TEST_F(Surfaces, FuelBurnsOnlyWhileTimeRunsAndFailsTheLevelOnce) {
    int failures = 0;
    manager.fuel = {.FuelFillerBar = Node::Create("Bar").Add<ui::Image>(), .levelFail = [&] { ++failures; }};
    // Refers to the bar's own fill, so writing to it further down empties the tank.
    float& level = manager.fuel.FuelFillerBar->fillAmount;
    SpeedAfter({100, 10}, 2);
    const float before = level;
    EXPECT_LT(before, 1);
    // Tries both a full stop and the nearly stopped clock, and compares exactly: not even a trace
    // of fuel may burn in a minute.
    for (const float stopped : {0.0f, 1e-7f}) {
        Time::SetScale(stopped);
        player.Wait(60);
        EXPECT_EQ(level, before);
    }

    Time::SetScale(1);
    level = 0.001f;
    // The tank runs dry early in this second, and the frames that follow must not report the
    // failure again.
    player.Wait(1);
    EXPECT_EQ(failures, 1);
    manager.StartRefillingFuel = true;
    // The manager clears the flag itself once the tank is full, which must happen within 8 seconds
    // and without another failure.
    EXPECT_TRUE(player.WaitFor([&] { return !manager.StartRefillingFuel; }, 8));
    EXPECT_GT(level, 0.98f);
    EXPECT_EQ(failures, 1);
}

TEST_F(Surfaces, RainComesByDegreesAndIsSnowAboveTheSnowLine) {
    SpeedAfter({100, 10}, 0.1f);
    // Taken before the weather is added, as the measure for how far the clouds dim the sun.
    const float fairSun = Lighting::Current().sunIntensity;
    WeatherController& weather = AddWeather(car->node.Position().y + 7.5f);
    player.Frames(1);
    weather.ChangeWeatherImmediately(false);
    weather.ChangeRainState(true);
    player.Wait(5);
    // Five seconds in, no rain may fall yet. The sky has to become fully overcast first, which the
    // wait below allows 30 seconds for.
    EXPECT_EQ(weather.rain->rate, 0);
    ASSERT_TRUE(player.WaitFor([&] { return weather.overcast == 1; }, 30));
    EXPECT_NEAR(weather.rainSound->volume, 0.5f, 0.02f);
    EXPECT_GT(weather.snow->Count(), 0);
    EXPECT_LT(Lighting::Current().sunIntensity, fairSun / 2);
}

TEST_F(Surfaces, WheelsThrowUpWhatTheParticlesFileSaysAndABadFileIsNamed) {
    EXPECT_EQ(std::tuple(manager.MudSlipThreshold, manager.MudEmitStrength, manager.SandDustMinRpm,
                         manager.WaterSplashMinRpm, manager.SnowRPMThreshold, manager.SnowEmitStrength),
              std::tuple(0.15f, 7, 120.0f, 30.0f, 80.0f, 2));
    const std::string good = "mud: {slip: 0.2, count: 3}\nsandDust: {rpm: 1}\nwaterSplash: {rpm: 2}\n";
    const std::pair<std::string, const char*> bad[] = {
        {good + "snow: {rpm: 3}\n", "spray.yaml:4: snow: \"count\" is missing"},
        {good + "snow: {rpm: 3, count: 1.5}\n", "spray.yaml:4: count: expected a whole number"},
        {"mud: {slip: wet, count: 3}\n", "spray.yaml:1: slip: expected a number"},
    };
    for (const auto& [text, message] : bad) {
        EXPECT_THAT([&] { ReadWheelParticles(Yaml::Parse(text, "spray.yaml"), manager); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)))
            << text;
    }
}

TEST(MudStampText, IsReadBackAsWrittenAndABadOneChangesNothing) {
    // Seven digits in the second field check that a float survives the way through text and back
    // unchanged.
    const std::string line = "2|0.3333333|12.5/3/-40|20|0.3|3";
    MudStamp stamp;
    // A field after the sixth is accepted and dropped, as the final comparison shows.
    stamp.Deserialize(line + "|ignored");
    for (const char* bad :
         {"", "3|0|1/2/3|1|1|1", "0|0|1/2|1|1|1", "0|0|1/2/3|1|1", "0|0|1/2/3|nan|1|1", "0|0|1,5/2/3|1|1|1"}) {
        // The same stamp takes all the bad texts in turn: an empty one, a first field of 3, two
        // coordinates instead of three, five fields, a NaN and a decimal comma. The check after
        // the loop finds any value that was stored before its text was refused.
        EXPECT_THROW(stamp.Deserialize(bad), std::invalid_argument) << bad;
    }
    EXPECT_EQ(stamp.Serialize(), line);
}

}  // namespace
