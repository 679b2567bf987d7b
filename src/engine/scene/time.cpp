/*
 * Reads and settings of one shared clock, which the loop moves on through TheClock.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace Time {
namespace {

Clock clock;

}  // namespace

float Delta() {
    return clock.delta;
}

float Now() {
    return static_cast<float>(clock.game);
}

float SinceSceneLoad() {
    // Subtracted as doubles, so a short time since loading stays exact late in a long game.
    return static_cast<float>(clock.game - clock.sceneLoaded);
}

float Real() {
    // Frame 90 reads as 1.5 s.
    return static_cast<float>(static_cast<double>(clock.frame) / kFramesPerSecond);
}

int FrameCount() {
    return clock.frame;
}

float Scale() {
    return clock.suspended ? 0 : clock.scale;
}

void SetScale(float scale) {
    clock.scale = std::max(scale, 0.0f);
}

void SetSuspended(bool suspended) {
    clock.suspended = suspended;
}

Clock& TheClock() {
    return clock;
}

}  // namespace Time
