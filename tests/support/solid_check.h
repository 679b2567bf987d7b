#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

/// A solid that stops a vehicle where nothing is drawn: level rays at wheel and bumper height meet it, and meet
/// nothing that is drawn until well past it. A player who runs into one stops dead in front of empty air.
struct UnseenSolid {
    std::string name;  ///< The path of its node.
    Vec3 where;        ///< Where a ray met it.
    float gap = 0;     ///< Metres from there to the first thing drawn along the ray; infinite for none.

    std::string Describe() const;
};

class Collider;
class Node;

/// Whether a vehicle that runs into it is stopped: not the ground, a trigger, a body that moves, a part of `vehicle`,
/// or something as wide as a building of its own.
bool StopsVehicle(const Collider& collider, const Node* vehicle);

/// Every solid collider of the scene that is not the ground, a body that moves, or the player's vehicle, tried from
/// twelve sides at two heights above the ground. Triggers and what gives way to a vehicle do not count.
std::vector<UnseenSolid> UnseenSolids();
