#pragma once

#include "engine/math/color.h"
#include "engine/scene/listed.h"
#include "engine/scene/node.h"

/// A lamp, or the game's handle on the sun. Lamps cast no shadows, and only the few nearest the camera shine.
class Light : public Listed<Light> {
public:
    enum class Kind {
        Point,
        Spot,  ///< Along the node's forward axis.
        Sun,   ///< Multiplies the colour, intensity and shadow strength of the sun in `Lighting`: for weather.
    };

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;  ///< At 1, a lamp lights what is near about as the sun does.
    float range = 10;
    float spotAngle = 60;  ///< Of the whole cone.
    float shadowStrength = 1;
};
