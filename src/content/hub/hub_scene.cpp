/*
 * Builds the hub scene: a jungle backdrop, a camera that sways around the chosen vehicle, and a
 * page with menu, purse and vehicle plate. The windows are all made up front under the same root,
 * and most menu buttons merely show one. Choices go to the Hub component, whose choiceChanged
 * event brings the plate's texts up to date. Places to drive are opened through Hub::Roam, with
 * GameState::mapToDownload telling the community and editor scenes which map is meant.
 */
#include "content/hub/hub_scene.h"

#include <fmt/format.h>

#include "content/editor/editor_scene.h"
#include "content/maps/browser.h"
#include "content/maps/maps.h"
#include "content/screens/loading_panel.h"
#include "content/screens/settings_panel.h"
#include "content/sounds/menu_music.h"
#include "content/world/landscape.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/foundation/game_state.h"
#include "game/garage/fleet.h"
#include "game/hub/hub.h"

namespace {

constexpr float kLoadingSeconds = 1;
constexpr float kMenuWidth = 288;

/// Swings slowly around the front of the vehicle, which it keeps to the right of the menu.
struct Admirer : Component {
    Pose subject;

    void OnLateFrame() override {
        // Yaw swings between 206 and 238 degrees, there and back in about 31 s. The subject's
        // rotation comes first, so the angles are relative to the vehicle however it stands.
        const Quat around = subject.rotation * Euler(9, 222 + 16 * std::sin(Time::SinceSceneLoad() * 0.2f), 0);
        // Starts one unit above the subject, then goes 10 back and 1.2 to the left in the camera's
        // own axes. Moving the camera left is what puts the vehicle right of centre.
        node.SetWorldPose({subject.position + kUp + around * Vec3(-1.2f, 0, -10), around});
    }
};

// Holds a reference to the window, which must live as long as the button does.
kit::Action Opener(Node& window) {
    return [&window] { window.SetActive(true); };
}

/// The player's money, gold and experience, kept up to date.
struct Purse : Component {
    Ref<ui::Text> money;
    Ref<ui::Text> gold;
    Ref<ui::Text> xp;

    void OnLateFrame() override {
        // Reads the stats anew each frame, so no one has to tell the purse about a change. The
        // three texts must be set before its first frame, as AddPurse does.
        const StatsData stats = GameState::LoadStatsData();
        money->text = fmt::format("${}", stats.Money);
        gold->text = std::to_string(stats.Gold);
        xp->text = fmt::format("{} XP", stats.XP);
    }
};

Node& SettingsWindow(Node& root) {
    const kit::Window window = AddSettingsPanel(root, &AddMenuMusic(root));
    window.Toggle("Sound in free roam", Hub::GameSound(), Hub::SetGameSound);
    window.Toggle("Slider throttle", Hub::SlideAccelerator(), Hub::SetSlideAccelerator);
    return window;
}

Node& MapBrowser(Node& root, Hub& hub) {
    const auto openIn = [&hub](const char* scene) {
        return [&hub, scene](const std::string& mapID, const std::string&) {
            // Set before Roam, so that the id is in place by the time the scene opens.
            GameState::mapToDownload = mapID;
            hub.Roam(scene);
        };
    };
    return AddCommunityMapBrowser(root, openIn(kCommunityMapScene), openIn(kLevelEditorScene));
}

void AddMenu(const kit::Box& menu, Node& root, Hub& hub) {
    Node& maps = AddMapChooser(root, [&hub](const std::string& scene) { hub.Roam(scene); });
    menu.Button("Drive", kit::kConfirmKeys, Opener(maps)).Primary().WithIcon("steering").Height(64)->takesFirstFocus =
        true;
    menu.Button("Community maps", Opener(MapBrowser(root, hub))).WithIcon("earth");
    menu.Button("Play online", Opener(AddLobbyPanel(root))).WithIcon("account-multiple");
    // Clears the id that an earlier visit to the map browser may have left; otherwise the editor
    // would be given that map instead of none.
    const auto newMap = [&hub] {
        GameState::mapToDownload.clear();
        hub.Roam(kLevelEditorScene);
    };
    menu.Button("New map", newMap).WithIcon("pencil");
    menu.Button("Vehicles", Opener(AddVehicleChooser(root, hub, false))).WithIcon("jeepney");
    menu.Button("Trailer", Opener(AddVehicleChooser(root, hub, true))).WithIcon("truck-delivery");
    menu.Button("Garage", [] { Scene::Load("Garage"); }).WithIcon("wrench");
}

void AddVehiclePlate(const kit::Box& plate, Hub& hub) {
    plate.IconButton("chevron-left", "Previous vehicle", KeyCode::PadLeftShoulder, [&hub] { hub.StepVehicle(-1); });
    const kit::Box words = plate.Column().Grow().Gap(2);
    const Ref<ui::Text> name = words.Heading("").Centered();
    const Ref<ui::Text> description = words.Caption("").Centered();
    const Ref<ui::Text> load = words.Caption("").Centered().Accent();
    plate.IconButton("chevron-right", "Next vehicle", KeyCode::PadRightShoulder, [&hub] { hub.StepVehicle(1); });
    // The plate's texts stay empty until choiceChanged first fires. The refs are captured by copy,
    // as the locals end with this function.
    hub.choiceChanged.Add([=] {
        name->text = Hub::Vehicle().name;
        description->text = Hub::Vehicle().description;
        load->node.SetActive(Hub::Load() != nullptr);
        // With an empty trailer the line is hidden and its text left alone; going on would
        // dereference a null load.
        if (!Hub::Load()) return;
        load->text =
            Hub::CanTow(Hub::Vehicle()) ? "On the trailer: " + Hub::Load()->name : "Too light to tow the trailer";
    });
}

void BuildHub() {
    // Has to come before BuildLandscape, while there is no jungle in the scene to get into the
    // pictures.
    PhotographOpenMaps();
    // Takes the first spawn, so the jungle recipe must have at least one. The pose serves both the
    // hub's stand and the camera's subject, which keeps the vehicle in view.
    const Pose stand = BuildLandscape(LandscapeRecipe::Load("jungle").Backdrop()).spawns.front();

    const Assembly assembly;
    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.fieldOfView = 34;
    camera.node.Add<Admirer>().subject = stand;

    Node& root = Node::Create("Hub");
    auto& hub = root.Add<Hub>();
    hub.stand = stand;
    const kit::Page page(kit::Canvas(root), "Free roam", [&hub] { hub.Leave("MyMainMenu"); });
    AddPurse(page.Header());
    page.Header().IconButton("settings", "Settings", Opener(SettingsWindow(root)));
    AddMenu(page.Panel().At(kit::kTopLeft).Width(kMenuWidth), root, hub);
    AddVehiclePlate(page.Panel().Horizontal().At(kit::kBottomRight).Width(560), hub);
    hub.loadingPanel = AddLoadingPanel(root, kLoadingSeconds);
}

}  // namespace

void AddPurse(const kit::Parent& row) {
    auto& purse = row.node.Add<Purse>();
    purse.money = row.Chip("cash", "");
    purse.gold = row.Chip("coin", "");
    purse.xp = row.Chip("star", "");
}

void RegisterHub() {
    Scene::Register("Menu", BuildHub);
}
