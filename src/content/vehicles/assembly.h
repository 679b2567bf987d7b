// The steps that put a vehicle's template together.
#pragma once

#include "content/vehicles/model.h"
#include "engine/scene/assets.h"
#include "engine/scene/node.h"
#include "game/garage/fleet.h"

/// A vehicle while it is being put together.
struct VehicleAssembly {
    const FleetEntry& entry;
    const VehicleModel& model;
    Node& root;
    /// How high the root stands over the ground.
    float rideHeight;
    /// In the model's space. It holds all that is seen of the body, and leans with a bike.
    Node& body;

    Vec3 InRoot(Vec3 modelPoint) const { return modelPoint + kDown * rideHeight; }
};

/// The rigid body, colliders, drive train, sounds and suspension.
void AddRunningGear(const VehicleAssembly& vehicle);
/// The body's meshes, part groups, engines and winch points.
void AddBodywork(const VehicleAssembly& vehicle);
void AddLamps(const VehicleAssembly& vehicle);
/// The steering wheel or bars, the cameras' points, and the driver's markers.
void AddDriversPlace(const VehicleAssembly& vehicle);
