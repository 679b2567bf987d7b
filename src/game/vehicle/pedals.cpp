#include "game/vehicle/pedals.h"

#include "engine/math/math.h"

namespace CustomVP {
namespace {

constexpr float kRollingSpeed = 1;         // mph. Above it, pulling back brakes and does not reverse.
constexpr float kReverseAfterStop = 0.4f;  // Game seconds held back at a stand.

}  // namespace

Pedals PedalsFor(const PedalInput& input, float seconds, std::optional<float>& stoppingFor) {
    const bool rolling = input.speed > kRollingSpeed;
    const bool pulledBack = input.pull < 0;
    if (!pulledBack || input.manual) {
        stoppingFor.reset();
    } else if (rolling) {
        stoppingFor = 0;
    } else if (stoppingFor) {
        *stoppingFor += seconds;
        if (*stoppingFor >= kReverseAfterStop) stoppingFor.reset();
    }
    const bool stopping = stoppingFor && !rolling;
    const bool braking = rolling || input.manual || stopping;
    // At a crawl, and in the air, the pull passes as it is, and below 0 it reverses.
    const bool throttleForward = (rolling && input.grounded) || input.manual || stopping;
    return {.brake = braking ? Clamp01(-input.pull) : 0,
            .throttle = throttleForward ? Clamp01(input.pull) : input.pull};
}

}  // namespace CustomVP
