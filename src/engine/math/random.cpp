/*
 * Steps a 64-bit state once per Next and shapes the result into fractions, whole numbers and
 * points, the last by redrawing until one fits.
 */
#include "engine/math/random.h"

#include <random>

Random& Random::Shared() {
    static Random shared = [] {
        std::random_device system;
        return Random(static_cast<int64_t>(uint64_t{system()} << 32 | system()));
    }();
    return shared;
}

uint32_t Random::Next() {
    // SplitMix64.
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

float Random::Value() {
    // 24 bits fit a float exactly, and dividing by the largest of them lets both 0 and 1 occur.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

int Random::Int(int low, int high) {
    const uint64_t span = std::max<int64_t>(int64_t{high} - low, 0);
    // Scales without a modulo and leaves out high: for 10..20, a draw of 2^31 gives 10 + 5 = 15.
    // An empty or reversed range gives low.
    return static_cast<int>(low + static_cast<int64_t>(Next() * span >> 32));
}

Vec2 Random::InsideUnitCircle() {
    Vec2 point;
    do {
        point.x = Float(-1, 1);
        point.y = Float(-1, 1);
    } while (SqrLength(point) > 1);
    return point;
}

Vec3 Random::InsideUnitSphere() {
    Vec3 point;
    // Points close to the centre are redrawn too, so that OnUnitSphere has a length to divide by.
    do {
        for (int axis = 0; axis < 3; ++axis) point[axis] = Float(-1, 1);
    } while (SqrLength(point) > 1 || SqrLength(point) < 1e-6f);
    return point;
}

Vec3 Random::OnUnitSphere() {
    return Normalized(InsideUnitSphere());
}
