// Every suspension model that a vehicle can be fitted with, and the function that builds its rig.
#pragma once

#include <string>
#include <vector>

#include "game/suspension/suspension_value.h"

class Rig;

/// What a rig is made for. It decides the kind of rims and tyres.
enum class RigClass { Truck, Monster, SideBySide, Quad, Bike, Tracked };

struct RigKind {
    std::string name;  ///< The model's name in the limits table.
    Side side;
    RigClass rigClass;
    void (*build)(Rig&);
    int wheels = 2;  ///< That carry the vehicle's weight.
};

const std::vector<RigKind>& RigKinds();
/// Throws for an unknown name.
const RigKind& FindRigKind(const std::string& name);

// leaf_axles.cpp
void BuildLeafFront(Rig& rig);
void BuildLeafRear(Rig& rig);
void BuildLeafTandem(Rig& rig);
// link_axles.cpp
void BuildTruckFront(Rig& rig);
void BuildTruckRear(Rig& rig);
void BuildCrawlerAxle(Rig& rig);
void BuildMonsterAxle(Rig& rig);
// wishbones.cpp
void BuildIndependentFront(Rig& rig);
void BuildTrophyFront(Rig& rig);
void BuildHotRodFront(Rig& rig);
// desert_racers.cpp
void BuildIBeamFront(Rig& rig);
void BuildTrophyRear(Rig& rig);
// side_by_side.cpp
void BuildSideBySideFront(Rig& rig);
void BuildSideBySideRear(Rig& rig);
// quads.cpp
void BuildQuadFront(Rig& rig);
void BuildQuadRear(Rig& rig);
void BuildDragQuadFront(Rig& rig);
void BuildDragQuadRear(Rig& rig);
// bikes.cpp
void BuildBikeFork(Rig& rig);
void BuildBikeSwingArm(Rig& rig);
void BuildSnowBikeSki(Rig& rig);
void BuildSnowBikeTrack(Rig& rig);
// tracked.cpp
void BuildTracks(Rig& rig);
void BuildTracksRear(Rig& rig);
