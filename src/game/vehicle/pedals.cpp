#include "game/vehicle/pedals.h"

#include "engine/math/math.h"

namespace CustomVP {
namespace {

constexpr float kRollingSpeed = 1;         // mph. Above it, pulling back brakes and does not reverse.
constexpr float kReverseAfterStop = 0.4f;  // Game seconds held back at a stand.
constexpr float kReverseFull = 9;          // mph backwards. From here the reverse throttle fades out,
constexpr float kReverseTop = 12;          // and here it is gone: a vehicle backs off a rock, not down the trail.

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
    const float throttle = throttleForward ? Clamp01(input.pull) : input.pull;
    const float reverseShare = Clamp01((kReverseTop + input.speed) / (kReverseTop - kReverseFull));
    return {.brake = braking ? Clamp01(-input.pull) : 0,
            .throttle = throttle < 0 && input.grounded ? throttle * reverseShare : throttle};
}

}  // namespace CustomVP
