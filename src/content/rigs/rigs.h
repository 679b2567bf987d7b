// Fits suspension rigs, rims and tyres to a vehicle's template.
//
// Ride height: give the place of the hubs with the vehicle standing on level ground. The ground is then `wheelRadius`
//   below them. Every model of an axle stands at that height.
// Springs: models start with the stock values of the limits table. The car's spring curves are scaled to the mass, so
//   that a quad and a monster truck both sink by `sag` of the stroke. The stroke is 0.4 m on quads, 0.5 m on trucks,
//   0.6 m on bikes and 0.7 m on monster trucks, and the rest of it is what a wheel can rise: leave room in the arches.
//   Dampers are not scaled, so a heavy vehicle bounces more.
// Tyres: any `wheelRadius` and `tyreWidth`. Axles and links grow with the radius.
// Frame: a rig brings its mounts, and rails from its axle to the middle of the wheelbase. Those run 0.9 of the
//   wheel's radius above the hubs and half the track apart, and a solid axle's shocks reach 1.6 of the radius.
// Colliders: keep the body's out from directly under the hubs, where rays look for the ground.
// Bikes: give one model for each end, and the fork's `rake` and `forkLength`. The rig brings the fork up to the bars,
//   and the swing arm with its chain and shock, but no frame. They lean with the vehicle's child "BikeBody", so add
//   that first and hang the bodywork under it. The `MotorcycleAssistant` is added and wired here.
// Tracked vehicles: give a `wheelRadius` of 0.23. The front model has five road wheels a side, from one axle's place
//   to the other's. Its belts are 0.44 m wide, and reach 0.75 m beyond the axles and above the hubs. The
//   `TankController` is added and wired here; it takes the car's `monsterTruckCOM`, if set, as the centre of mass,
//   and raises the body's angular drag.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "game/suspension/suspension_value.h"

class Node;
class SuspensionController;

/// One axle, in metres in the vehicle's space.
struct AxleFit {
    std::vector<std::string> models;  ///< From `RigNames`. The first is fitted; the player can choose the others.
    float position = 0;               ///< z. A tandem's two axles stand to both sides of it.
    float track = 1.7f;               ///< From hub to hub; for a bike, unused.
    float hubHeight = 0;
    float wheelRadius = 0.4f;
    float tyreWidth = 0;  ///< 0 for what suits the radius and the kind of wheel.
    int rim = 0;          ///< Trucks have 0..8, quads 0..3, bikes 0..2.
    int tyre = 0;         ///< Trucks and quads have 0..7, bikes 0..2.
};

struct SuspensionFit {
    AxleFit front;
    AxleFit rear;
    float mass = 1500;         ///< kg, of the whole vehicle.
    float sag = 0.45f;         ///< The share of the stroke that the vehicle's weight uses up.
    float rake = 26;           ///< Degrees by which a bike's fork leans back.
    float forkLength = 0.87f;  ///< From a bike's front hub up to its bars.
    Color springColor = Color::Hex(0xe0301e);
    Color linkColor = Color::Hex(0xc9ced4);
    Color frameColor = Color::Hex(0x33363c);

    const AxleFit& Axle(Side side) const { return side == Side::Front ? front : rear; }
};

/// Builds the rigs under `vehicle` and adds the controller, which loads the wheels when the vehicle wakes. Call it from
/// a template, after adding the `CarController` if there is to be one: this fills its wheel slots and spring curves.
/// Throws for a name that is not a model of that axle.
SuspensionController& FitSuspension(Node& vehicle, const SuspensionFit& fit);

/// Hangs a spare wheel on a fitted vehicle, at a pose under `parent`. Its face looks along the pose's -x.
Node& AddSpareWheel(SuspensionController& suspension, Node& parent, const Pose& pose);

/// The models that can be fitted: those of the limits table, and the tracked vehicle's two.
std::vector<std::string> RigNames();
