// What vehicles are made of.
#pragma once

#include "engine/shapes/shapes.h"

class Yaml;

namespace body {

/// A `shapes::Look` that a vehicle's file can name: one of those below, or "#rrggbb" for an enamel.
struct Look : shapes::Look {};
void Read(const Yaml& yaml, Look& look);

constexpr Look Fixed(uint32_t rgb, float gloss, float metal = 0, float glow = 0) {
    return {{Color::Hex(rgb), gloss, metal, glow, 0}};
}

/// Takes the paint on the body, and the group's colour on a fitting.
inline constexpr Look kPaint{{kWhite, 0.85f}};
inline constexpr Look kDarkPaint{{kWhite.Shade(0.6f), 0.6f}};
inline constexpr Look kCoated{{kWhite, 0.45f}};

inline constexpr Look kBlackout = Fixed(0x111214, 0);
inline constexpr Look kTrim = Fixed(0x2b2d31, 0.25f);
// A cab lies in its own shadow, so what is inside it glows a little.
inline constexpr Look kLining = Fixed(0x484a50, 0.05f, 0, 0.1f);
inline constexpr Look kHeadliner = Fixed(0x55565e, 0, 0, 0.16f);
inline constexpr Look kDial = Fixed(0xf2ecd8, 0, 0, 0.2f);
inline constexpr Look kIron = Fixed(0x4b4e54, 0.4f, 0.3f);
inline constexpr Look kAlloy = Fixed(0xa9adb3, 0.5f, 0.45f);
inline constexpr Look kChrome = Fixed(0xe6e9ec, 1, 0.7f);
inline constexpr Look kIvory = Fixed(0xeeeadf, 0.8f);
inline constexpr Look kLeather = Fixed(0x7a5236, 0.2f);
inline constexpr Look kCanvas = Fixed(0xa8946a, 0);
inline constexpr Look kRedEnamel = Fixed(0xc42a20, 0.6f);
inline constexpr Look kLens = Fixed(0xfff4d6, 1, 0, 0.22f);
inline constexpr Look kAmberLens = Fixed(0xff9a1a, 1, 0, 0.16f);
inline constexpr Look kRedLens = Fixed(0xc8140f, 1, 0, 0.16f);
inline constexpr Look kBlueLens = Fixed(0x1c56e8, 1, 0, 0.2f);
inline constexpr Look kGlass{{Color::Hex(0x16222e, 0.7f), 1, 0.25f, 0, 0}};

}  // namespace body
