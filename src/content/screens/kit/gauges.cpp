/*
 * Builds bars, rings, dials, spinners, charts and particle bursts out of the kit's own plates,
 * groups and drawings. Progress, Ring and Dial return a handle whose main component is the moving
 * part and whose node is the whole widget, so a caller sets the value through `->` while sizing,
 * placing and hiding act on the whole. Dial and Spinner pass free paint functions to Drawing;
 * these work everything out from the box, the theme and, for the spinner, the clock.
 */
#include <fmt/format.h>

#include <array>

#include "content/screens/kit/effects.h"
#include "engine/scene/time.h"
#include "engine/ui/painter.h"

namespace kit {
namespace {

using ui::Bearing;

constexpr float kBarHeight = 10;
constexpr int kTicksPerDivision = 4;
constexpr float kSpinnerDegreesPerSecond = 320;

void PaintDialFace(const DialScale& scale, ui::Painter& painter, const Rect& box) {
    const Theme& theme = TheTheme();
    const Vec2 center = box.Center();
    const float radius = box.Size().x / 2;
    // DialScale angles run counter-clockwise and bearings clockwise, hence the sign. On the
    // default scale 0 lies at -130, to the lower left, and 4 points straight up.
    const auto bearing = [&](float value) { return -scale.Angle(value); };
    // Without a red zone redFrom is infinite; clamped to max, it leaves the red arc with no
    // length.
    const float red = std::min(scale.redFrom, scale.max);
    const float band = std::max(radius * 0.035f, 2.0f);
    painter.Arc(center, radius * 0.92f, band, bearing(scale.min), bearing(red), theme.text.WithAlpha(0.3f));
    painter.Arc(center, radius * 0.92f, band, bearing(red), bearing(scale.max), theme.bad);

    const int step = scale.numbered ? kTicksPerDivision : 1;
    // Eight numbered divisions make 32 steps and 33 ticks, every fourth one long and labelled.
    // Unnumbered, all 9 ticks are long. The floor of 1 prevents a division by zero below.
    const int ticks = std::max(scale.divisions, 1) * step;
    for (int i = 0; i <= ticks; ++i) {
        const float value = Lerp(scale.min, scale.max, float(i) / float(ticks));
        const Vec2 out = Bearing(bearing(value)) * radius;
        const bool major = i % step == 0;
        // Compares with the unclamped redFrom, so the last tick stays plain on a dial without a
        // red zone.
        const Color color = value >= scale.redFrom ? theme.bad : major ? theme.text : theme.muted;
        painter.Line(center + out * (major ? 0.77f : 0.82f), center + out * 0.86f, major ? 2.5f : 1.2f, color);
        if (!major || !scale.numbered) continue;
        painter.Label(fmt::format("{:g}", value), center + out * 0.63f, {ui::Font::Heading, Round(radius * 0.18f)},
                      color);
    }
}

// Drawn pointing straight up, as turning is left to the element's angle. At a radius of 100 the
// tail reaches 16 behind the centre and the tip 84 ahead.
void PaintNeedle(ui::Painter& painter, const Rect& box) {
    const Vec2 center = box.Center();
    const float radius = box.Size().x / 2;
    const float half = std::max(radius * 0.035f, 2.0f);
    painter.Polygon(std::array{center + Vec2(-half, -0.16f * radius), center + Vec2(half, -0.16f * radius),
                               center + Vec2(0.8f, 0.84f * radius), center + Vec2(-0.8f, 0.84f * radius)},
                    TheTheme().accent);
    painter.Disc(center, 2.8f * half, TheTheme().control);
    painter.Disc(center, half, TheTheme().accent);
}

void PaintSpinner(ui::Painter& painter, const Rect& box) {
    const float radius = std::min(box.Size().x, box.Size().y) / 2;
    // One turn takes 1.125 seconds. The position comes from the clock alone, so spinners shown
    // together turn in step.
    const float start = Repeat(Time::Real() * kSpinnerDegreesPerSecond, 360);
    painter.Arc(box.Center(), radius, radius / 4, 0, 360, TheTheme().control);
    painter.Arc(box.Center(), radius, radius / 4, start, start + 100, TheTheme().accent);
}

}  // namespace

Handle<ui::Image> Parent::Progress(float amount) const {
    const auto track = Plate(TheTheme().control, kRound).Named("Progress").Height(kBarHeight).MinSize(96, 0);
    const auto bar = track.Plate(TheTheme().accent, kRound).Named("Bar").Fill();
    bar->fillAmount = amount;
    bar->bottomTint = kSheen;
    return {*bar, track};
}

Handle<ui::Image> Parent::Ring(float diameter, float amount) const {
    const auto track = Plate(TheTheme().control).Named("Ring").Size(diameter, diameter);
    const auto bar = track.Plate(TheTheme().accent).Named("Bar").Fill();
    track->fill = bar->fill = ui::Image::Fill::Radial;
    // Track and bar need the same width to cover each other. A ring of 30 gets 4 rather than 3.
    track->arcWidth = bar->arcWidth = std::max(diameter / 10, 4.0f);
    bar->fillAmount = amount;
    return {*bar, track};
}

Box Parent::Dial(float diameter, const DialScale& scale) const {
    const Box dial = Group("Dial").Size(diameter, diameter).Backed();
    // Backed has just made the group solid and given it a panel's corners; this line and the next
    // undo both.
    dial->solid = false;
    dial.node.Require<ui::Image>().radius = kRound;
    // bind_front stores a copy of the scale, so the caller's may go away after this call.
    dial.Drawing({}, std::bind_front(PaintDialFace, scale)).Named("Face").Fill();
    ui::Element& needle = dial.Drawing({}, PaintNeedle).Named("Needle").Fill()->element;
    needle.SetAngle(scale.minAngle);
    return {needle, dial};
}

Box Parent::Spinner() const {
    return Drawing({40, 40}, PaintSpinner).Named("Spinner")->element;
}

Handle<ui::Chart> Parent::Chart(const std::vector<std::string>& seriesNames) const {
    const std::array colors{TheTheme().accent, TheTheme().text, TheTheme().muted};
    auto& chart = Group("Chart").MinSize(280, 176).node.Add<ui::Chart>();
    chart.color = TheTheme().muted;
    // Colours repeat after three, so a fourth series has the first one's colour.
    for (const std::string& name : seriesNames)
        chart.series.push_back({name, colors[chart.series.size() % colors.size()]});
    return chart;
}

Handle<ui::ParticleBurst> Parent::Coins() const {
    auto& burst = Group("Coins").At(kCenter).node.Add<ui::ParticleBurst>();
    burst.color = TheTheme().accent;
    return burst;
}

Handle<ui::ParticleBurst> Parent::Confetti() const {
    const auto burst = Coins().Named("Confetti");
    burst->colors = {TheTheme().accent, TheTheme().text, TheTheme().good, TheTheme().bad};
    burst->round = false;
    burst->count = 90;
    burst->speed = 1700;
    burst->lifetime = 2.5f;
    burst->gravity = 600;
    burst->playWhenShown = true;
    // playWhenShown was set only after the burst had been added, so the first run is started by
    // hand.
    burst->Play();
    return burst;
}

}  // namespace kit
