/*
 * Builds the scene in which a map is shaped and then test-driven. The "Map" node carries the
 * editor, its manager and its UI, while two further nodes, "Driving" and "Editing", hold what
 * belongs to each mode and are handed to the manager. Both modes change over through `SwitchMode`:
 * the drive's buttons pass true, the editing screen's test drive passes false. The ground has to
 * come first, because the test drive reads the active terrain's size.
 */
#include "content/editor/editor_scene.h"

#include "content/editor/parts.h"
#include "content/maps/maps.h"
#include "content/scenes/free_roam.h"
#include "content/screens/hud/hud.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/editor/circle_drawer.h"
#include "game/editor/level_builder.h"
#include "game/editor/level_editor_manager.h"
#include "game/editor/player_route_racing_manager.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"

namespace {

// Makes a new material for each call, so that the border, the path and the circle can differ in
// alpha without changing one another.
MaterialPtr MarkerMaterial(float alpha) {
    MaterialPtr material = Material::Unlit(kit::TheTheme().accent.WithAlpha(alpha));
    material->onTop = true;
    return material;
}

/// A line along the map's edge, where the country around it begins.
struct MapBorder : Component {
    Ref<LineRenderer> line;

    // Lays the whole line again in each late frame, since zooming changes its width and shaping
    // the land changes the heights under it.
    void OnLateFrame() override {
        constexpr int kPointsOnSide = 48;
        constexpr float kWidthForDistance = 0.003f;
        constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
        const Terrain& terrain = *Terrain::Active();
        // The width grows with the camera's distance, so the line looks about equally thick at any
        // zoom: a distance of 100 gives 0.3.
        line->width = LevelEditor::Instance->distanceTarget * kWidthForDistance;
        line->points.clear();
        for (int i = 0; i < 4 * kPointsOnSide; ++i) {
            // Each side starts on its corner and stops one step short of the next, so no corner is
            // doubled. With 48 points on a side, i = 60 is on side 1 at 12/48, which gives (1,
            // 0.25). The fifth corner repeats the first, so that side 3 has an end to run to.
            const int side = i / kPointsOnSide;
            const Vec2 share = Lerp(kCorners[side], kCorners[side + 1], float(i % kPointsOnSide) / kPointsOnSide);
            line->points.push_back(terrain.OnGround(AtHeight(share, 0) * terrain.data->Size()));
        }
    }
};

void AddBorder(Node& border) {
    auto& line = border.Add<LineRenderer>();
    // Joins the last point, one step short of the first corner, to the first.
    line.loop = true;
    line.material = MarkerMaterial(0.7f);
    border.Add<MapBorder>().line = line;
}

void AddTools(Node& editing, LevelEditor& editor, LevelEditorUI& screen) {
    // The water height has to lie within the range of the water slider, 0.45 to 0.55, for the
    // slider to be able to show it.
    editor.pendingSettings = {.bumpsStrength = 0.8f, .treesDensity = 0.35f, .waterHeight = 0.505f};
    editor.modPaintTextureID = LevelEditorResources::kBaseLayers;  // The first that shows on any ground.
    editor.alignBySlope = true;  // Or the ends of roads on a hillside are too far apart to snap.
    editor.selectedMudStampColor = Color::Hex(0xc8803a, 0.9f);
    editor.deselectedMudStampColor = Color::Hex(0x6b4a2a, 0.85f);
    editor.pathMaterial = MarkerMaterial(0.7f);
    editor.stampProjector = editing.AddChild("Stamp projector").Add<Projector>();
    editor.stampProjector->material->Set("_Color", kit::TheTheme().accent.WithAlpha(0.7f));

    editor.mainCamera = editing.AddChild("Editor camera").Add<Camera>();
    editor.mainCamera->nearClip = 1;
    editor.mainCamera->fieldOfView = 45;
    editor.mainCamera->farSight = 3;
    // Contours are set when the step changes, so the camera keeps its own setting until the first
    // change.
    editor.OnCreationStepChanged.Add([&editor] {
        const LevelCreationStep step = editor.levelCreationStep;
        editor.mainCamera->contours = step == LevelCreationStep::Generation || step == LevelCreationStep::Modifying;
    });
    editor.cameraTarget = editing.AddChild("Camera target");

    screen.currentCircleDrawerRadius = 3.5f;
    screen.circleDrawer = editing.AddChild("CircleDrawer").Add<CircleDrawer>();
    screen.circleDrawer->pointsCount = 48;
    screen.circleDrawer->width = 0.3f;
    screen.circleDrawer->mat = MarkerMaterial(0.9f);
}

void AddWarning(const kit::Box& canvas, LevelEditorManager& manager) {
    const kit::Box line = canvas.Row().Backed().Pad(20, 12).Gap(12).At(kit::kTopRight, {16, 84});
    // Lets clicks through to the ground under the warning.
    line->takesPointer = false;
    line.Icon("alert").Accent();
    manager.warningText = line.Text("");
    manager.warningPanel = line;
}

/// The vehicle is loaded at once, and waits out of sight for the first drive.
void AddTestDrive(Node& driving, LevelEditorManager& manager) {
    // Shared by the HUD's button and by the hub's way out, so that both lead back to editing and
    // neither leaves the scene.
    const auto edit = [&manager] { manager.SwitchMode(true); };
    // The free roam needs a place to start from, so it gets one at half the terrain's size. The
    // active terrain must exist by now.
    const Pose placeholder{Terrain::Active()->data->Size() / 2.0f};
    // The callback borrows the local `edit`, so it must not be called after this function has
    // returned. What it stores in the HUD are copies.
    VehicleLoader& loader = AddFreeRoam({placeholder}, [&](const HudLayout& hud) {
        hud.topLeft.Button("Back to editing", KeyCode::E, edit).WithIcon("pencil").Primary();
        hud.hub.leaveInstead = edit;
        hud.hub.node.SetParent(&driving);
    });
    loader.levelEditor = true;
    // The controller is found by searching the scene, so it must have been made before this line.
    // Under `driving` it belongs to the same mode as the hub.
    Scene::FindFirst<CameraController>()->node.SetParent(&driving);
    driving.Add<PlayerRouteRacingManager>();
}

void BuildEditScene() {
    AddMapGround();
    // Needs its name: a nameless object would be gone at the end of the line, while this one spans
    // all the making and wiring below, up to the end of the function.
    const Assembly assembly;
    Node& map = Node::Create("Map");
    auto& editor = map.Add<LevelEditor>();
    auto& manager = map.Add<LevelEditorManager>();
    auto& screen = map.Add<LevelEditorUI>();
    AddBuildCover(Node::Create("BuildCover"), map.Add<LevelBuilder>());

    manager.gameplayComponents = Node::Create("Driving");
    AddTestDrive(*manager.gameplayComponents, manager);

    Node& editing = Node::Create("Editing");
    manager.levelEditorComponents = editing;
    AddTools(editing, editor, screen);
    AddBorder(editing.AddChild("Border"));
    const kit::Box canvas = kit::Canvas(editing.AddChild("Editor screen"));
    editor_screen::AddScreen(canvas, screen, editor, [&manager] { manager.SwitchMode(false); });
    AddWarning(canvas, manager);
}

}  // namespace

void RegisterLevelEditor() {
    Scene::Register(kLevelEditorScene, BuildEditScene);
}
