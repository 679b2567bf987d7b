#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"

/// The twelve edges of a box, as debug lines for this frame.
void DrawGuideBox(const Bounds& box, Color color = kWhite);
