// The force of a winch cable, from nothing but the numbers.
#pragma once

#include "engine/math/math.h"

enum class CableType { CarToStatic, CarToCar };

struct Tug {
    CableType cableType = CableType::CarToStatic;
    Vec3 toTarget;          ///< From the winch to the far end.
    float slackLength = 0;  ///< The cable pulls when stretched beyond this.
    bool towing = false;
    float ropeForce = 0;    ///< N for each metre of stretch, and for full throttle.
    float ropeDamping = 0;  ///< N for each m/s.

    // ---- The vehicle
    Vec3 up = kUp;
    Vec3 velocity;
    float speed = 0;  ///< Signed miles an hour.
    float throttle = 0;
    Vec3 traction;  ///< What its tyres push it with.
};

Vec3 WinchPull(const Tug& tug);
