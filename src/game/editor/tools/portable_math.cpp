/*
 * Works out sines from a series and arc cosines from a polynomial. Cosine is the same sine a
 * quarter turn on, and Euler multiplies three single-axis turns built from both.
 */
#include "game/editor/tools/portable_math.h"

#include <numbers>

namespace portable {
namespace {

constexpr double kRadiansInDegree = std::numbers::pi / 180;

float Sine(double degrees) {
    constexpr int kTerms = 8;
    // Brings the angle into -90..270, and the next line mirrors what lies past 90, so the series
    // sees only -90..90. 300 becomes -60, and 200 becomes -20.
    degrees -= 360 * std::floor((degrees + 90) / 360);
    const double x = (degrees > 90 ? 180 - degrees : degrees) * kRadiansInDegree;
    double series = 1;
    // Runs from the innermost term outwards: 1 - x²/6 * (1 - x²/20 * (...)).
    for (int n = kTerms; n > 0; --n) series = 1 - series * x * x / (2 * n * (2 * n + 1));
    return static_cast<float>(x * series);
}

Quat Turn(float degrees, Vec3 axis) {
    // A quaternion holds half the angle, and the axis must be a unit vector.
    return {Cos(degrees / 2), axis * Sin(degrees / 2)};
}

}  // namespace

float Sin(float degrees) {
    return Sine(degrees);
}

float Cos(float degrees) {
    // Widened before the addition, so that adding 90 loses no digits of a small angle.
    return Sine(double(degrees) + 90);
}

float Acos(float cosine) {
    // Hastings' polynomial, highest power first: good to 2e-8 radians.
    constexpr double kFactors[] = {-0.0012624911, 0.0066700901, -0.0170881256, 0.0308918810,
                                   -0.0501743046, 0.0889789874, -0.2145988016, 1.5707963050};
    // Rounding can push a unit normal's y just past 1, and the square root below would then give
    // NaN.
    const double x = std::min(std::abs(cosine), 1.0f);
    double sum = 0;
    for (const double factor : kFactors) sum = sum * x + factor;
    const double degrees = sum * std::sqrt(1 - x) / kRadiansInDegree;
    // The polynomial covers 0..1 only, so negatives are mirrored: -0.5 is worked out as 60 and
    // returned as 120.
    return static_cast<float>(cosine < 0 ? 180 - degrees : degrees);
}

Quat Euler(Vec3 angles) {
    return Turn(angles.y, kUp) * Turn(angles.x, kRight) * Turn(angles.z, kForward);
}

}  // namespace portable
