// What one forward-and-back input makes of the brake and the throttle, frame by frame.
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "game/vehicle/pedals.h"

namespace {

using CustomVP::PedalInput;
using CustomVP::Pedals;
using CustomVP::PedalsFor;

constexpr float kFrame = Time::kFrame;

// The optional is the clock of a stop in progress, carried from frame to frame. Empty means no
// stop is under way, so a back pull at a stand reverses at once; zero means this pull is still
// braking a rolling vehicle, and the clock only runs once it stands.
TEST(Pedals, AnAutomaticBrakesWhileRollingAndReversesOnlyOnceStoppedThenPulledAgainOrHeldAndNoFasterThanItsTop) {
    struct Case {
        const char* what;
        PedalInput input;
        std::optional<float> stoppingBefore;
        Pedals pedals;
        std::optional<float> stoppingAfter;
    };
    // Pedals are written brake first, then throttle. The rows at 0.38 and 0.39 bracket the pause:
    // one more frame on the first still brakes, on the second it reverses and empties the clock.
    // On the ground, reverse throttle is halved at -10.5 and gone by -12, while in the air it
    // stays full even at -20.
    const Case cases[] = {
        {"forward at speed", {.pull = 1, .speed = 20, .grounded = true}, {}, {0, 1}, {}},
        {"back at speed", {.pull = -1, .speed = 20, .grounded = true}, {}, {1, 0}, 0.0f},
        {"half back at speed", {.pull = -0.5f, .speed = 20, .grounded = true}, {}, {0.5f, 0}, 0.0f},
        {"back, just brought to a stand", {.pull = -1, .speed = 0, .grounded = true}, 0.0f, {1, 0}, kFrame},
        {"back, held at a stand nearly long enough", {.pull = -1, .grounded = true}, 0.38f, {1, 0}, 0.38f + kFrame},
        {"back, held at a stand long enough", {.pull = -1, .grounded = true}, 0.39f, {0, -1}, {}},
        {"back again at a stand", {.pull = -1, .grounded = true}, {}, {0, -1}, {}},
        {"back, reversing", {.pull = -1, .speed = -5, .grounded = true}, {}, {0, -1}, {}},
        {"back, reversing between full and top", {.pull = -1, .speed = -10.5f, .grounded = true}, {}, {0, -0.5f}, {}},
        {"back, reversing at the top", {.pull = -1, .speed = -12, .grounded = true}, {}, {0, 0}, {}},
        {"back, rolling back faster downhill", {.pull = -1, .speed = -20, .grounded = true}, {}, {0, 0}, {}},
        {"let go at a stand", {.pull = 0, .grounded = true}, 0.1f, {0, 0}, {}},
        {"forward at a stand while stopping", {.pull = 0.5f, .grounded = true}, 0.1f, {0, 0.5f}, {}},
        {"back in the air", {.pull = -1, .speed = 20}, {}, {1, -1}, 0.0f},
        {"back in the air, rolling back fast", {.pull = -1, .speed = -20}, {}, {0, -1}, {}},
        {"forward in the air", {.pull = 1, .speed = 20}, {}, {0, 1}, {}},
    };
    for (const Case& c : cases) {
        // PedalsFor changes the clock through a reference, so each row works on its own copy.
        std::optional<float> stopping = c.stoppingBefore;
        const Pedals pedals = PedalsFor(c.input, kFrame, stopping);
        EXPECT_EQ(pedals.brake, c.pedals.brake) << c.what;
        EXPECT_EQ(pedals.throttle, c.pedals.throttle) << c.what;
        EXPECT_EQ(stopping, c.stoppingAfter) << c.what;
    }
}

TEST(Pedals, AManualGearboxBrakesOnBackAndDrivesOnForwardAtAnySpeed) {
    for (const float speed : {-5.0f, 0.0f, 20.0f}) {
        for (const float pull : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
            std::optional<float> stopping = 0.2f;
            const Pedals pedals = PedalsFor({.pull = pull, .speed = speed, .manual = true}, kFrame, stopping);
            EXPECT_EQ(pedals.brake, std::max(-pull, 0.0f)) << pull << " at " << speed;
            EXPECT_EQ(pedals.throttle, std::max(pull, 0.0f)) << pull << " at " << speed;
            EXPECT_FALSE(stopping);
        }
    }
}

}  // namespace
