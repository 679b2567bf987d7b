/*
 * Prepares a level's opening and closing scenes as inactive nodes with timed camera shots. Showing
 * the node sets a scene going: the opening reacts to its own activation, and the ceremony is shown
 * when the finish volume is entered. The course must be built beforehand, since the shots are
 * placed along its route and the ceremony listens to its finish. Within a scene, the timed steps
 * choose which camera is shown.
 */
#include "content/career/levels/course.h"
#include "content/career/levels/parts.h"
#include "content/career/levels/props.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "game/career/level/scripting.h"

namespace levels {
namespace {

// Game seconds.
constexpr float kFirstShot = 3.6f;
constexpr float kOpeningLength = 8;
constexpr float kCutToPodium = 0.8f;
constexpr float kCeremonyLength = 16;

/// Hidden. Once shown, it draws in place of the player's camera.
CutsceneCamera& AddCamera(Node& scene, Node* subject, float aimHeight) {
    Node& node = scene.AddChild("Camera");
    auto& lens = node.Add<Camera>();
    lens.depth = 1;
    lens.fieldOfView = 48;
    lens.farClip = 260;
    auto& camera = node.Add<CutsceneCamera>();
    camera.LookAt = subject;
    camera.aimOffset = kUp * aimHeight;
    node.SetActive(false);
    return camera;
}

/// Carries the camera round a place between two moments, from one bearing to another. 0 is in front.
void Circle(Animation& animation, Node& camera, const Pose& around, Vec2 seconds, Vec2 bearings, Vec3 arm) {
    // The numbers are copied, but the camera is held by reference, so its node must last as long
    // as the animation. The arm is turned about the upright axis first and then carried into the
    // pose, so bearings count from the way `around` faces.
    animation.tracks.emplace_back([=, &camera](float now) {
        const float bearing = Lerp(bearings.x, bearings.y, SmoothRamp(seconds.x, seconds.y, now));
        camera.SetPosition(around * (Euler(0, bearing, 0) * arm));
    });
}

}  // namespace

void AddOpening(const Course& course, LevelInfo& info) {
    Node& scene = course.node.AddChild("Opening");
    // The plan must have at least one obstacle. The first in the list is the one shown off.
    const Obstacle& star = course.plan->obstacles.front();
    // The obstacle's near edge, but held between 30 and 10 m before its middle. For a middle at
    // 100, an edge at 95 gives 90, and an edge at 60 gives 70, so very short or long obstacles
    // still fit the shot.
    const float approach = Clamp(star.From(), star.at - 30, star.at - 10);
    Node& wide = AddCamera(scene, &scene.AddChild("Subject", course.At(approach + 10).position), -0.5f).node;
    // It has no subject yet. It is kept in `info`, where one can be given to it.
    info.MyCarVirtualCam = AddCamera(scene, nullptr, -0.5f);
    Node& close = info.MyCarVirtualCam->node;

    Animation& shots = scene.Add<Animator>().Add("Opening", kOpeningLength);
    // The camera closes in from 20 to 9 m before the approach, crossing from left to right as it
    // sinks from 5 to 3.6 m.
    shots.Move(wide, {{0, course.At(approach - 20, -3).position + kUp * 5.0f},
                      {kFirstShot, course.At(approach - 9, 2.5f).position + kUp * 3.6f}});
    // The circling starts at 3.0 seconds, 0.6 before the cut, so the camera is already moving when
    // it is first seen.
    Circle(shots, close, course.At(LevelPlan::kStart), {kFirstShot - 0.6f, kOpeningLength}, {35, 160}, {0, 2.5f, 8.5f});
    shots.At(kFirstShot, [&wide, &close] {
        wide.SetActive(false);
        close.SetActive(true);
    });
    scene.Add<CustomEvents>().ActivatedEvent.Add([&info, &wide] {
        info.HideControlsOnCutscene();
        wide.SetActive(true);
    });
    // It is hidden only after its handler is in place. Showing it later hides the controls and
    // brings up the wide shot.
    scene.SetActive(false);
    info.StartCutscene = scene;
}

void EndOpening(const LevelInfo& info) {
    info.StartCutscene->SetActive(false);
    info.EnableControlsAfterCutsceneCutscene();
}

void AddCeremony(Course& course, LevelInfo& info) {
    constexpr int kCannons = 8;
    const Pose stage = course.OnGround(course.plan->route.Length());
    course.Put(props::kPodium, stage);
    Node& scene = course.node.AddChild("Ceremony");
    info.FinshCutsceneCarPos = scene.AddChild("Place", stage * (kUp * 1.5f), stage.rotation);
    Node& camera = AddCamera(scene, info.FinshCutsceneCarPos, 0.6f).node;

    // It sits on the hidden camera's node and not on the scene's, which ties the confetti to the
    // shot and not to the moment of crossing the line.
    auto& cannons = camera.Add<EnableInTime>();
    cannons.EnableInterval = 0.45f;
    for (int i = 0; i < kCannons; ++i) {
        // Steps of 135 degrees visit eight bearings, 45 apart, without repeating one: 0, 135, 270,
        // 45, 180, 315, 90 and 225. Each cannon is thus well away from the one before it.
        const Pose place = stage * Pose{Euler(0, 135 * float(i), 0) * kForward * 4.4f};
        cannons.ItemsToEnable.emplace_back(Instantiate(props::kConfetti, place, &scene))->SetActive(false);
    }

    Animation& shots = scene.Add<Animator>().Add("Ceremony", kCeremonyLength);
    // A start at -4 means that 4 of the 20 seconds have passed when the scene begins, so the
    // camera does not set off from a standstill.
    Circle(shots, camera, stage, {-4, kCeremonyLength}, {60, -45}, {0, 2.7f, 10});
    shots.At(kCutToPodium, [&info, &camera] {
        const M_GameManager& level = *M_GameManager::instance;
        if (level.failpanel->ActiveSelf()) return;  // The clock ran out on the line.
        info.HideControlsOnCutscene();
        level.PlayerCar->SetActive(false);
        // The driven car is hidden by now, so that two cars are not seen at once.
        info.SpawnCarForFinishCutScene();
        camera.SetActive(true);
        LevelInfo::LevelCompleteAfterCutscene();
    });
    scene.SetActive(false);
    // The finish volume must exist by now, so this cannot run before `Course::Build`.
    course.finish->Add<CustomEvents>().EnterEvent.Add([&scene] { scene.SetActive(true); });
}

}  // namespace levels
