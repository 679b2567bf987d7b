// What the solid axles share: a housing that pivots near the left hub and points at the right one.
#pragma once

#include "game/suspension/suspension.h"

namespace solid_axle {

/// How far inboard of the left hub the housing of a leaf or truck axle pivots, at "Axis width" 0.
inline constexpr float kPivotInset = 0.03f;

/// Puts the housing at the left dummy's height, which is its coordinate on `upAxis`, and aims it at the right dummy.
void PoseHousing(Node& housing, const SuspensionWheel& left, const SuspensionWheel& right, int upAxis, Vec3 upHint);

/// How much higher than the left hub the housing's pivot lies as the axle rolls. `level` points to the right along an
/// axle that does not. Without physics it counts as 0.
float PivotRise(const Suspension& model, const PoseInput& input, Vec3 level, float axisWidth);

/// Spins a shaft's yoke about its `axis`, and aims the shaft so that it turns with the yoke.
void TurnShaft(Node& yoke, int axis, float degrees, Node& shaft, const Node& target);

}  // namespace solid_axle
