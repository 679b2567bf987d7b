/*
 * Paints the landscape anew for each frame, from back to front: sky, stars and clouds, four
 * ridges, the truck and the trail. All of it is laid out in stage units, which PaintBackdrop maps
 * to the box. Movement comes from the clock alone, so nothing is kept between frames but the
 * cached pictures.
 */
#include "content/screens/title/ridges.h"
#include "content/screens/title/title.h"
#include "content/screens/title/truck.h"
#include "engine/math/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/time.h"

namespace title {
namespace {

/// From far to near.
constexpr Ridge kRidges[] = {
    {"Peaks", 470, 330, 78, 8, true, 0, 11, 3, Color::Hex(0xc7606a), Color::Hex(0xffa866)},
    {"Crags", 390, 268, 52, 8, true, 0, 23, 8, Color::Hex(0x883e62), Color::Hex(0xe27a5c)},
    {"Hills", 330, 228, 60, 4, false, 36, 5, 20, Color::Hex(0x4f2c55), Color::Hex(0xa04c58)},
    {"Forest", 340, 172, 44, 4, false, 110, 8, 48, Color::Hex(0x281c3e), Color::Hex(0x4f2a4a)},
};
constexpr Ridge kTrail{"Trail", 190, 138, 34, 8, false, 0, 3, 130, Color::Hex(0x17142a), Color::Hex(0x0e0e18)};

/// (height, colour), upwards.
constexpr std::pair<float, Color> kSky[] = {{150, Color::Hex(0xffcf7a)}, {330, Color::Hex(0xffa259)},
                                            {430, Color::Hex(0xd9665a)}, {540, Color::Hex(0x74406e)},
                                            {640, Color::Hex(0x342c58)}, {kStageHeight, Color::Hex(0x1c1f42)}};

// As shares of the width.
constexpr float kSunAcross = 0.76f;
constexpr float kTruckAcross = 0.33f;

TexturePtr Glow() {
    return Assets::Cached<Texture>("Title/Glow", [] {
        // The alpha reaches 0 at half the picture's width from its middle, so the quad's edges
        // don't show. The picture is white, to take the brush's colour.
        const auto fade = [](Vec2 uv) { return kWhite.WithAlpha(std::pow(Clamp01(1 - 2 * Length(uv - 0.5f)), 2.2f)); };
        return Texture::Painted({128, 128}, fade);
    });
}

void PaintSky(const Sketch& stage, float width) {
    constexpr float kSunHeight = 372;
    constexpr float kSunRadius = 54;
    constexpr Vec2 kGlowReach{380, 250};
    for (size_t i = 1; i < std::size(kSky); ++i) {
        stage.painter.Quad({stage({0, kSky[i - 1].first}), stage({width, kSky[i].first})},
                           {kSky[i].second, kSky[i - 1].second});
    }
    const Vec2 sun{width * kSunAcross, kSunHeight};
    ui::Brush glow(Color::Hex(0xffdf9a, 0.85f));
    glow.texture = Glow().get();
    stage.painter.Quad({stage(sun - kGlowReach), stage(sun + kGlowReach)}, glow);
    stage.Disc(sun, kSunRadius, {Color::Hex(0xfffbe6), Color::Hex(0xffe19a)});
}

void PaintStarsAndClouds(const Sketch& stage, float width, float seconds) {
    constexpr int kStars = 70;
    constexpr int kClouds = 9;
    constexpr float kLongestCloud = 300;
    // The fixed seed gives the same stars and clouds in each frame. An added draw would shift all
    // that are drawn after it.
    Random random(4);
    for (int i = 0; i < kStars; ++i) {
        const float x = random.Float(0, width);
        const float y = random.Float(540, kStageHeight);
        const float twinkle = 0.7f + 0.3f * std::sin(seconds * 1.7f + i);
        // Stars fade towards the horizon: at a height of 645 one has half its strength, before the
        // twinkle.
        stage.Disc({x, y}, random.Float(0.6f, 1.4f), kWhite.WithAlpha(InverseLerp(530, 760, y) * twinkle));
    }
    for (int i = 0; i < kClouds; ++i) {
        const float length = random.Float(110, kLongestCloud);
        const float y = random.Float(380, 480);
        // A cloud drifts left and wraps at -300, where even the longest has just left the picture,
        // and comes back beyond the right edge.
        const float x = Repeat(i * width / 4.3f - seconds * 2, width + 2 * kLongestCloud) - kLongestCloud;
        const Color tint = Color::Hex(0xffcf9e, 0.3f);
        stage.Shape({{x, y}, {x + length, y}, {x + length * 0.62f, y + 7}, {x + length * 0.3f, y + 9}}, tint);
    }
}

void PaintRidge(const Sketch& stage, float width, const Ridge& ridge, float seconds, float hiddenBelow) {
    const float from = Repeat(seconds * ridge.speed, kRidgeWidth);
    // A texel is left out at both ends, where the picture's top and bottom would bleed into each other.
    const float bottom = std::max(hiddenBelow, 1.0f);
    const float top = ridge.height - 1;
    ui::Brush brush(ridge.crest, ridge.foot);
    brush.texture = ridge.Picture().get();
    const Vec2 size(kRidgeWidth, ridge.height);
    // One texel covers one stage unit. From 1500 with a width of 1280, u runs to 2780 / 2048 =
    // 1.36, so the texture has to repeat sideways.
    brush.uv = {Vec2(from, bottom) / size, Vec2(from + width, top) / size};
    stage.painter.Quad({stage({0, hiddenBelow}), stage({width, top})}, brush);
}

void PaintBackdrop(ui::Painter& painter, const Rect& box, Band shown) {
    // The band fills the box's height, and the width in units follows from the box's shape: the
    // full 720 in a box of 1920 by 1080 gives a scale of 1.5 and a width of 1280. The second step
    // puts the band's bottom on the box's.
    const Sketch stage =
        Sketch{painter}.At(box.min, 0, box.Size().y / (shown.top - shown.bottom)).At({0, -shown.bottom});
    const float width = box.Size().x / stage.Scale();
    const float seconds = Time::Real();
    PaintSky(stage, width);
    PaintStarsAndClouds(stage, width, seconds);
    for (size_t i = 0; i < std::size(kRidges); ++i) {
        const Ridge& next = i + 1 < std::size(kRidges) ? kRidges[i + 1] : kTrail;
        // What the next ridge covers is left out: Peaks starts at 268 - 1.4 * 52 = 195.2. A
        // skyline that dipped below this margin would leave a gap.
        PaintRidge(stage, width, kRidges[i], seconds, next.level - 1.4f * next.relief);
    }
    const float travelled = seconds * kTrail.speed;
    // The ground is shifted by the same distance as the trail's picture, which keeps the wheels on
    // the painted skyline. Both must use the same time and speed.
    PaintTruck(stage, width * kTruckAcross, travelled, [=](float x) { return kTrail.SkylineAt(x + travelled); });
    // Comes after the truck, so that the trail hides the part of the tyres that sinks into it.
    PaintRidge(stage, width, kTrail, seconds, 0);
}

}  // namespace

kit::Box AddBackdrop(const kit::Parent& parent, Band shown) {
    const kit::Box frame = parent.Layer("Backdrop");
    // Clouds beyond the edges, and whatever lies outside the band, would otherwise spill over the
    // box.
    frame->clips = true;
    frame.Drawing({}, [shown](ui::Painter& painter, const Rect& box) { PaintBackdrop(painter, box, shown); }).Fill();
    return frame;
}

}  // namespace title
