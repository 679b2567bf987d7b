/*
 * Shapes the ridges from noise and paints each one's picture on the processor, with the outline in
 * its alpha. SkylineAt is the one source of heights, for the slopes, the firs and whoever drives
 * along the ridge. All of it wraps at kRidgeWidth, so the picture's ends meet. Pictures are cached
 * by name, so two ridges must not share one.
 */
#include "content/screens/title/ridges.h"

#include <fmt/format.h>

#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/scene/assets.h"

namespace title {
namespace {

void Cover(Texture& picture, int x, int y, float coverage) {
    if (y < 0 || y >= picture.Size().y) return;
    uint8_t& alpha = picture.pixels(WrapIndex(x, kRidgeWidth), y).a;
    // The larger alpha wins, so overlapping firs cut no holes in each other or the slope. The
    // colour stays as PaintSlopes left it, which therefore has to run first.
    alpha = std::max(alpha, static_cast<uint8_t>(Clamp01(coverage) * 255));
}

void PaintSlopes(Texture& picture, const Ridge& ridge) {
    constexpr int kSlopeSpan = 30;
    constexpr Color kShade{0.84f, 0.84f, 1};
    std::vector<float> skyline(kRidgeWidth);
    for (int x = 0; x < kRidgeWidth; ++x) skyline[x] = ridge.SkylineAt(x);
    for (int y = 0; y < ridge.height; ++y) {
        // The line between light and shade wanders as it runs down from a peak.
        const int wander = RoundToInt(22 * Noise(Vec2(y / 34.0f, 0.5f), ridge.seed) + 6 * Noise(Vec2(y / 9.0f, 3.5f)));
        for (int x = 0; x < kRidgeWidth; ++x) {
            const float depth = skyline[x] - y;
            // The slope is read further left the deeper the texel lies, which slants the shade: at
            // depth 80 with a wander of 10, from x + 10 - 20. The wander grows over the first 40
            // units, so that the line starts at the peak.
            const int from = x + RoundToInt(wander * Clamp01(depth / 40) - depth * 0.25f);
            const float slope =
                skyline[WrapIndex(from + kSlopeSpan, kRidgeWidth)] - skyline[WrapIndex(from - kSlopeSpan, kRidgeWidth)];
            // Ground that rises to the right is in shade, fully from 2/3 of a unit over the 60
            // compared, and the shade fades out between depths 40 and 150.
            const float shaded = ridge.jagged ? Clamp01(slope * 1.5f) * SmoothRamp(150, 40, depth) : 0;
            picture.pixels(x, y) = Lerp(kWhite, kShade, shaded).WithAlpha(depth * 0.8f + 0.5f);
        }
    }
}

void PaintFir(Texture& picture, Vec2 foot, float height) {
    constexpr float kTiers = 6;
    for (int row = 0; row < height; ++row) {
        const float up = row / height;
        // Each tier narrows upwards and the next springs out again: in a fir 110 high, row 54
        // reaches 7.7 to either side and row 55 reaches 13.2.
        const float reach = height * 0.24f * (1 - up) * (1 - 0.45f * Repeat(up * kTiers, 1));
        for (int x = FloorToInt(foot.x - reach); x <= CeilToInt(foot.x + reach); ++x)
            Cover(picture, x, RoundToInt(foot.y) + row, reach - std::abs(x - foot.x) + 0.5f);
    }
}

void PaintFirs(Texture& picture, const Ridge& ridge) {
    Random random(ridge.seed);
    for (float x = 0; x < kRidgeWidth; x += ridge.firHeight * random.Float(0.12f, 0.45f)) {
        const float clump = TilingNoise({x / kRidgeWidth, 0.3f}, {8, 1}, 2, ridge.seed + 1);
        const float height = ridge.firHeight * random.Float(0.6f, 1) * SmoothRamp(-0.5f, 0.25f, clump);
        // The foot is sunk by a tenth of the height, so that no gap shows on a slope.
        if (clump > -0.08f) PaintFir(picture, {x, ridge.SkylineAt(x) - height * 0.1f}, height);
    }
}

}  // namespace

float Ridge::SkylineAt(float x) const {
    const Vec2 place{Repeat(x / kRidgeWidth, 1), 0.37f};
    if (!jagged) return level + relief * TilingNoise(place, {features, 1}, 3, seed, 0.45f);
    // Folding the noise at zero makes the sharp peaks: 0 gives 1, and 0.25 either way gives 0.
    const float peaks = 1 - 4 * std::abs(TilingNoise(place, {features, 1}, 1, seed));
    return level + relief * (0.7f * peaks + 0.4f * TilingNoise(place, {features * 2, 1}, 5, seed + 1, 0.48f));
}

TexturePtr Ridge::Picture() const {
    return Assets::Cached<Texture>(fmt::format("Title/{}", name), [this] {
        Texture picture({kRidgeWidth, height});
        picture.mipmaps = false;
        PaintSlopes(picture, *this);
        if (firHeight > 0) PaintFirs(picture, *this);
        return picture;
    });
}

}  // namespace title
