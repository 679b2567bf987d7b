// A particle's place is a function of its number and its age, so a burst has no state to step.
#include <array>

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
        Color tint = colors.empty() ? color : colors[i % colors.size()];
        tint.a *= 1 - SmoothRamp(0.85f, 1, life);
        if (round) {
            Vec2 at = box.Center() + Bearing(float(i) * kGoldenAngle) * flown;
            if (attractor) {
                at =
                    Lerp(at, element.placed.FromScreen(attractor->placed.Bounds().Center()), SmoothRamp(0.3f, 1, life));
            } else {
                at.y -= Fall(age);
            }
            painter.Disc(at, size / 2, tint.Shade(0.75f));
            painter.Disc(at, size * 0.38f, {tint, tint.Shade(0.9f)});
        } else {
            PaintSlip(painter, box.Center(), i, age, flown, tint);
        }
    }
}

float ParticleBurst::Fall(float age) const {
    return gravity * age * age / (2 + kDragPerSecond * age);
}

/// Paper is thrown up in a fan, so that it rains down round the burst rather than across it, and sways as it falls.
/// Each slip tumbles: its width comes and goes, and it turns.
void ParticleBurst::PaintSlip(Painter& painter, Vec2 center, int index, float age, float flown, Color tint) const {
    const float phase = Spread(index, 0.31f) * 2 * kPi;
    const float falling = SmoothRamp(0.3f, 1.2f, age);
    Vec2 at = center + Bearing(Lerp(-80, 80, Spread(index, 0.618f))) * flown;
    at.y -= Fall(age);
    at.x += falling * size * 1.5f * std::sin(age * 4 + phase);
    const float turn = float(index) * 50 + age * Lerp(-300, 300, Spread(index, 0.43f));
    const Vec2 along = Bearing(turn) * (size / 2);
    const Vec2 across = Bearing(turn + 90) * (size / 4 * Lerp(0.25f, 1, std::abs(std::cos(age * 7 + phase))));
    const std::array corners{at - along - across, at + along - across, at + along + across, at - along + across};
    painter.Polygon(corners, std::cos(age * 7 + phase) > 0 ? tint : tint.Shade(0.8f));
}

}  // namespace ui
