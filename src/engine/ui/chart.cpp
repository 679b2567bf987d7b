/*
 * Draws a line chart: grid lines with their labels, then the series with a legend along the top.
 * Ticks picks round values for the grid, and one mapping from values to the plot places grid and
 * points alike, so they line up.
 */
#include <fmt/format.h>

#include "engine/ui/graphics.h"
#include "engine/ui/painter.h"

namespace ui {
namespace {

constexpr TextStyle kLabelStyle{Font::Body, 13};
constexpr Vec2 kAxisRoom{44, 24};
constexpr Vec2 kLegendRoom{16, 28};
constexpr float kCurveWidth = 3;
constexpr float kMostDivisions = 7;

/// The round values between two others.
std::vector<float> Ticks(float from, float to) {
    const float least = (to - from) / kMostDivisions;
    const float decade = std::pow(10.0f, std::floor(std::log10(least)));
    // Rounds the least step up to 2, 5 or 10 times its power of ten. For 0 to 100, least is 14.3
    // and the decade 10, so the step is 20.
    const float step = decade * (least <= 2 * decade ? 2.0f : least <= 5 * decade ? 5.0f : 10.0f);
    std::vector<float> ticks;
    // Multiplying whole numbers keeps rounding errors from adding up along the axis.
    for (int i = CeilToInt(from / step); i <= FloorToInt(to / step); ++i) ticks.push_back(float(i) * step);
    return ticks;
}

}  // namespace

void Chart::Paint(Painter& painter, const Rect& box) {
    // Written as a negation so that a NaN size is turned away too.
    if (!(range.Size().x > 0 && range.Size().y > 0)) return;
    const Rect plot{box.min + kAxisRoom, box.max - kLegendRoom};
    const auto place = [&](Vec2 value) {
        // Values outside the range are pinned to the plot's edge.
        return plot.min + plot.Size() * glm::clamp((value - range.min) / range.Size(), 0.0f, 1.0f);
    };
    for (const int axis : {0, 1}) {
        for (const float tick : Ticks(range.min[axis], range.max[axis])) {
            Vec2 from = range.min;
            Vec2 to = range.max;
            from[axis] = to[axis] = tick;
            // Both ends share the tick's place on this axis, so the added unit is what gives the
            // line its thickness.
            painter.Quad({place(from), place(to) + 1.0f}, color.WithAlpha(0.18f));
            painter.Label(fmt::format("{:g}", tick), place(from) - (axis == 0 ? Vec2(0, 5) : Vec2(8, 0)), kLabelStyle,
                          color, axis == 0 ? anchor::kTop : anchor::kMidRight);
        }
    }
    Vec2 legend(plot.min.x + 5, box.max.y - 9);
    for (const Series& curve : series) {
        for (size_t i = 0; i < curve.points.size(); ++i) {
            if (i > 0) painter.Line(place(curve.points[i - 1]), place(curve.points[i]), kCurveWidth, curve.color);
            painter.Disc(place(curve.points[i]), kCurveWidth / 2, curve.color);
        }
        painter.Disc(legend, 5, curve.color);
        painter.Label(curve.name, legend + Vec2(12, 0), kLabelStyle, color, anchor::kMidLeft);
        legend.x += Typeset(curve.name, kLabelStyle).Size().x + 36;
    }
}

}  // namespace ui
