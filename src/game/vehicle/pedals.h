// What a driver's one forward-and-back input asks of the brake and the throttle.
#pragma once

#include <optional>

namespace CustomVP {

struct PedalInput {
    float pull = 0;         ///< -1, held back, to 1, held forward.
    float speed = 0;        ///< mph, below 0 going backwards.
    bool grounded = false;  ///< By at least one wheel.
    bool manual = false;    ///< A manual gearbox, where back is always the brake and forward the throttle.
};

struct Pedals {
    float brake = 0;     ///< 0..1.
    float throttle = 0;  ///< -1..1; below 0 an automatic reverses.
};

/// Pulled back while rolling forward, the input brakes; the vehicle is then held at a stand, and reverses only when
/// pulled back again or after a pause there. `stoppingFor` is that stop: game seconds at a stand since the pull that
/// began it, or empty. It goes on by `seconds`. On the ground an automatic reverses no faster than a walk.
Pedals PedalsFor(const PedalInput& input, float seconds, std::optional<float>& stoppingFor);

}  // namespace CustomVP
