#pragma once

#include <cstdint>

#include "engine/math/math.h"

/// A seeded generator. Stored maps are rebuilt from its sequence, so that sequence is a file format and never changes.
/// C++ leaves the order of a call's arguments open: make one draw per statement.
class Random {
public:
    explicit Random(int64_t seed) : state_(static_cast<uint64_t>(seed)) {}
    /// For play, seeded from the system. Seeded work makes a generator of its own.
    static Random& Shared();

    uint32_t Next();
    /// 0..1, both included.
    float Value();
    /// Both ends included.
    float Float(float low, float high) { return low + (high - low) * Value(); }
    /// Without `high`; `low` when the range is empty.
    int Int(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Int(0, static_cast<int>(list.size())));
    }

private:
    uint64_t state_;
};
