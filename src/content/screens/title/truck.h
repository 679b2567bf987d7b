#pragma once

#include <functional>

#include "content/screens/title/sketch.h"

namespace title {

/// A pick-up seen from the side at `x`, with its wheels on `groundAt` and turned by the distance `travelled`.
void PaintTruck(const Sketch& stage, float x, float travelled, const std::function<float(float)>& groundAt);

}  // namespace title
