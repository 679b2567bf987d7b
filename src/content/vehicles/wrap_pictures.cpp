// A wrap is white, for its colour to tint. Its u runs from tail to nose, and its v from the sill over to the top.
#include "content/vehicles/wrap_pictures.h"

#include <fmt/format.h>

#include "engine/math/noise.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"

namespace {

constexpr Int2 kSize{512, 256};
constexpr float kEdge = 0.004f;

/// Ink where `depth` is positive, with a soft edge.
Color Ink(float depth, float shade = 1) {
    // A depth of 0 gives half alpha, and kEdge gives full ink. Painters scale their depth to set
    // the softness: the 0.4 in Flames spreads the edge over 0.01 of u either way.
    return kWhite.Shade(shade).WithAlpha(InverseLerp(-kEdge, kEdge, depth));
}

float Band(float value, float middle, float halfWidth) {
    return halfWidth - std::abs(value - middle);
}

Color Stripes(Vec2 uv) {
    const float v = uv.y - 0.12f * SmoothRamp(0.3f, 0.12f, uv.x);
    return Ink(std::max({Band(v, 0.2f, 0.03f), Band(v, 0.26f, 0.012f), Band(v, 0.147f, 0.006f)}));
}

Color Flames(Vec2 uv) {
    const float wave = uv.y * 11 + 0.3f * std::sin(uv.x * 26);
    // The tongue's length changes with floor(wave), but PingPong is 0 at whole waves, so the jump
    // never shows. Lengths lie between 0.15 and 0.33, reaching from 0.68 towards the tail.
    const float tongue = std::pow(PingPong(2 * wave, 1), 1.6f) * (0.24f + 0.09f * std::sin(std::floor(wave) * 2.4f));
    const float depth = uv.x - (0.68f - tongue);
    return Ink(depth * 0.4f, Lerp(0.72f, 1, depth * 5));
}

Color Camouflage(Vec2 uv) {
    const float light = Noise(uv * Vec2(14, 9)) - 0.12f;
    const float dark = Noise(uv * Vec2(17, 11), 1) - 0.2f;
    return Ink(std::max(light, dark) * 0.3f, dark > 0 ? 0.35f : 1);
}

Color Chequers(Vec2 uv) {
    const Vec2 cells = Vec2(uv.x + uv.y * 0.15f, uv.y) * Vec2(34, 15);
    const Vec2 within = glm::abs(glm::fract(cells) - 0.5f);
    const bool inked = (FloorToInt(cells.x) + FloorToInt(cells.y)) % 2 == 0;
    // Columns up to 9 are full, at just over half a cell so that inked corners meet. Column 18 has
    // 0.4 of that size, and from 24 on nothing is drawn.
    const float size = 0.51f * InverseLerp(24, 9, std::floor(cells.x));
    return Ink(inked && size > 0 ? (size - std::max(within.x, within.y)) * 0.1f : -1);
}

Color Shards(Vec2 uv) {
    const float slant = (uv.x + uv.y * 0.45f) * 9;
    // Steps of 0.618 scatter the heights between 0.25 and 0.75: strip 0 gets 0.25, strip 1 about
    // 0.56.
    const float height = 0.25f + 0.5f * Repeat(std::floor(slant) * 0.618f, 1);
    const float depth = 0.45f * (1 - uv.y / height) - std::abs(Repeat(slant, 1) - 0.5f);
    return Ink(depth * 0.15f, FloorToInt(slant) % 3 == 0 ? 0.3f : 1);
}

Color Contours(Vec2 uv) {
    return Ink(Band(Repeat(Noise(uv * Vec2(6, 3.5f)) * 5, 1), 0.5f, 0.13f) * 0.04f);
}

}  // namespace

void RegisterWrapPictures() {
    int number = 0;
    // The place in this list gives the number, so reordering the painters would renumber their
    // pictures.
    for (const auto painter : {Stripes, Flames, Camouflage, Chequers, Shards, Contours})
        Assets::Register<Texture>(fmt::format("Wraps/Wrap{}", ++number),
                                  [painter] { return Texture::Painted(kSize, painter); });
}
