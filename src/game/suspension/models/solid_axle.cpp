/*
 * Holds stateless steps for posing solid axles; PoseHousing reads both dummies, so callers place
 * those first.
 */
#include "game/suspension/models/solid_axle.h"

#include "game/suspension/bones.h"
#include "game/vehicle/wheel/wheel_component.h"

namespace solid_axle {

using namespace bones;

void PoseHousing(Node& housing, const SuspensionWheel& left, const SuspensionWheel& right, int upAxis, Vec3 upHint) {
    Slide(housing, upAxis, left.Dummy->LocalPosition()[upAxis]);
    Aim(housing, *right.Dummy, upHint);
}

float PivotRise(const Suspension& model, const PoseInput& input, Vec3 level, float axisWidth) {
    if (!input.physics) return 0;
    const Vec3 across = input.wheels[1].centre - input.wheels[0].centre;
    const float roll = SignedAngle(level, across, model.wheelColliders.at(0)->node.Forward());
    // At width 0, a roll of 10 degrees gives 0.03 * tan(10°), about 0.005.
    return (axisWidth + kPivotInset) * std::tan(roll * kDegToRad);
}

void TurnShaft(Node& yoke, int axis, float degrees, Node& shaft, const Node& target) {
    Spin(yoke, axis, degrees);
    // The hint is a yoke axis across the spin axis, so it turns with the yoke.
    Aim(shaft, target, axis == kY ? yoke.Forward() : yoke.Up());
}

}  // namespace solid_axle
