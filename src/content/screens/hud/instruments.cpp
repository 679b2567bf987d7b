// The instrument cluster: a rev counter with the speed and gear in it, and a wing for tilt, heat and health.
#include "content/activities/signs.h"
#include "content/screens/hud/parts.h"
#include "engine/ui/painter.h"

namespace hud {
namespace {

using namespace ui::anchor;

constexpr float kRevDial = 168;
constexpr float kSmallDial = 64;
// The wing reaches to the middle of the rev counter: 84 + 156 = 240 wide, of which 84 lie under
// the dial's left half and 156 stay in view.
constexpr Vec2 kWing{kRevDial / 2 + 156, 104};
// Turns a figure on the dial into revs, so 7 at the end of the scale means 7000.
constexpr float kRpmPerFigure = 1000;
// The angle falls as the revs rise: 240 degrees over 7 figures, so the red from 6 begins at 120 -
// 6 * 240 / 7, about -86.
constexpr kit::DialScale kRevScale{.max = 7, .divisions = 7, .redFrom = 6, .minAngle = 120, .maxAngle = -120};
constexpr kit::DialScale kHeatScale{
    .max = 1, .divisions = 4, .redFrom = 0.75f, .minAngle = 75, .maxAngle = -75, .numbered = false};

// Gives a dial the look of a flat well instead of a raised plate, for use inside the wing.
void Sink(Node& dial) {
    auto& plate = dial.Require<ui::Image>();
    plate.color = kit::TheTheme().well;
    plate.shadow = 0;
}

// Draws two facing arcs of seven ticks, 15 degrees apart, each reaching 45 degrees to either side
// of level. The level tick is the thickest and the outermost ones take the warning colour.
void PaintTiltScale(ui::Painter& painter, const Rect& box) {
    const kit::Theme& theme = kit::TheTheme();
    const float radius = box.Size().x / 2;
    for (const float side : {-90.0f, 90.0f}) {
        for (int tick = -3; tick <= 3; ++tick) {
            const Vec2 out = ui::Bearing(side + 15 * float(tick)) * radius;
            const Color color = std::abs(tick) == 3 ? theme.bad : tick == 0 ? theme.text : theme.muted;
            painter.Line(box.Center() + out * 0.78f, box.Center() + out * 0.92f, tick == 0 ? 2 : 1.2f, color);
        }
    }
}

/// A truck from behind, on a line that reaches the scale.
void PaintTruck(ui::Painter& painter, const Rect& box) {
    const kit::Theme& theme = kit::TheTheme();
    const Vec2 at = box.Center();
    // The line is 24 long to each side. On a dial of 64 the ticks begin at 0.78 * 32, about 25, so
    // its ends just meet them.
    painter.Line(at - Vec2(24, 0), at + Vec2(24, 0), 1.5f, theme.text);
    painter.Polygon(std::array{at + Vec2(-10, 3), at + Vec2(10, 3), at + Vec2(7, 13), at + Vec2(-7, 13)}, theme.text);
    // The order of painting matters from here: the window goes over the cab, and the body then
    // covers the cab's lower edge.
    painter.Box({at + Vec2(-6, 5), at + Vec2(6, 10.5f)}, theme.backdrop, 1);
    painter.Box({at + Vec2(-12, -6), at + Vec2(12, 4)}, theme.text, 2);
    // Each wheel is 6 wide, so the left edges -13 and 7 give a mirrored pair, from -13 to -7 and
    // from 7 to 13.
    for (const float x : {-13.0f, 7.0f}) painter.Box({at + Vec2(x, -13), at + Vec2(x + 6, -4)}, theme.muted, 2);
}

void AddInclinometer(const kit::Box& row, CarUIControl& hub) {
    const auto dial = row.Plate(kit::TheTheme().well, kit::kRound).Named("Inclinometer").Size(kSmallDial, kSmallDial);
    dial->border = 1;
    dial->borderColor = kit::TheTheme().line;
    // The scale and the truck are separate drawings, so that the hub can turn the truck while the
    // scale stays still.
    dial.Drawing({}, PaintTiltScale).Fill();
    hub.InclinometerHolder = dial.Drawing({}, PaintTruck).Fill();
    hub.InclinometerBG = dial.Plate(kit::TheTheme().accent, kit::kRound).Named("Pitch").Size(16, 3);
}

void AddThermometer(const kit::Box& row, CarUIControl& hub) {
    const kit::Box dial = row.Dial(kSmallDial, kHeatScale).Named("Thermometer");
    Sink(dial);
    dial.Icon("oil-temperature", 16).Muted().At(kBottom, {0, 6});
    hub.TemperatureArrow = dial;
    // The hub gets the angles from the very scale that is painted, so the needle and the ticks
    // cannot drift apart. The rev counter does the same.
    hub.ThermometerMinAngle = kHeatScale.minAngle;
    hub.ThermometerMaxAngle = kHeatScale.maxAngle;
}

void AddWing(const kit::Box& cluster, CarUIControl& hub) {
    const kit::Box wing = cluster.Group("Wing").Backed().Size(kWing.x, kWing.y).At(kBottomLeft);
    const kit::Box dials = wing.Row().At(kTopLeft, {10, 8});
    AddInclinometer(dials, hub);
    AddThermometer(dials, hub);
    const kit::Box health = wing.Row().Gap(6).At(kBottomLeft, {12, 8});
    health.Icon("heart-pulse", 18).Muted();
    hub.HPBar = health.Progress(1).Named("Health").Size(128, 8).Tint(kit::TheTheme().good);
}

void AddRevCounter(const kit::Box& cluster, CarUIControl& hub) {
    const kit::Theme& theme = kit::TheTheme();
    const kit::Box dial = cluster.Dial(kRevDial, kRevScale).Named("Rev counter").At(kBottomRight);
    dial.node.Require<ui::Image>().color = theme.backdrop;
    hub.RevsPointer = dial;
    hub.MaxRevs = kRevScale.max * kRpmPerFigure;
    hub.TachoMinAngle = kRevScale.minAngle;
    hub.TachoMaxAngle = kRevScale.maxAngle;

    const auto hubCap = dial.Plate(theme.control, kit::kRound).Named("Gear").Size(38, 38).At(kCenter);
    hubCap->border = 2;
    hubCap->borderColor = theme.accent;
    hub.GearTexts.push_back(hubCap.Number("1").FontSize(22).Centered());
    hub.SpeedText = dial.Number("0").Named("Speed").FontSize(38).Centered().At(kBottom, {0, 22});
    dial.Caption("mph").FontSize(11).At(kBottom, {0, 8});
}

}  // namespace

void AddInstruments(const HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    // Stands clear of the pedals: 16 + 168 + 16 = 200 from the right edge.
    const kit::Box bay = screen.panel.Group("Instruments").At(kBottomRight, {2 * kEdge + kPedalsWidth, kEdge});
    // Holds both parts with their overlap: 240 + 84 = 324 wide and 168 high.
    bay.Size(kWing.x + kRevDial / 2, kRevDial);
    const kit::Box cluster = bay.Layer("Cluster");
    // The wing comes first, so that the rev counter is drawn over its right end.
    AddWing(cluster, hub);
    AddRevCounter(cluster, hub);
    // `MainGauge` is only the cluster inside the bay, so it can be folded away without touching
    // the bay.
    hub.MainGauge = cluster;
    hub.Instruments = bay;
    // The way ahead can turn down behind the corner, and a gate or a finish there still shows through.
    signs::FadeOverBeams(bay);
}

}  // namespace hud
