/*
 * Registers one template for every pair of mode and level, and two scene names that share one
 * builder. When a template is built, the course is laid out first from its plan, and the start,
 * opening, ceremony, guide and tutorial lessons are then hung on it, with the level's figures read
 * from its row. The scene builder makes the camera and then the manager, whose `levelinfo` has to
 * be set by the time AddManager returns, since the sound and the ground surfaces are chosen from
 * it.
 */
#include "content/career/levels/levels.h"

#include "content/career/levels/course.h"
#include "content/career/levels/parts.h"
#include "content/career/levels/props.h"
#include "content/ground/ground.h"
#include "engine/scene/scene.h"
#include "engine/storage/yaml.h"
#include "game/career/level/catalogue.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/graphics_quality.h"
#include "game/career/level/level_info.h"
#include "game/career/level/pickups.h"
#include "game/career/level/scripting.h"
#include "game/career/progress.h"
#include "game/career/rewards/reward_manager.h"
#include "game/garage/fleet.h"
#include "game/hud/camera_controller.h"
#include "game/vehicle/winch/winch_manager.h"

namespace levels {
namespace {

/// The checkpoint prompt ends at the first checkpoint, and the gear prompt comes before the level's main obstacle.
void AddLessons(Course& course) {
    constexpr float kBefore = 60;  // Metres, as is the next.
    constexpr float kAfter = 40;
    // A tutorial level needs at least one obstacle and one checkpoint: `front()` on an empty list
    // is undefined, and `at(0)` throws.
    const Obstacle& obstacle = course.plan->obstacles.front();
    course.checkpoints.at(0)->Add<CustomEvents>().EnterEvent.Add(LevelInfo::CheckPointTutComplete);
    course.AddTripwire("Gear lesson", obstacle.From() - kBefore).Add<VehicleTrigger>().EnterEvent.Add([] {
        // Ends the checkpoint prompt here as well, so that the gear prompt does not depend on the
        // first checkpoint having been touched.
        LevelInfo::CheckPointTutComplete();
        LevelInfo::CheckForGearTutorial();
        M_GameManager::instance->GearTut->SetActive(true);
    });
    // Whoever drives on without answering has still read it.
    course.AddTripwire("End of lessons", obstacle.To() + kAfter).Add<VehicleTrigger>().EnterEvent.Add([] {
        LevelInfo::CheckForGearTutorial();
        M_GameManager::instance->GearTutorialComplete();
    });
}

void BuildLevel(Node& root, int mode, int level) {
    auto& course = root.Add<Course>();
    // Has to come before the rest, which reads the place and the start pose from the course's plan
    // and route.
    course.Build(LevelPlan(mode, level));

    const Yaml& row = Career::LevelRow(mode, level);
    const std::string& place = course.plan->place;
    auto& info = root.Add<LevelInfo>();
    info.isFromResources = place != "rock_park";
    // Desert and snow levels share one environment name and are told apart by `typeOfEnv`; the
    // jungle keeps the default of both.
    if (place != "jungle") info.nameOfEnvToLoad = LevelInfo::kDesertAndSnow;
    if (place == "snow") info.typeOfEnv = "Snow";
    row.Required("objective", info.ObjectiveText);
    row.Required("clock", info.LevelTime);
    row.Required("prize", info.LevelPrice);
    row.Optional("fuel", info.startingFuel);
    // Goes by the presence of the key and not by its value, so a row with a fuel of 0 still shows
    // the counter.
    info.ShowFuelCounter = row.Has("fuel");
    const Pose start = course.At(LevelPlan::kStart);
    info.LevelStartPoint = root.AddChild("Start", start.position + kUp, start.rotation);

    AddOpening(course, info);
    AddCeremony(course, info);
    AddTrailGuide(course);
    if (Career::IsTutorial(mode, level)) AddLessons(course);
}

std::vector<const FleetEntry*> GiftVehicles() {
    std::vector<const FleetEntry*> gifts;
    const Yaml file = Yaml::Load("levels/gifts.yaml");
    for (const Yaml& id : file["vehicles"].Items()) {
        // An unknown id gives null, which is tested before the group is read, and the failure is
        // reported against the entry itself.
        const FleetEntry* vehicle = gifts.emplace_back(Fleet::Find(id.Scalar()));
        if (!vehicle || vehicle->group == FleetGroup::FieldFinds) id.Fail("expected a vehicle of the showroom");
    }
    return gifts;
}

M_GameManager& AddManager() {
    const Assembly assembly;
    Node& root = Node::Create("Level manager");
    auto& level = root.Add<M_GameManager>();
    level.SkyboxRotationrotationSpeed = 0.25f;
    level.CarsOnLevelReward = GiftVehicles();
    level.bgAudioSource = root.Add<AudioSource>();
    level.bgAudioSource->loop = true;
    level.bgAudioSource->fadeOut = 1.5f;  // The place recedes at the finish.
    level.Nos_Particles = Instantiate(props::kBoostFlames, &root);
    // The flames are made once with the manager and stay hidden until a boost needs them.
    level.Nos_Particles->SetActive(false);
    root.Add<GraphicsQualityManager>();
    root.Add<WinchManager>();
    AddRewardManager(root);
    AddPanels(AddScreen(level).canvas, level);
    return level;
}

void BuildScene() {
    AddCameraEffects(AddDrivingCamera().node);
    const M_GameManager& level = AddManager();
    Node::Create("Environment").Add<CustomEnvEnabler>([&](CustomEnvEnabler& loader) {
        loader.GamePlayAudioSource = level.bgAudioSource;
        loader.MuddyEnvAudioClip = kJungleSound;
        loader.DesertEnvAudioClip = kDesertSound;
        loader.SnowEnvAudioClip = kSnowSound;
    });
    // Only the rock park has `isFromResources` false, and it gets its clip directly.
    if (!level.levelinfo->isFromResources) level.bgAudioSource->clip = Assets::Require<AudioClip>(kDesertSound);
    AddSurfaces(level.levelinfo->node.Require<Course>().landscape);
}

}  // namespace
}  // namespace levels

void RegisterLevels() {
    props::RegisterPickups();
    props::RegisterFurniture();
    props::RegisterEffects();
    levels::RegisterSurroundings();
    for (int mode = 0; mode < Career::kModes; ++mode) {
        // The builder copies `mode` and `level`, because it can run long after these loops have
        // ended.
        for (int level = 0; level < Career::kLevelsPerMode; ++level)
            RegisterTemplate(Career::LevelTemplatePath(mode, level),
                             [=](Node& root) { levels::BuildLevel(root, mode, level); });
    }
    Scene::Register("RockParkNG", levels::BuildScene);
    Scene::Register("MyGamePlay", levels::BuildScene);
}
