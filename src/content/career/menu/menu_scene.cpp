/*
 * Puts the career menu together: the yard, the camera that circles a point in it, and the screens
 * laid over both, with one MainMenu component as the link between them. Build makes everything up
 * front, mostly hidden, and its order matters because later parts read fields of the menu that
 * earlier ones set. From then on small callbacks do the work: drags become virtual mouse axes, the
 * lens follows the height of the vehicle, and showing one node sets off the next step of the
 * drive-out. The menu's table of words is loaded here for the other screens too.
 */
#include "content/career/menu/menu_scene.h"

#include <fmt/format.h>

#include "content/career/menu/panels.h"
#include "content/career/menu/pictures.h"
#include "content/career/menu/yard.h"
#include "content/screens/loading_panel.h"
#include "content/sounds/menu_music.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/career/menu/cameras.h"
#include "game/career/menu/drive_out.h"
#include "game/career/menu/exhibit.h"
#include "game/career/menu/vehicle_selection.h"
#include "game/career/progress.h"
#include "game/career/rewards/reward_manager.h"

namespace career_menu {
namespace {

constexpr float kFocusHeight = 0.9f;  // Of the point that the camera circles.
constexpr float kNarrowestView = 48;  // Degrees.
constexpr float kDoorSeconds = 1.2f;
constexpr float kAxisPerUnit = 0.12f;  // Of "Mouse X" and "Mouse Y", for each unit of the screen dragged.

CameraRotate& AddOrbitCamera(Node& focus) {
    auto& camera = Node::Create("Main Camera").Add<Camera>();
    camera.fieldOfView = kNarrowestView;
    auto& orbit = camera.node.Add<CameraRotate>();
    orbit.targetObject = focus;
    orbit.xDeg = 146;
    orbit.yDeg = 8;
    orbit.yMinLimit = 2;
    orbit.yMaxLimit = 50;
    // With all three distances equal there is no room to zoom, and the camera stays 6 from its
    // target.
    orbit.averageDistance = orbit.minDistance = orbit.maxDistance = 6;
    // Turned to match the angles above, so that the first picture already agrees with the orbit.
    // Pitch comes first, then yaw.
    camera.node.SetWorldEuler({orbit.yDeg, orbit.xDeg, 0});
    return orbit;
}

/// The camera keeps its distance, so its lens opens for a vehicle that is too tall for the picture.
void FitLens(Camera& camera, const MainMenu& menu) {
    constexpr float kHeadroom = 1.5f;
    constexpr float kEasePerFrame = 0.12f;
    // The vehicle from the drive-out comes first, and the showroom's is used when there is none.
    // With neither, the lens stays as it is.
    Node* vehicle = menu.CarObjMainMenu ? menu.CarObjMainMenu : menu.vehicldSelectRef->carobj;
    if (!vehicle) return;
    const Bounds bounds = ShownBounds(*vehicle);
    const Vec3 top = camera.node.InverseTransformPoint(AtHeight(XZ(bounds.Center()), bounds.max.y));
    // The vehicle's top in the camera's own space gives the angle. A top 2.2 above the axis at a
    // depth of 6 counts as 3.3 with the headroom, which needs about 58 degrees. At 1.5 it would
    // need 41, and the clamp below keeps 48.
    const float needed = 2 * std::atan2(top.y * kHeadroom, top.z) * kRadToDeg;
    // Closes 12 per cent of the gap each frame, so changing vehicles doesn't make the picture
    // jump.
    camera.fieldOfView = Lerp(camera.fieldOfView, Clamp(needed, kNarrowestView, 72), kEasePerFrame);
}

void AddDragArea(const kit::Box& screen, CameraRotate& orbit) {
    auto& area = screen.Layer("Drag area").node.Add<ui::PointerArea>();
    const auto feed = [](Vec2 drag) {
        Input::SetVirtualAxis("Mouse X", drag.x);
        Input::SetVirtualAxis("Mouse Y", drag.y);
    };
    area.down.Add([&orbit](const Touch&) { orbit.OnBeginDrag(); });
    // Pixels are first turned into units of the screen, so a drag feels the same at any
    // resolution. With 2 pixels to a unit, 100 pixels are 50 units and give an axis value of 6.
    area.dragged.Add(
        [feed, &area](const Touch& touch) { feed(touch.delta / area.element.PixelsPerUnit() * kAxisPerUnit); });
    area.up.Add([&orbit](const Touch&) { orbit.OnEndrag(); });
    // Puts the axes back to zero each frame. Otherwise the last movement would stay in them, and
    // the camera would go on turning under a finger that rests.
    kit::EachFrame(area.node, [feed] { feed({}); });
}

/// Hidden. It is raised in the doorway.
Node& AddDust(Node& parent) {
    Node& node = parent.AddChild("Dust", {0, 0.1f, -8}, Euler(-20, 0, 0));
    node.SetActive(false);
    auto& dust = node.Add<ParticleSystem>();
    dust.loop = false;
    dust.rate = 24;
    dust.box = {3.5f, 0, 1};
    dust.spread = 50;
    dust.lifetime = {1, 1.8f};
    dust.size = {0.5f, 0.9f};
    dust.growth = 2.5f;
    dust.color = Color::Hex(0xd8c4a8, 0.3f);
    return node;
}

/// The door rolls up while the vehicle creeps towards it; then it rolls out, and slows to a stop on the turntable.
void AddDriveOut(const Yard& yard, MainMenu& menu, CameraRotate& orbit, Node& banner) {
    // Distances from the turntable. The legs take equal time, so their lengths set the speed: at
    // 2.5 legs a second, 0.3 is a creep, 1.8 in the middle is the fastest, and 0.4 brings the
    // vehicle to rest. The ten legs take four seconds.
    constexpr float kStops[] = {-11.4f, -11.1f, -10.4f, -9.2f, -7.6f, -5.8f, -4, -2.4f, -1.2f, -0.4f, 0};
    constexpr float kLegsPerSecond = 2.5f;
    constexpr float kDegreesPerMetre = 130;  // Of a wheel of middling size.

    Node& root = yard.root->AddChild("Drive-out");
    auto& loader = root.Add<vehicleLoadforcutscene>();
    loader.spawnPos = root.AddChild("Bay", {0, 0, -Yard::kBayDepth});
    loader.CutscenePos = root.AddChild("Parked");
    loader.cameraRotate = orbit;
    loader.banner = banner;

    Node& follower = root.AddChild("Follower");
    follower.SetActive(false);
    auto& path = *(loader.pathFollower = follower.Add<PathFollower>());
    path.loder = loader;
    path.MoveSpeed = kLegsPerSecond;
    path.nodes = root.AddChild("Path");
    for (const float z : kStops) path.nodes->AddChild("Stop", {0, 0, z});
    // `last` lives in the callback from frame to frame and starts at the bay, where the vehicle is
    // put. The wheels turn by the distance covered since the last frame: 0.05 makes 6.5 degrees.
    // The vehicle is also handed to the menu, which lets FitLens frame it.
    kit::EachFrame(follower, [&loader, &menu, last = -Yard::kBayDepth]() mutable {
        if (!loader.PlayerCar) return;
        menu.CarObjMainMenu = loader.PlayerCar;
        const float z = loader.node.InverseTransformPoint(loader.PlayerCar->Position()).z;
        loader.xAngle = (z - std::exchange(last, z)) * kDegreesPerMetre;
    });
    kit::WhenShown(banner, [&loader] { Exhibit::Mute(loader.PlayerCar); });

    auto& opener = root.Add<gargagedor>();
    opener.door = yard.door->Add<Animator>();
    auto& cues = root.Add<GarqageCutscene>();
    cues.loader = loader;
    cues.particles = AddDust(root);
    // The door shrinks to 6 per cent of its height instead of vanishing, and the cue comes at the
    // moment it has finished.
    opener.door->Add("Open", kDoorSeconds)
        .Scale(*yard.door, {{0, Vec3(1)}, {kDoorSeconds, {1, 0.06f, 1}}})
        .At(kDoorSeconds, [&cues] { cues.afterdooropen(); });
    // Held back so that the door stays shut until the follower is shown and openDoor is called.
    opener.door->SetEnabled(false);
    kit::WhenShown(follower, [&opener] { opener.openDoor(); });
}

/// A loading screen that only passes time; whoever shows it hides it.
Node& AddInterlude(Node& parent, const std::string& name) {
    const LoadingScreen screen(parent, name);
    screen.AddTip();
    auto& progress = screen.cover.Hidden().node.Add<Animator>();
    // The bar follows the clock and not any real loading: halfway through kLoadingSeconds it reads
    // "50%". The two references are copied, because the LoadingScreen is a local.
    progress.Add("Fill", MainMenu::kLoadingSeconds)
        .tracks.emplace_back([bar = screen.bar, value = screen.value](float seconds) {
            bar->fillAmount = seconds / MainMenu::kLoadingSeconds;
            value->text = fmt::format("{}%", RoundToInt(100 * bar->fillAmount));
        });
    return screen.cover;
}

void Build() {
    // Comes before the screens, since the mode cards fetch these pictures as they are built.
    PhotographPlaces();
    const Yard yard = BuildYard();
    Node& stand = yard.root->AddChild("Stand", kUp * kFocusHeight);

    const Assembly assembly;
    CameraRotate& orbit = AddOrbitCamera(stand);
    AddRewardManager(Node::Create("Rewards"));
    const kit::Box screen = kit::Canvas(Node::Create("Menu"));
    auto& menu = screen.node.Add<MainMenu>();
    menu.mainCamera = orbit;
    // Set before AddMainPanel, whose settings window is given this source.
    menu.bgAudioSource = AddMenuMusic(screen);

    kit::EachFrame(screen, [&camera = orbit.node.Require<Camera>(), &menu] { FitLens(camera, menu); });
    AddDragArea(screen, orbit);
    AddDriveOut(yard, menu, orbit, AddMainPanel(screen, menu));
    AddShowroom(screen, menu, stand);
    // Called from left to right. AddLevelGrid needs the page that AddModes stores in the menu, and
    // AddRewardStore needs the coin text from the main panel.
    for (const auto add : {AddModes, AddLevelGrid, AddSpinWheel, AddSlotMachine, AddRewardStore, AddProfile})
        add(screen, menu);
    menu.loadingWithBanner = AddInterlude(screen, "To the showroom");
    menu.newLoading = AddInterlude(screen, "On the way");
}

}  // namespace

const Yaml& Table() {
    // Loaded at the first call and kept until the program ends, so callers may hold references
    // into it.
    static const Yaml table = Yaml::Load("career/menu.yaml");
    return table;
}

}  // namespace career_menu

void RegisterMainMenu() {
    Scene::Register(Career::kMenuScene, career_menu::Build);
}
