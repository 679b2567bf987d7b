// The old cars that lie about the open maps. Each is found first, and is the player's once its ten parts are found too.
// They are numbered from 1, and come one after the other.
#pragma once

#include <string>
#include <vector>

/// Stored as its number.
enum class CratePartType {
    FrontAxle,
    RearAxle,
    Engine,
    Wheels,
    Seats,
    Drivetrain,
    Tires,
    SteeringRack,
    WindowGlass,
    Transmission
};

/// As players read it.
std::string PartName(CratePartType part);

namespace FieldFind {

void MarkFound(int find);
/// In their order. None for a number that is no find's, or for a vehicle that the player has.
std::vector<CratePartType> PartsToLookFor(int find);
/// With the last part, the vehicle becomes the player's.
void AddPart(int find, CratePartType part);
/// The find that lies out to be found, or 0 while the last one still lacks parts.
int OnOffer();

}  // namespace FieldFind

namespace Utility {

bool FoundAllParts(int find);

}  // namespace Utility
