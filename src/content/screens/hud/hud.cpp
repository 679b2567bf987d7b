// The HUD's frame: its tool bar, notices, arrows and sounds.
#include "content/screens/hud/parts.h"
#include "content/screens/kit/hooks.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/foundation/sound_manager.h"
#include "game/hud/camera_controller.h"

namespace hud {
namespace {

using enum KeyCode;
using namespace ui::anchor;

// The distance from the top of the parent to the arrows' discs. All three discs made by the lambda
// in `AddArrows` stand at this one spot.
constexpr float kArrowDrop = 120;
constexpr float kArrowSize = 52;

// Builds the places that the other Add functions fill, and must run before them. The labels get a
// layer beside `panel` and not inside it, so hiding `panel` leaves them alone.
HudLayout AddFrame(Node& root) {
    auto& hub = root.Add<CarUIControl>();
    const kit::Box canvas = kit::HudCanvas(root);
    hub.labelLayer = canvas.Layer("Labels");
    const kit::Box panel = canvas.Layer("Driving");
    // The columns on the left start one margin below the tool bar: a margin of 16, a button's
    // height and another 16. With a target of 60 that would be 92.
    const float belowToolbar = 2 * kEdge + kit::TheTheme().target;
    return {.hub = hub,
            .canvas = canvas,
            .panel = panel,
            .topLeft = panel.Column().At(kTopLeft, {kEdge, belowToolbar}).Aligned(ui::Align::Start),
            .topCenter = panel.Column().At(kTop, {0, kEdge}).Aligned(ui::Align::Center),
            .topRight = panel.Column().At(kTopRight, {kEdge, kEdge}).Aligned(ui::Align::End),
            .toolbar = panel.Row().Named("Toolbar").At(kTopLeft, {kEdge, kEdge})};
}

// A level's own actions take the place of the hub's. The handlers here capture the hub component,
// which lives on the HUD's node, and not `screen`, which is a local that `AddHud` returns by
// value.
void AddToolbar(HudLayout& screen, const std::optional<LevelHudActions>& level) {
    CarUIControl& hub = screen.hub;
    const kit::Box& bar = screen.toolbar;
    ToolButton(
        bar, "pause", "Pause", {Escape, PadStart}, level ? level->pause : [&hub] { hub.ShowPause(); });
    hub.MultiplayerLabelsButton =
        ToolButton(bar, "account-multiple", "Player names", {}, [&hub] { hub.ToggleMultiplayerLabels(); });
    if (level) {
        const Button change = ToolButton(bar, "swap-horizontal", "Change controls", {}, level->changeControls);
        // Added after the button's own icon, so it becomes child 1, the index that
        // `HudLayout::changeControls` promises for the wheel. Adding another child before it would
        // break that.
        change.Icon("steering").Hidden();
        screen.changeControls = change;
        hub.respawnInLevel = level->respawn;
    }
}

/// These belong to `CarExtras`, and stand in the tool bar's line.
void AddViewButtons(HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    // A row nested in the tool bar, so that the hub can treat the view buttons as one through
    // `ViewButtons`, while each button also goes into `extras` for a level to show or hide.
    const kit::Box row = screen.toolbar.Row().Named("Views");
    screen.extras.push_back(ToolButton(row, "video", "Camera", {C, PadY}, [&hub] { hub.SwitchCamera(); }));
    screen.extras.push_back(ToolButton(row, "undo-variant", "Look back", Q, [&hub] { hub.ToggleRearView(); }));
    // `emplace_back` returns the element it has just added, so `respawn` refers to the same button
    // as that entry of `extras`.
    screen.respawn = screen.extras.emplace_back(
        ToolButton(row, "backup-restore", "Respawn", {Home, PadBack}, [&hub] { hub.RespawnCar(); }));
    const Button fold = ToolButton(row, "speedometer", "Gauges", H, [&hub] { hub.ToggleGauge(); });
    hub.HideGaugeImage = fold.Icon("menu-right", 18).Muted().At(kTop, {0, -2});
    hub.HideGaugeImage->SetLocalEuler({0, 0, -90});
    screen.extras.push_back(fold);
    hub.ViewButtons = row;
}

void AddNotices(const HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    // On a plate of its own, which fades with it, since bare text over the sky and the trail is hard to read. It
    // stands at the side under the tool bar, where it leaves the way ahead and the next gate in view.
    const kit::Box plate = screen.topLeft.Row().Named("Notification").Backed().Pad(20, 8);
    // Pointer input passes through the plate to what lies behind it, so a notice does not block
    // the screen.
    plate->takesPointer = false;
    hub.NotificationText = plate.Heading("").FontSize(26).Outlined();
    // The callback hangs on the panel and not on the plate, because it switches the plate's node
    // off itself and must go on running to switch it on again. `opaque` is read once, while the
    // plate still has its full alpha; reading the colour back each frame would multiply the fade
    // into itself.
    kit::EachFrame(screen.panel.node, [&text = *hub.NotificationText, &glass = plate.node.Require<ui::Image>(),
                                       opaque = plate.node.Require<ui::Image>().color.a] {
        // An empty or fully faded notice hides its plate. Otherwise the plate keeps its own share
        // of the text's alpha: a plate of 0.8 with the text at 0.5 gives 0.4.
        glass.node.SetActive(text.color.a > 0 && !text.text.empty());
        glass.color.a = opaque * text.color.a;
    });
    // A tag of its own, since bare text over the sky and the start banner is hard to read.
    hub.RaceBetText = screen.topCenter.Badge("").FontSize(15).Hidden();
    // Looking back is a switch, and the picture alone does not say that it is on.
    hub.LookBackSign = screen.topCenter.Chip("undo-variant", "Looking back").Hidden();

    const Button password = screen.topLeft.Button("Password").WithIcon("lock").Glass().Tip("Hold to show");
    // The password shows only between press and release, so the second handler is needed to cover
    // it again.
    password.OnHold([&hub] { hub.RevealPassword(true); }, [&hub] { hub.RevealPassword(false); });
    hub.PasswordPanel = password.Hidden();
    hub.MapPassword = password;
}

// Three arrows come from one lambda, and the two side arrows are plain icons. The hub keeps a
// reference to each, and to the layer that holds those of the race.
void AddArrows(const HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    const auto arrow = [](const kit::Parent& parent) {
        const auto disc = parent.Plate(kit::TheTheme().panel.WithAlpha(0.74f), kit::kRound).Named("Arrow");
        // The icon goes on the disc's own node, not on a child, so turning or hiding that node
        // takes both along. As the disc is round, only the arrow is seen to turn.
        auto& tip = disc.Size(kArrowSize, kArrowSize).At(kTop, {0, kArrowDrop}).node.Add<ui::Icon>();
        // It turns about its middle, so that it stays in place.
        tip.element.pivot = kCenter;
        // With the pivot moved from the top edge to the centre, the position now means the centre.
        // The shift of half the size, 52 / 2 = 26, keeps the disc where `At` had put it.
        tip.element.offset.y -= kArrowSize / 2;
        // A plain arrow: a bare arrowhead, turned, is easily read as pointing elsewhere.
        tip.name = "arrow-up-bold";
        tip.size = 38;
        return kit::Handle(tip);
    };
    // The layer starts hidden as a whole. The checkpoint arrow is not hidden by itself, so it
    // shows as soon as the layer does, while a side arrow needs both the layer and itself switched
    // on.
    const kit::Box race = screen.panel.Layer("InRace").Hidden();
    hub.InRaceUI = race;
    hub.CheckpointArrow = arrow(race).Accent();
    hub.LeftSideArrow = race.Icon("chevron-double-left", 64).Accent().At(kMidLeft, {kEdge, 0}).Hidden();
    hub.RightSideArrow = race.Icon("chevron-double-right", 64).Accent().At(kMidRight, {kEdge, 0}).Hidden();
    // This arrow and the next are children of the panel and not of the race layer, so they can
    // show outside a race.
    hub.DirectionalArrow = arrow(screen.panel).Hidden();
    hub.LockboxArrow = arrow(screen.panel).Tint({1, 0, 0, 0.8f}).Hidden();
}

void AddSounds(CarUIControl& hub) {
    // Each call adds another `AudioSource` to the hub's node, so every cue has a source of its own
    // and none has to swap its clip.
    const auto source = [&hub](const char* cue) -> AudioSource& {
        return hub.node.Add<AudioSource>([cue](AudioSource& sound) { sound.clip = Cue{cue}; });
    };
    hub.ToggleSound = source("Click");
    hub.ToggleSoundVolume = 0.6f;
    hub.TickingSound = source("Beep");
    hub.BombSound = source("Blast");
    hub.Ding = source("Start");
}

}  // namespace

Button Capped(const Button& button, KeyCode key) {
    button.SmallKeyCap(key).At(kBottom, {0, -8});
    return button;
}

// All the keys are bound, but only the first is drawn: with {C, PadY} both work and the cap shows
// C. An empty list must return early, since `front()` on an empty list is undefined.
Button Keyed(const Button& button, const kit::Keys& keys) {
    return keys.codes.empty() ? button : Capped(button.Key(keys), keys.codes.front());
}

// Starts from the kit's `Tile` and shrinks it for the dashboard, from an icon of 34 and a text of
// 18 to 22 and 15.
Button Switch(const kit::Parent& parent, std::string icon, std::string label, kit::Action action) {
    const Button key = parent.Tile(std::move(icon), std::move(label), std::move(action));
    key.node.GetInChildren<ui::Icon>()->size = 22;
    key.node.GetInChildren<ui::Text>()->style.size = 15;
    // The minimum has to be cleared, or the tile's own 96 by 88 would stand against the size of 64
    // by 64.
    return key.Glass().MinSize(0, 0).Size(64, 64).Pad(2, 6).Gap(2);
}

}  // namespace hud

