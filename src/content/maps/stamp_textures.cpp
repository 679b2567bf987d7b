#include "content/maps/stamp_textures.h"

namespace {

/// A number with 12 bits after the point. A picture runs from -kOne to kOne both ways.
using Fixed = int64_t;
constexpr int kFractionBits = 12;
constexpr Fixed kOne = 1 << kFractionBits;

constexpr Fixed Percent(int percent) {
    return kOne * percent / 100;
}

constexpr Fixed Times(Fixed a, Fixed b) {
    return a * b >> kFractionBits;
}

constexpr Fixed Mix(Fixed a, Fixed b, Fixed t) {
    return a + Times(b - a, t);
}

constexpr Fixed Ease(Fixed t) {
    return t * t * (3 * kOne - 2 * t) >> 2 * kFractionBits;
}

/// 0 at `from` percent and 1 at `to` percent, with level ends.
constexpr Fixed Ramp(int from, int to, Fixed value) {
    return Ease(std::clamp<Fixed>((value - Percent(from)) * kOne / (Percent(to) - Percent(from)), 0, kOne));
}

struct Spot {
    Fixed x;
    Fixed y;

    /// The square root of a whole number this small is exact enough everywhere to be cut to the same result.
    Fixed Radius() const { return static_cast<Fixed>(std::sqrt(static_cast<double>(x * x + y * y))); }
};

/// Gradient noise with features one unit wide, about -0.7..0.7.
Fixed Noise(Spot at, uint32_t seed) {
    const Fixed dx = at.x & (kOne - 1);
    const Fixed dy = at.y & (kOne - 1);
    const auto corner = [&](int right, int up) {
        uint32_t hash = uint32_t((at.x >> kFractionBits) + right) * 0x9e3779b1 ^
                        uint32_t((at.y >> kFractionBits) + up) * 0x85ebca77 ^ seed * 0xc2b2ae3d;
        hash = (hash ^ hash >> 15) * 0x2c1b3c6d;
        return ((Fixed(hash >> 24) - 128) * (dx - right * kOne) + (Fixed(hash >> 16 & 255) - 128) * (dy - up * kOne)) >>
               7;
    };
    return Mix(Mix(corner(0, 0), corner(1, 0), Ease(dx)), Mix(corner(0, 1), corner(1, 1), Ease(dx)), Ease(dy));
}

enum class Crests { Round, Sharp };

/// Layers of noise, with `waves` features from the picture's middle to its side in the first. About -1..1.
Fixed Relief(Spot at, int waves, int octaves, uint32_t seed, Crests crests = Crests::Round) {
    at = {at.x * waves + Percent(37), at.y * waves + Percent(61)};
    Fixed sum = 0;
    for (Fixed strength = Percent(140); octaves > 0; --octaves, strength = Times(strength, Percent(37))) {
        const Fixed noise = Noise(at, seed++);
        sum += Times(strength, crests == Crests::Sharp ? Percent(36) - 2 * std::abs(noise) : noise);
        // Twice as fine, and turned so that the lattices never line up.
        at = {(8 * at.x - 6 * at.y) / 5, (6 * at.x + 8 * at.y) / 5};
    }
    return sum;
}

/// The radius, with an outline that wanders by some percent.
Fixed Ragged(Spot at, int percent, uint32_t seed) {
    return at.Radius() + Times(Relief(at, 2, 3, seed), Percent(percent));
}

/// Flat steps with steep risers.
Fixed Terraced(Fixed height, int steps) {
    const Fixed scaled = std::max<Fixed>(height, 0) * steps;
    return ((scaled & -kOne) + Ramp(55, 100, scaled & (kOne - 1))) / steps;
}

TexturePtr Picture(int side, const std::function<uint8_t(int x, int y)>& weightAt) {
    const auto texture = std::make_shared<Texture>(Int2(side));
    texture->wrap = Texture::Wrap::Clamp;
    ForEachCell(texture->pixels.Area(), [&](int x, int y) {
        const uint8_t weight = weightAt(x, y);
        texture->pixels(x, y) = {weight, weight, weight, weight};
    });
    return texture;
}

uint8_t Byte(Fixed weight) {
    return static_cast<uint8_t>((std::clamp<Fixed>(weight, 0, kOne) * 255 + kOne / 2) >> kFractionBits);
}

using Shape = Fixed (*)(Spot);

/// Each fades out over the last `margin` percent of the way to its border, which is exactly 0.
std::vector<TexturePtr> Stamps(int side, int margin, std::initializer_list<Shape> shapes) {
    std::vector<TexturePtr> stamps;
    for (const Shape shape : shapes) {
        stamps.push_back(Picture(side, [&](int x, int y) {
            const Spot at{(2 * x + 1 - side) * kOne / (side - 1), (2 * y + 1 - side) * kOne / (side - 1)};
            const Fixed fade = Times(Ramp(0, margin, kOne - std::abs(at.x)), Ramp(0, margin, kOne - std::abs(at.y)));
            return Byte(Times(std::clamp<Fixed>(shape(at), 0, kOne), fade));
        }));
    }
    return stamps;
}

// ---- Whole landscapes

Fixed Island(Spot at) {
    return Ramp(112, 35, at.Radius());
}

Fixed Downs(Spot at) {
    return Times(Island(at), Percent(50) + Times(Relief(at, 3, 5, 10), Percent(42)));
}

Fixed Range(Spot at) {
    const Fixed ridges = std::max<Fixed>(Percent(58) + Times(Relief(at, 2, 5, 20, Crests::Sharp), Percent(52)), 0);
    return Times(Island(at), Times(ridges, ridges));
}

Fixed Mesas(Spot at) {
    const Fixed land = Times(Island(at), Percent(48) + Times(Relief(at, 2, 5, 30), Percent(75)));
    return Mix(land, Terraced(land, 4), Percent(65));
}

Fixed Caldera(Spot at) {
    const Fixed radius = at.Radius() + Times(Relief(at, 2, 2, 40), Percent(22));
    const Fixed rim = Times(Ramp(8, 48, radius), Ramp(100, 44, radius));
    return Times(rim, Percent(68) + Times(Relief(at, 4, 4, 44, Crests::Sharp), Percent(24)));
}

Fixed Knolls(Spot at) {
    return Times(Island(at), Percent(32) + Times(Relief(at, 4, 4, 50), Percent(32)));
}

Fixed Canyons(Spot at) {
    const Fixed walls = Ramp(0, 60, std::abs(Relief(at, 2, 4, 60)));
    return Times(Island(at), Percent(22) + Times(walls, Percent(34)) + Times(Relief(at, 4, 3, 66), Percent(16)));
}

// ---- What an author stamps

Fixed Dome(Spot at) {
    return Ramp(100, 0, at.Radius());
}

Fixed Plateau(Spot at) {
    return Ramp(96, 58, at.Radius());
}

Fixed Square(Spot at) {
    return Times(Ramp(98, 66, std::abs(at.x)), Ramp(98, 66, std::abs(at.y)));
}

Fixed Peak(Spot at) {
    return Times(Ramp(95, -10, Ragged(at, 25, 70)),
                 Percent(85) + Times(Relief(at, 3, 3, 74, Crests::Sharp), Percent(22)));
}

Fixed Ring(Spot at) {
    return Times(Ramp(20, 58, at.Radius()), Ramp(98, 60, at.Radius()));
}

Fixed Moguls(Spot at) {
    return Times(Ramp(100, 55, at.Radius()), Percent(40) + Times(Relief(at, 4, 2, 80), Percent(70)));
}

// ---- Mud

Fixed Wallow(Spot at) {
    return Ramp(90, 62, Ragged(at, 25, 90));
}

Fixed Lane(Spot at) {
    return Ramp(95, 65, Ragged({at.x * 5 / 2, at.y}, 20, 94));
}

Fixed Puddles(Spot at) {
    return Times(Ramp(98, 70, at.Radius()), Ramp(-22, 8, Relief(at, 3, 2, 98)));
}

}  // namespace

std::vector<TexturePtr> GenerationStamps() {
    return Stamps(512, 28, {Downs, Range, Mesas, Caldera, Knolls, Canyons});
}

std::vector<TexturePtr> EditingStamps() {
    return Stamps(256, 4, {Dome, Plateau, Square, Peak, Ring, Moguls});
}

std::vector<TexturePtr> MudStamps() {
    return Stamps(128, 4, {Wallow, Lane, Puddles});
}

std::vector<TexturePtr> PathPatterns() {
    constexpr int kRows = 256;
    // From the border at 0 to the middle at 1: round, flat-topped, and a pair of ruts.
    constexpr Fixed (*kProfiles[])(Fixed) = {
        [](Fixed in) { return Ramp(0, 100, in); }, [](Fixed in) { return Ramp(0, 40, in); },
        [](Fixed in) { return Times(Ramp(0, 45, in), kOne - Times(Ramp(60, 95, in), Percent(70))); }};
    std::vector<TexturePtr> patterns;
    for (const auto profile : kProfiles)
        patterns.push_back(
            Picture(kRows, [&](int, int y) { return Byte(profile(kOne - std::abs(2 * y - kRows) * kOne / kRows)); }));
    return patterns;
}
