// What the thumbs rest on: steering on the left and pedals on the right, for the vehicle and for the drone. Their keys
// are only named here, since keys drive the device axes themselves.
#include "content/screens/hud/parts.h"
#include "engine/ui/painter.h"
#include "game/hud/touch_controls.h"

namespace hud {
namespace {

using enum KeyCode;
using namespace ui::anchor;

constexpr float kPedalWidth = 80;
constexpr float kPadRadius = 20;

// The common base of the steering arrows, pedals, handbrake and drone buttons. Its icon is 44
// across, which a lower button has to reduce afterwards, as the handbrake does.
Button Pad(const kit::Parent& parent, std::string icon, std::string name, Vec2 size) {
    const Button pad = parent.IconButton(std::move(icon), std::move(name)).Glass().Size(size.x, size.y);
    pad.node.Require<ui::Image>().radius = kPadRadius;
    pad.node.GetInChildren<ui::Icon>()->size = 44;
    return pad;
}

// Bars 4 high, one every 12, from the box's min.y. The brake's tread is 104 - 72 = 32 high and
// gets three, at 0, 12 and 24.
void PaintTread(ui::Painter& painter, const Rect& box) {
    constexpr float kPitch = 12;
    for (float y = box.min.y; y < box.max.y; y += kPitch)
        painter.Box({{box.min.x, y}, {box.max.x, y + 4}}, kit::TheTheme().text.WithAlpha(0.16f), 2);
}

// The icon comes first and the tread fills what is left. The 72 taken off covers the padding of 8
// above and below, the icon of 44 and some air, so the height must be greater than that.
Button Pedal(const kit::Parent& parent, std::string icon, std::string name, float height) {
    const Button pedal = Pad(parent, std::move(icon), std::move(name), {kPedalWidth, height});
    pedal.Vertical().Pad(16, 8).Gap(0).Justified(ui::Align::Start);
    pedal.Drawing({}, PaintTread).Height(height - 72);
    return pedal;
}

void PaintWheel(ui::Painter& painter, const Rect& box) {
    const kit::Theme& theme = kit::TheTheme();
    const Vec2 at = box.Center();
    const float radius = box.Size().x / 2;
    // The spokes are painted first, so that the rim covers their outer ends and the hub disc the
    // place where they meet.
    for (const float spoke : {-100.0f, 100.0f, 180.0f})
        painter.Line(at, at + ui::Bearing(spoke) * (radius - 12), 20, theme.control);
    painter.Arc(at, radius, 24, 0, 360, theme.backdrop);
    painter.Arc(at, radius - 3, 3, 0, 360, theme.control);
    // Painted over the rim, so it has to come after it: a mark 8 degrees wide, centred on angle 0.
    painter.Arc(at, radius, 24, -4, 4, theme.accent);
    painter.Disc(at, 28, theme.backdrop);
    painter.Arc(at, 16, 3, 0, 360, theme.accent);
}

// The drawing fills a square area as large as the pads are high. The controller is given the
// drawing, while touches land on the area around it.
Node& AddWheel(const kit::Box& panel) {
    const kit::Box area = panel.Group("Steering wheel").Size(kPadHeight, kPadHeight).At(kBottom);
    area.node.Add<ui::PointerArea>();
    area.node.Add<OnScreenSteeringWheelController>().rect = area.Drawing({}, PaintWheel).Fill();
    return area;
}

void AddTilt(const kit::Box& panel) {
    const kit::Box plate = panel.Panel().Along(kBottom).Aligned(ui::Align::Center);
    panel.node.Add<TiltSteering>().level = plate.Icon("gamepad-variant", 56).Accent();
    plate.Caption("Left stick, or A and D");
}

// Bottom left gets the steering width; another corner gets that of the pedals.
kit::Box Corner(const HudLayout& screen, std::string name, Vec2 corner) {
    const float width = corner == kBottomLeft ? kSteeringWidth : kPedalsWidth;
    return screen.panel.Group(std::move(name)).Size(width, kPadHeight).At(corner, {kEdge, kEdge});
}

}  // namespace

// Three ways to steer share the bottom left corner. The arrows start visible and the other two
// hidden, and the hub gets all three groups so that it can swap them.
void AddSteering(HudLayout& screen, bool inLevel) {
    constexpr Vec2 kArrowSize{96, 104};
    const kit::Box arrows = Corner(screen, "Arrows", kBottomLeft);
    const kit::Box tilt = Corner(screen, "Tilt steering", kBottomLeft).Hidden();
    const kit::Box wheel = Corner(screen, "Wheel steering", kBottomLeft).Hidden();
    // Both arrows feed one axis with opposite signs, so left is -1 and right is 1.
    screen.left =
        Capped(Pad(arrows, "chevron-left", "Steer left", kArrowSize), A).Feeds("Horizontal", -1).At(kBottomLeft);
    screen.right =
        Capped(Pad(arrows, "chevron-right", "Steer right", kArrowSize), D).Feeds("Horizontal", 1).At(kBottomRight);
    // In a level the wheel lives in the arrows' group and starts inactive, so it can be brought in
    // there by itself. Elsewhere it is active within its own group, and shows as soon as that
    // group does.
    screen.wheel = AddWheel(inLevel ? arrows : wheel);
    screen.wheel->SetActive(!inLevel);
    AddTilt(tilt);
    screen.hub.ArrowControls = arrows;
    screen.hub.TiltControls = tilt;
    screen.hub.SteeringWheelControls = wheel;
}

// Pedals and lever are two ways to work the same axis, so the lever starts hidden. The hub holds
// each apart from the corner around them, and can swap them without touching the handbrake.
void AddPedals(HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    const kit::Box corner = Corner(screen, "Pedal box", kBottomRight);
    hub.PedalControls = corner;

    const kit::Box pedals = corner.Layer("Touch pedals");
    screen.brake = Capped(Pedal(pedals, "chevron-down", "Brake", 104), S).Feeds("Vertical", -1).At(kBottomLeft);
    screen.throttle =
        Capped(Pedal(pedals, "chevron-up", "Throttle", kPadHeight), W).Feeds("Vertical", 1).At(kBottomRight);
    hub.TouchAccelerators = {pedals};

    const auto lever = corner.Lever("Throttle lever", -1, 1).Height(kPadHeight).At(kBottomRight).Hidden();
    // Zero is the middle of the lever's range from -1 to 1, so at rest it gives neither throttle
    // nor brake.
    lever->restValue = 0;
    lever->axis.name = "Vertical";
    hub.SlideAccelerators = {lever};

    const Button handbrake = Pad(corner, "parking", "Handbrake", {kPedalWidth, 56}).Feeds("Ebrake").At(kTopLeft);
    // The button is only 56 high, so the pad's usual icon of 44 would crowd it.
    handbrake.node.GetInChildren<ui::Icon>()->size = 24;
    hub.EbrakeButtons = {Keyed(handbrake, {Space, PadA})};

    // The corner is kPadHeight high, so this offset puts the shifter just above it, clear of the
    // pedals.
    const kit::Box shifter = corner.Row().Named("Shifter").At(kBottomRight, {0, kPadHeight + kEdge}).Hidden();
    Keyed(Switch(shifter, "minus", "Down"), {Z, PadLeftShoulder})
        .Named("Shift down")
        .Width(kPedalWidth)
        .Feeds("ShiftDown");
    Keyed(Switch(shifter, "plus", "Up"), {X, PadRightShoulder}).Named("Shift up").Width(kPedalWidth).Feeds("ShiftUp");
    hub.GearShifters = {shifter};
}

// The controls come in two parts, the pads on the panel and the extras in the tool bar. They have
// different parents, so the hub has to show and hide both.
void AddDroneControls(const HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    const kit::Box controls = screen.panel.Layer("Drone controls").Hidden();
    hub.droneControls = controls;

    const kit::Box stick =
        controls.Group("Joystick").Backed().Size(kPadHeight, kPadHeight).At(kBottomLeft, {kEdge, kEdge});
    stick.node.Require<ui::Image>().radius = kit::kRound;
    // The letters are only captions. Those centred across the stick (W and S) are set in by 10
    // from above or below, the others by 14 from the side.
    for (const auto& [letter, side] : {std::pair{"W", kTop}, {"S", kBottom}, {"A", kMidLeft}, {"D", kMidRight}})
        stick.Caption(letter).At(side, side.x == kCenter.x ? Vec2(0, 10) : Vec2(14, 0));
    stick.node.Add<ui::PointerArea>();
    // The knob is the part that DroneJoystick is given to move; the pointer area beside it takes
    // the touches for the whole stick.
    stick.node.Add<DroneJoystick>().knob = stick.Plate(kit::TheTheme().text, kit::kRound).Size(64, 64);

    const kit::Box height = controls.Column().Gap(kEdge).At(kBottomRight, {kEdge, kEdge});
    Capped(Pad(height, "chevron-double-up", "Climb", {96, 88}), Space).Feeds("DroneHeight", 1);
    Capped(Pad(height, "chevron-double-down", "Descend", {96, 88}), LeftShift).Feeds("DroneHeight", -1);

    const kit::Box extras = screen.toolbar.Row().Named("Drone extras").Hidden();
    hub.droneExtras = extras;
    // The lambdas capture the hub itself and not the layout, so they still work once this function
    // has returned.
    ToolButton(extras, "video", "Drone camera", {C, PadY}, [&hub] { hub.SwitchDroneCamera(); });
    Keyed(extras.Button("Land", [&hub] { hub.LandDrone(); }).WithIcon("airplane-landing").Glass(), {F, PadX});
    // Starts hidden even when the extras show, and the hub keeps a reference to bring it in.
    hub.cancelFollowingVehicleButton =
        extras.Button("Stop following", [&hub] { hub.StopFollowingVehicle(); }).Glass().Hidden();
}

}  // namespace hud
