// Trigonometry from sums, products and square roots alone. The C library's differs in the last bit from one machine to
// the next, and in a rebuilt map one bit can decide whether a tree stands. Angles are degrees.
#pragma once

#include "engine/math/math.h"

namespace portable {

float Sin(float degrees);
float Cos(float degrees);
/// The argument is clamped to -1..1.
float Acos(float cosine);
/// As `::Euler`.
Quat Euler(Vec3 angles);
/// Between a unit normal and the vertical.
inline float SlopeAngle(Vec3 normal) {
    return Acos(normal.y);
}

}  // namespace portable
