#include "game/vehicle/key_steering.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace CustomVP {
namespace {

constexpr float kBendGrip = 7;           // m/s² sideways
constexpr float kTurnRate = 35;          // Degrees of heading a second, before winding on.
constexpr float kTurnInSeconds = 0.25f;  // To the key's first lock.
constexpr float kWindOnSeconds = 0.5f;   // From there to the firm bend's.
constexpr float kReturnSeconds = 0.1f;   // From full lock to the middle.
constexpr float kLeastSpeed = 1e-3f;     // m/s, so that a vehicle at a stand reaches full lock.

}  // namespace

Input::KeySteering KeySteeringFor(std::optional<float> wheelbase, float speed, float lock) {
    Input::KeySteering keys;
    if (wheelbase && lock > 0) {
        const float moving = std::max(std::abs(speed), kLeastSpeed);
        const float gripBend = std::atan(*wheelbase * kBendGrip / (moving * moving));
        const float turnBend = std::atan(*wheelbase * kTurnRate * kDegToRad / moving);
        keys.windOnReach = Clamp(gripBend * kRadToDeg / lock, 0, 1);
        keys.reach = std::min(Clamp(turnBend * kRadToDeg / lock, 0, 1), keys.windOnReach);
        keys.windOn = (keys.windOnReach - keys.reach) / kWindOnSeconds;
    }
    keys.easeOut = keys.reach / kTurnInSeconds;
    keys.easeBack = 1 / kReturnSeconds;
    return keys;
}

}  // namespace CustomVP
