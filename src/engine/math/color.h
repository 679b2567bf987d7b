#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/math.h"

/// An sRGB colour with straight alpha, channels 0..1. The renderer converts it to linear light.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 Vector() const { return {r, g, b, a}; }
    Vec4 Linear() const { return {glm::pow(glm::max(Vec3(r, g, b), 0.0f), Vec3(2.2f)), a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; alpha stays.
    constexpr Color Shade(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color Lerp(Color a, Color b, float t) {
    return Color::From(Lerp(a.Vector(), b.Vector(), t));
}

/// "#rrggbb", or "#rrggbbaa" with alpha; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

/// A colour in four bytes, as vertices and pictures store it.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    Color32(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    static uint8_t Byte(float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); }
};
