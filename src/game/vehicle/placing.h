// Setting a vehicle down so that its wheels, at full travel, just touch what is below. Its rotation stays as it is, and
// so does its place when it has no wheels or there is nothing to stand on.
#pragma once

class Node;

namespace Utility {

/// Onto the highest ground or trailer below it, looking from 2 m above, or from 10 m on a custom map.
void AlignVehicleByGround(Node& vehicle, bool customMap);
/// Along its own up axis, onto the deck of whichever trailer is under it.
void AlignHeightOnTrailer(Node& vehicle);

}  // namespace Utility
