#pragma once

#include "engine/ui/painter.h"

namespace title {

/// Paints in a space of its own, which may be moved, turned, scaled and slanted.
struct Sketch {
    ui::Painter& painter;
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 operator()(Vec2 point) const { return origin + right * point.x + up * point.y; }
    float Scale() const { return Length(right); }
    /// The space at `point`, turned clockwise.
    Sketch At(Vec2 point, float degrees = 0, float scale = 1) const {
        const Vec2 y = ui::Bearing(degrees) * scale;
        return {painter, (*this)(point), right * y.y - up * y.x, right * y.x + up * y.y};
    }

    /// Convex, and counter-clockwise.
    void Shape(std::vector<Vec2> corners, const ui::Brush& brush) const {
        for (Vec2& corner : corners) corner = (*this)(corner);
        painter.Polygon(corners, brush);
    }
    void Block(Vec2 min, Vec2 max, const ui::Brush& brush) const {
        Shape({min, {max.x, min.y}, max, {min.x, max.y}}, brush);
    }
    void Disc(Vec2 center, float radius, const ui::Brush& brush) const {
        painter.Disc((*this)(center), radius * Scale(), brush);
    }
    void Line(Vec2 from, Vec2 to, float width, Color color) const {
        painter.Line((*this)(from), (*this)(to), width * Scale(), color);
    }
};

}  // namespace title
