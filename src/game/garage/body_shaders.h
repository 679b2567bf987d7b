// The shaders that take a vehicle's paint and dirt. All read "_DirtColor", whose alpha is how clean the surface is.
#pragma once

#include <array>
#include <string_view>

namespace BodyShaders {

/// Paint and wraps wherever the vertices are tinted. "_PaintColor" covers the material's "_Color" by its alpha.
inline constexpr const char* kBody = "Korrinth/Body";
/// "_BaseColor" wherever the vertices are tinted.
inline constexpr const char* kColorDirt = "Korrinth/Color dirt";
/// The vertex colours times "_Texture". On a rim that is a map of four colours: dark grey at uv (0.25, 0.25), white
/// at (0.75, 0.25), the rim's colour at (0.25, 0.75) and the beadlock's at (0.75, 0.75).
inline constexpr const char* kDiffuseDirt = "Korrinth/Diffuse dirt";
/// The same, with the dirt's pattern laid out by uv and not by position, for meshes that stretch.
inline constexpr const char* kDiffuseDirtByUv = "Korrinth/Diffuse dirt with UV0 for dirt";
/// The vertex colours; gets dirty before anything else does.
inline constexpr const char* kTire = "Korrinth/Tire";

inline constexpr std::array<std::string_view, 5> kAll{kBody, kColorDirt, kDiffuseDirt, kDiffuseDirtByUv, kTire};

}  // namespace BodyShaders
