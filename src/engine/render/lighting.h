#pragma once

#include "engine/math/color.h"

/// The scene's sun, sky and air. Every scene load starts from the defaults.
struct Lighting {
    static Lighting& Current();

    Vec3 sunDirection = Euler(42, -35, 0) * kForward;  ///< The way its light travels.
    Color sunColor = Color::Hex(0xfff0d8);
    float sunIntensity = 2.6f;
    float shadowStrength = 1;

    Color ambientSky = Color::Hex(0x9db9de);
    Color ambientGround = Color::Hex(0x80705a);
    Color ambientTint;  ///< Multiplies both; the game moves it, and white leaves the authored light alone.

    Color zenith = Color::Hex(0x3f7fd6);
    Color horizon = Color::Hex(0xc9dcec);  ///< Also the colour of the fog.
    float cloudCover = 0.45f;
    float skyRotation = 0;  ///< Degrees about y.

    float fogDensity = 0.0022f;  ///< For each metre.
};
