/*
 * Paints patterns over what a texture already holds. Wash asks a painter for a shade and an amount
 * at each pixel, while Strew scatters features that Dab draws as soft ellipses. Both end in Cover,
 * which blends with the pixel beneath, so patterns can be layered and their order matters. Dabs
 * and cell lookups wrap around the sides, and the random numbers come from the style's seed, so
 * the same style on the same texture gives the same picture.
 */
#include "engine/shapes/patterns.h"

#include "engine/math/noise.h"
#include "engine/math/random.h"

namespace patterns {
namespace {

// The colour's alpha acts as opacity: an amount of 0.5 with alpha 0.5 moves the pixel a quarter of
// the way.
void Cover(Color32& pixel, Color color, float amount) {
    if (amount > 0) pixel = Lerp(Color(pixel), color.WithAlpha(1), amount * color.a);
}

/// `paint(uv)` gives the shade, from dark to light, and how much of it to lay on.
template <class Painter>
void Wash(Texture& texture, const Style& style, Painter paint) {
    ForEachCell(texture.pixels.Area(), [&](int x, int y) {
        // Adding 0.5 samples pixel centres: in a texture 4 wide, x = 0 gives 0.125.
        const auto [shade, amount] = paint((Vec2(x, y) + 0.5f) / Vec2(texture.Size()));
        Cover(texture.pixels(x, y), Lerp(style.dark, style.light, shade), amount);
    });
}

/// An ellipse, measured in pixels, that carries on across the sides. It is lighter at the top by `relief`.
void Dab(Texture& texture, Vec2 center, Vec2 radii, float angle, Color color, float relief = 0) {
    const Vec2 axis(std::cos(angle), std::sin(angle));
    // Half the size of a box around the turned ellipse, with one pixel more for the soft edge.
    const Vec2 reach = glm::abs(axis) * radii.x + radii.y + 1.0f;
    ForEachCell({Int2(glm::floor(center - reach)), Int2(glm::ceil(center + reach))}, [&](int x, int y) {
        const Vec2 offset = Vec2(x, y) + 0.5f - center;
        // The offset along and across the long axis, each divided by its radius, so that 1 lies on
        // the outline.
        const float out = Length(Vec2(glm::dot(offset, axis), offset.y * axis.x - offset.x * axis.y) / radii);
        Cover(texture.pixels(WrapIndex(x, texture.Size().x), WrapIndex(y, texture.Size().y)),
              color.Shade(1 + relief * offset.y / radii.x), Clamp01((1 - out) * radii.y + 0.5f));
    });
}

/// Calls `paint(center, radius, angle, color)` for each feature.
template <class Painter>
void Strew(const Texture& texture, const Style& style, Painter paint) {
    Random random(style.seed);
    for (int i = 0; i < style.count; ++i) {
        // Drawn in separate statements to fix their order; a different order would change the
        // picture for a given seed.
        const float x = random.Value();
        const float y = random.Value();
        const float size = random.Value();
        const float angle = random.Float(0, kPi);
        const Color color = Lerp(style.dark, style.light, random.Value());
        // Squaring favours small features. With size 0.1 and a width of 256, radii run from 5.12
        // to 12.8, and a draw of 0.5 gives 7.04.
        const float radius = style.size * float(texture.Size().x) * Lerp(0.2f, 0.5f, size * size);
        paint(Vec2(x, y) * Vec2(texture.Size()), radius, angle, color);
    }
}

/// The picture divided among scattered points, one in each square of a grid.
class Cells {
public:
    struct Hit {
        Vec2 offset;   ///< From the nearest point, in cells.
        Vec3 traits;   ///< Three random numbers of that point's own.
        float border;  ///< About how far the next cell is.
    };

    explicit Cells(const Style& style) : points_(Int2(std::max(style.count, 1))), seed_(style.seed) {
        Random random(style.seed);
        // Keeps each coordinate between 0 and 1, so a point stays inside its own square.
        for (Vec3& point : points_.Values()) point = 0.5f + 0.5f * random.InsideUnitSphere();
    }

