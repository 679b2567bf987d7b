// A particle's place is a function of its number and its age, so a burst has no state to step.
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "engine/ui/painter.h"

namespace ui {
namespace {

constexpr float kGoldenAngle = 137.508f;
constexpr float kDragPerSecond = 3;

/// Evenly spread over 0..1, without drawing on the game's random numbers.
float Spread(int index, float stride) {
    return Repeat(float(index) * stride, 1);
}

}  // namespace

void ParticleBurst::Play() {
    startTime_ = Time::Real();
}

bool ParticleBurst::Playing() const {
    return Time::Real() - startTime_ < lifetime;
}

void ParticleBurst::OnEnable() {
    if (playWhenShown) Play();
}

void ParticleBurst::Paint(Painter& painter, const Rect& box) {
    if (!Playing()) return;
    painter.Unclip();
    const float age = Time::Real() - startTime_;
    for (int i = 0; i < count; ++i) {
        const float life = age / (lifetime * Lerp(0.7f, 1, Spread(i, 0.755f)));
        const float flown =
            speed * Lerp(0.25f, 1, Spread(i, 0.57f)) * (1 - std::exp(-kDragPerSecond * age)) / kDragPerSecond;
        Vec2 at = box.Center() + Bearing(float(i) * kGoldenAngle) * flown;
        if (attractor) {
            at = Lerp(at, element.placed.FromScreen(attractor->placed.Bounds().Center()), SmoothRamp(0.3f, 1, life));
        } else {
            at.y -= gravity * age * age / (2 + kDragPerSecond * age);
        }
        Color tint = colors.empty() ? color : colors[i % colors.size()];
        tint.a *= 1 - SmoothRamp(0.85f, 1, life);
        if (round) {
            painter.Disc(at, size / 2, tint.Shade(0.75f));
            painter.Disc(at, size * 0.38f, {tint, tint.Shade(0.9f)});
        } else {
            const Vec2 half = Bearing(float(i) * 50 + age * Lerp(-500, 500, Spread(i, 0.31f))) * (size / 2);
            painter.Line(at - half, at + half, size / 2 * std::abs(std::cos(age * 9 + float(i))), tint);
        }
    }
}

}  // namespace ui