kit::Handle<ui::Button> ToolButton(const kit::Parent& parent, std::string icon, std::string name, kit::Keys keys,
                                   kit::Action action) {
    // The icon button is made without keys, so that `Keyed` can both bind them and draw the cap.
    // With no action the button gets no click handler, which suits callers that use `Feeds`
    // instead.
    return hud::Keyed(parent.IconButton(std::move(icon), std::move(name), std::move(action)).Glass(), keys);
}

HudLayout AddHud(const std::optional<LevelHudActions>& level) {
    const Assembly assembly;
    HudLayout screen = hud::AddFrame(Node::Create("HUD"));
    // Has to be set before `AddWindows`, because the pause menu reads `controlType` to mark the
    // chosen steering tab. A level starts with the arrows, whatever the player has stored.
    screen.hub.controlType = level ? ControlType::Arrow : hud::StoredControlType();
    hud::AddToolbar(screen, level);
    hud::AddViewButtons(screen);
    hud::AddNotices(screen);
    hud::AddArrows(screen);
    hud::AddInstruments(screen);
    hud::AddSteering(screen, level.has_value());
    hud::AddPedals(screen);
    // Must come before `AddTrailerButtons`, which hangs its list in the `CarExtras` layer that
    // this call creates.
    hud::AddSwitches(screen);
    hud::AddWinchControls(screen);
    hud::AddTrailerButtons(screen);
    hud::AddDroneControls(screen);
    hud::AddWindows(screen);
    hud::AddSounds(screen.hub);
    return screen;
}

CameraController& AddDrivingCamera() {
    Node& node = Node::Create("Main Camera");
    node.Add<Camera>().nearClip = 0.1f;
    // The settings are written in the callback given to `Add`, and the reference that comes back
    // lets a scene change them afterwards.
    return node.Add<CameraController>([](CameraController& camera) {
        camera.cameraMode = CameraMode::Follow;
        camera.YStart = 20;
        camera.LookUpAngle = 6;
        camera.RotationDamping = 3;
        camera.CameraMovingSpeed = 2;
        camera.ShakeAmplitude = 0.04f;
        camera.SwipeSpeed = 2.5f;
        camera.CameraResetPointCinematic = 20;
        camera.SlowMoToggleButton = KeyCode::O;
    });
}
