#pragma once

#include "engine/math/color.h"

/// The scene's sun, sky and air. Every scene load starts from the defaults.
struct Lighting {
    static Lighting& Current();

    Vec3 sunDirection = Euler(40, -55, 0) * kForward;  ///< The way its light travels.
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

    float overcast = 0;  ///< 0..1: closes the clouds and greys the sky. The sun and the horizon are left to the game.
    Color ridgeColor = Color::Hex(0x5f7f98);  ///< Of the far mountains, before the haze.
    float ridgeHeight = 1;                    ///< 0 for an open horizon.

    float wind = 1;              ///< How much plants sway.
    float fogDensity = 0.0022f;  ///< For each metre.
};

Lighting Lerp(const Lighting& a, const Lighting& b, float t);
