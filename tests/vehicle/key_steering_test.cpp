// How far a held steering key turns the wheels, judged by the turn and the bend that follow from it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math.h"
#include "game/vehicle/key_steering.h"

namespace {

using CustomVP::KeySteeringFor;

constexpr float kWheelbase = 3;  // Metres.
constexpr float kLock = 35;      // Degrees.

// What sets a reach: the whole lock, a turn of 35 degrees a second, or a bend that pulls 7 m/s² sideways.
enum Limit { kFullLock, kTurnRate, kGrip, kNothing };

/// On wheels turned `reach` of the lock at `speed` m/s.
Limit SetBy(float reach, float speed) {
    const float turn = std::tan(reach * kLock * kDegToRad) / kWheelbase;  // 1/m
    if (reach == 1) return kFullLock;
    if (std::abs(speed * turn * kRadToDeg - 35) < 1e-2f) return kTurnRate;
    if (std::abs(speed * speed * turn - 7) < 1e-3f) return kGrip;
    return kNothing;
}

TEST(KeyReach, AKeyFirstTurnsNoFasterThanAPlayerFollowsThenWindsOnToTheBendTheTyresHold) {
    struct Case {
        float speed;  // m/s
        Limit first, woundOn;
    };
    for (const Case c : {Case{0, kFullLock, kFullLock},
                         {-0.5f, kFullLock, kFullLock},
                         {4, kTurnRate, kFullLock},
                         {10, kTurnRate, kGrip},
                         {-10, kTurnRate, kGrip},
                         {25, kGrip, kGrip}}) {
        const Input::KeySteering keys = KeySteeringFor(kWheelbase, c.speed, kLock);
        EXPECT_EQ(SetBy(keys.reach, std::abs(c.speed)), c.first) << c.speed;
        EXPECT_EQ(SetBy(keys.windOnReach, std::abs(c.speed)), c.woundOn) << c.speed;
        EXPECT_LE(keys.reach, keys.windOnReach) << c.speed;
        EXPECT_FLOAT_EQ(keys.easeOut * 0.25f, keys.reach) << "out to the first reach in a quarter of a second";
        EXPECT_FLOAT_EQ(keys.windOn * 0.5f, keys.windOnReach - keys.reach) << "wound on in half a second";
        EXPECT_FLOAT_EQ(keys.easeBack, 10) << "back from full lock in a tenth of a second";
    }
}

TEST(KeyReach, WithoutAWheelbaseOrALockAKeyReachesFullLock) {
    for (const auto& [wheelbase, lock] :
         {std::pair<std::optional<float>, float>{std::nullopt, kLock}, {kWheelbase, 0}}) {
        const Input::KeySteering keys = KeySteeringFor(wheelbase, 10, lock);
        EXPECT_EQ(keys.reach, 1);
        EXPECT_EQ(keys.windOnReach, 0);
        EXPECT_EQ(keys.windOn, 0);
        EXPECT_FLOAT_EQ(keys.easeOut, 4);
    }
}

}  // namespace