    Hit At(Vec2 uv) const {
        const int count = points_.Size().x;
        // The noise bends the borders, which would otherwise be straight lines.
        const Vec2 place = uv * float(count) + 0.22f * TilingNoise(uv, {8, 8}, 2, seed_);
        const Int2 home(glm::floor(place));
        Hit hit;
        float nearest = kInfinity;
        float second = kInfinity;
        ForEachCell({home - 1, home + 2}, [&](int x, int y) {
            const Vec3 point = points_(WrapIndex(x, count), WrapIndex(y, count));
            const Vec2 offset = place - Vec2(x, y) - Vec2(point);
            const float distance = SqrLength(offset);
            // Runs before nearest is updated, so a new nearest point hands the old one down to
            // second. With 0.09 and 0.25 held, a distance of 0.04 leaves 0.04 and 0.09.
            second = std::min(second, std::max(distance, nearest));
            if (distance >= nearest) return;
            nearest = distance;
            hit = {offset, point};
        });
        // The distances are squared until here: 0.04 and 0.16 give (0.4 - 0.2) / 2 = 0.1. Midway
        // between two points it is 0.
        hit.border = (std::sqrt(second) - std::sqrt(nearest)) / 2;
        return hit;
    }

private:
    Grid<Vec3> points_;
    int seed_;
};

}  // namespace

void Clouds(Texture& texture, const Style& style) {
    Wash(texture, style,
         [&](Vec2 uv) { return std::pair(0.5f + TilingNoise(uv, Int2(style.count), 3, style.seed, 0.7f), 1.0f); });
}

void Blotches(Texture& texture, const Style& style) {
    Wash(texture, style, [&](Vec2 uv) {
        const float noise = TilingNoise(uv, Int2(style.count), 3, style.seed, 0.65f);
        // Noise below 0.08 leaves the texture bare, and shades start from dark near that edge;
        // noise of 0.3 gives shade 0.5 at full cover.
        return std::pair(InverseLerp(0.1f, 0.5f, noise), SmoothRamp(0.08f, 0.16f, noise));
    });
}

void Blades(Texture& texture, const Style& style) {
    Strew(texture, style, [&](Vec2 center, float radius, float angle, Color color) {
        // The half-width is fixed in pixels, so only the length grows with the texture.
        Dab(texture, center, {radius, 0.7f}, angle, color);
    });
}

void Pebbles(Texture& texture, const Style& style) {
    Strew(texture, style, [&](Vec2 center, float radius, float angle, Color color) {
        const Vec2 radii(radius, 0.72f * radius);
        // The shadow goes down first, so the pebble covers most of it. For radius 10 it is 11 by
        // 7.92 and sits 3.5 pixels lower.
        Dab(texture, center - Vec2(0, 0.35f * radius), radii * 1.1f, angle, kBlack.WithAlpha(0.22f * color.a));
        Dab(texture, center, radii, angle, color, 0.12f);
    });
}

void Plates(Texture& texture, const Style& style) {
    const Cells cells(style);
    Wash(texture, style, [&](Vec2 uv) {
        const Cells::Hit hit = cells.At(uv);
        // The point's own traits give each plate a slope of its own, and the last term lightens
        // the upper side of them all.
        const float tilt = glm::dot(hit.offset, Vec2(hit.traits) - 0.5f) + 0.35f * hit.offset.y;
        // Darkens the joints: the factor is 0.45 on a border and reaches 1 at 1/22 of a cell from
        // it.
        return std::pair((hit.traits.z + tilt) * Lerp(0.45f, 1, hit.border * 22), 1.0f);
    });
}

void Cracks(Texture& texture, const Style& style) {
    const Cells cells(style);
    Wash(texture, style, [&](Vec2 uv) {
        const float open = SmoothRamp(-0.2f, 0.25f, TilingNoise(uv, {4, 4}, 1, style.seed + 1));
        // The size is a share of the texture, and times the count it is in cells: 0.01 with 8
        // cells fades a crack out at 0.08. Where open is 0, no crack shows.
        return std::pair(open, open * SmoothRamp(style.size * float(style.count), 0, cells.At(uv).border));
    });
}

void Strata(Texture& texture, const Style& style) {
    Wash(texture, style, [&](Vec2 uv) {
        const float bed = TilingNoise(uv, {1, style.count}, 3, style.seed, 0.6f);
        // The ramp puts a sharp step between beds, and 0.2 centres it again: noise of -0.1 gives
        // 0.23, and 0.1 gives 0.77.
        return std::pair(0.5f + 0.7f * bed + 0.4f * SmoothRamp(-0.03f, 0.03f, bed) - 0.2f, 1.0f);
    });
}

void Ripples(Texture& texture, const Style& style) {
    Wash(texture, style, [&](Vec2 uv) {
        const float phase =
            Repeat(uv.y * float(style.count) + 2 * uv.x + 1.5f * TilingNoise(uv, {4, 4}, 2, style.seed), 1);
        // A slow rise and a steep fall, both 0 where the phase wraps, so there is no jump between
        // ripples.
        const float lit = SmoothRamp(0, 0.7f, phase) * SmoothRamp(1, 0.8f, phase);
        return std::pair(lit, SmoothRamp(-0.45f, 0.25f, TilingNoise(uv, {2, 2}, 1, style.seed + 3)));
    });
}

}  // namespace patterns
