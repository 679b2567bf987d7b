// Vehicles that stand in the menu to be looked at.
#pragma once

#include "engine/math/math.h"

class Node;
struct FleetEntry;

namespace Exhibit {

/// On the ground at that pose, and deaf to the driving keys.
Node& Place(const FleetEntry& vehicle, const Pose& pose);
// These two accept null.
void Mute(Node* vehicle);
/// At once, so that the next one can take its place.
void Remove(Node* vehicle);

}  // namespace Exhibit
