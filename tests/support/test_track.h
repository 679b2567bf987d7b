#pragma once

#include "engine/scene/node.h"

/// Level, lit ground without end, at y = 0.
void AddLevelGround();
/// A copy of the vehicle with that ID, with its wheels on the ground at `place`.
Node& ParkVehicle(const std::string& id, const Pose& place = {});
