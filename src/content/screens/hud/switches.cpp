// The vehicle's own buttons: the drive train, the lights, the winch and the trailer.
#include "content/screens/hud/parts.h"
#include "engine/ui/painter.h"

namespace hud {
namespace {

using enum KeyCode;
using namespace ui::anchor;

// The cluster ends at 16 + 168 = 184, so 208 leaves 24 free above it.
constexpr float kPromptRise = 208;  ///< Of the buttons that come up in the middle, above the cluster.

/// One position of a rotary switch.
struct Position {
    const char* label;
    // The virtual button that puts the vehicle into this position. It is fed by the button of the
    // position before, not by this position's own.
    const char* virtualButton;
    // Handed to `ExtrasChanged` when the switch arrives at this position.
    const char* notice;
    const char* icon = "";  ///< Without one, the button shows a chassis with these parts lit.
    bool front = false, middle = false, rear = false;
};

// Paints the drive line from above: a shaft between two axles with a wheel at each end. Lit parts
// take the accent colour and the rest are muted.
void PaintChassis(const Position& lit, ui::Painter& painter, const Rect& box) {
    const auto ink = [](bool on) { return on ? kit::TheTheme().accent : kit::TheTheme().muted.WithAlpha(0.6f); };
    const Vec2 at = box.Center();
    painter.Line(at - Vec2(0, 6), at + Vec2(0, 6), 2, ink(lit.middle));
    // The front axle is at +6 and the rear at -6, the two ends of the shaft.
    for (const auto& [y, on] : {std::pair{6.0f, lit.front}, {-6.0f, lit.rear}}) {
        painter.Line(at + Vec2(-8, y), at + Vec2(8, y), 2, ink(on));
        // Wheels 5 wide, from -12 to -7 and from 7 to 12, so both sides match.
        for (const float x : {-12.0f, 7.0f})
            painter.Box({at + Vec2(x, y - 4.5f), at + Vec2(x + 5, y + 4.5f)}, ink(on), 1.5f);
    }
}

/// A button for each position, of which the present one shows. Pressing it goes on to the next.
kit::Box AddRotary(const kit::Box& bank, const std::string& name, const kit::Keys& keys, CarUIControl& hub,
                   CarUIControl::Nodes& buttons, void (CarUIControl::*show)(int),
                   const std::vector<Position>& positions) {
    const kit::Box holder = bank.Group(name + " switch");
    for (size_t i = 0; i < positions.size(); ++i) {
        // Wraps round, so of four positions the last, 3, leads back to 0.
        const int next = static_cast<int>((i + 1) % positions.size());
        // The next position is captured by value, because `positions` is a temporary of the caller
        // and is gone by the time of a click. Its text pointers stay valid, as they point to
        // string literals. The handler shows the next button first and then gives its notice.
        const Button button =
            Switch(holder, positions[i].icon, positions[i].label, [&hub, show, next, to = positions[next]] {
                (hub.*show)(next);
                hub.ExtrasChanged(to.notice);
            });
        // Child 0 is the icon's node, which `AddIcon` puts in front of the label. The drawing
        // fills it, and `bind_front` keeps its own copy of the position.
        if (*positions[i].icon == '\0')
            kit::Parent(button.node.Child(0)).Drawing({}, std::bind_front(PaintChassis, positions[i])).Fill();
        // Buttons are stored in the order of the positions, so the number passed to `show` is also
        // the index in the hub's list. They share the same keys, which relies on one showing at a
        // time. All start hidden until the hub shows the present one.
        buttons.push_back(Keyed(button, keys).Named(name).Tip(name).Feeds(positions[next].virtualButton).Hidden());
    }
    return holder;
}

// Starts hidden, for the hub to bring up when the action is possible.
Button Prompt(const kit::Parent& parent, std::string icon, std::string label) {
    return parent.Button(std::move(label)).WithIcon(std::move(icon)).Glass().Hidden();
}

}  // namespace

void AddSwitches(HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    const kit::Box extras = screen.panel.Layer("Extras");
    hub.CarExtras = extras;
    // Starts right of the steering: 16 + 200 + 16 = 232 from the left edge.
    const kit::Box bank = extras.Row().Gap(4).At(kBottomLeft, {2 * kEdge + kSteeringWidth, kEdge});
    // Kept apart from `extras`, so that a level can show or hide the range switch by itself.
    screen.rangeSwitch = AddRotary(
        bank, "Range", {G, PadUp}, hub, hub.GearButtons, &CarUIControl::SetupGearButton,
        {{"Low", "SetLowGear", "Low range", "terrain"}, {"High", "SetHighGear", "High range", "road-variant"}});
    // The order of the list is the numbering of the states, so entry 2 must stay the one that
    // feeds `SetDiffLock2`. The same holds for the drive below.
    screen.extras.push_back(AddRotary(bank, "Diff lock", {V, PadLeft}, hub, hub.DiffLockButtons,
                                      &CarUIControl::SetupDiffLockButton,
                                      {{"Open", "SetDiffLock0", "Differentials open"},
                                       {"Lock 1", "SetDiffLock1", "Rear axle locked", "", false, false, true},
                                       {"Lock 2", "SetDiffLock2", "Both axles locked", "", true, false, true},
                                       {"Lock 3", "SetDiffLock3", "All differentials locked", "", true, true, true}}));
    screen.extras.push_back(AddRotary(bank, "Drive", {B, PadRight}, hub, hub.DriveButtons,
                                      &CarUIControl::SetupDriveButton,
                                      {{"RWD", "SetDrive0", "Rear-wheel drive", "", false, false, true},
                                       {"FWD", "SetDrive1", "Front-wheel drive", "", true, false, false},
                                       {"4WD", "SetDrive2", "Four-wheel drive", "", true, true, true}}));
    screen.extras.push_back(Keyed(Switch(bank, "lightbulb-outline", "Lights"), {L, PadDown}).Feeds("ToggleLights"));

    const Button flip = Prompt(extras, "rotate-3d", "Flip").Primary().At(kBottom, {0, kPromptRise});
    flip->clicked.Add([&hub] { hub.FlipCar(); });
    hub.FlipButton = Keyed(flip, {R, PadA});
}

void AddWinchControls(HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    const kit::Box controls = screen.panel.Layer("Winch controls");
    hub.WinchControls = controls;
    // Above the steering, at 2 * 16 + 176 = 208 from the bottom.
    const kit::Box bank = controls.Row().Gap(4).At(kBottomLeft, {kEdge, 2 * kEdge + kPadHeight});
    // The row goes in whole, so a level hides its three buttons together, whichever of them the
    // hub is showing.
    screen.extras.push_back(bank);
    hub.ToggleButton = Keyed(Switch(bank, "link-variant", "Winch"), {F, PadX}).Feeds("ToggleWinch");
    hub.TowButton = Keyed(Switch(bank, "chevron-double-up", "Tow"), {T, PadB}).Primary().Feeds("TowWinch").Hidden();
    hub.DetachAttachedCarButton = Switch(bank, "link-variant-off", "Unhook").Feeds("Detach").Hidden();

    const kit::Box choice = controls.Row().Named("Target choice").At(kBottom, {0, kPromptRise});
    hub.LeftArrowButton =
        ToolButton(choice, "chevron-left", "Previous target", {A, Left, PadLeft}).Feeds("LeftArrow").Hidden();
    // This prompt and the next share the confirm keys and stand side by side in the row, so the
    // hub is to show one or the other.
    hub.AttachButton = Keyed(Prompt(choice, "link-variant", "Attach"), kit::kConfirmKeys).Primary().Feeds("Attach");
    hub.SendWinchRequestButton =
        Keyed(Prompt(choice, "link-variant", "Ask to attach"), kit::kConfirmKeys).Primary().Feeds("SendWinchRequest");
    hub.RightArrowButton =
        ToolButton(choice, "chevron-right", "Next target", {D, Right, PadRight}).Feeds("RightArrow").Hidden();
    hub.LandAnchorButton = Keyed(Prompt(choice, "anchor", "Land anchor"), {G, PadUp}).Feeds("LandAnchor");
}

void AddTrailerButtons(const HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    // Pedals, one switch of 64 and three margins: 176 + 48 + 64 = 288 from the bottom.
    constexpr float kAboveShifter = kPadHeight + 3 * kEdge + 64;
    // Reads `CarExtras`, so `AddSwitches` must have run before. As a child of that layer, the list
    // disappears with it.
    const kit::Box list =
        kit::Box(*hub.CarExtras).Column().At(kBottomRight, {kEdge, kAboveShifter}).Aligned(ui::Align::End);
    hub.RepairButton = Prompt(list, "wrench", "Repair pack").Feeds("Repair");
    hub.loadOnOtherPlayerTrailerButton = Prompt(list, "login", "Load on trailer").Feeds("LoadOnOtherTrailer");
    hub.attachTrailerButton = Prompt(list, "link", "Attach trailer").Feeds("AttachTrailer");
    hub.detachTrailerButton = Prompt(list, "link-off", "Detach trailer").Feeds("DetachTrailer");
    const Button swap = Prompt(list, "swap-horizontal", "Swap vehicles").Feeds("SwapVehicles");
    hub.swapVehiclesButton = swap;
    hub.swapButtonText = swap;
    // A child of the panel and not of `CarExtras`, so it can still show while that layer is
    // hidden.
    hub.unloadFromOtherPlayerTrailerButton =
        Prompt(screen.panel, "logout", "Unload").Feeds("UnloadFromOtherTrailer").At(kBottom, {0, kPromptRise});
}

}  // namespace hud
