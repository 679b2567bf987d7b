// What goes with a vehicle: its lamps, exhaust, towing points and shadow, and the trailers, drone and winch gear.
// Places are in the vehicle's space.
#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/node.h"

class BodyPartsSwitcher;
class Glow;
class LightsController;
namespace CustomVP {
class CarController;
class CarEffects;
}  // namespace CustomVP

/// Where the right-hand lamps are. Each is mirrored, unless it is on the centre line.
struct LampLayout {
    Vec3 head;
    Vec3 tail;
    std::optional<Vec3> roof;
};

/// A lamp that is dark until a `LightsController` lists it.
Glow& AddGlow(Node& holder, Vec3 place, Color color);
/// The glows, the turn signals beside them and the beam on the road. They hang on `body`, which a bike leans.
LightsController& AddLights(Node& vehicle, Node& body, const LampLayout& lamps);
/// The sounds of knocks and ground, and the smoke of a diesel, which leaves each outlet the way it looks.
CustomVP::CarEffects& AddEffects(Node& vehicle, const std::vector<Pose>& exhaustOutlets);
/// The ends of the winch cable, the rear one also being the hitch, and the mount in the bed for a gooseneck trailer.
void AddTowPoints(BodyPartsSwitcher& parts, Vec3 front, Vec3 rear, std::optional<Vec3> gooseneck = {});
/// For the qualities without real shadows. `size` is the vehicle's width and length.
void AddBlobShadow(CustomVP::CarController& car, Vec2 size);

/// All of the below, and the exhaust's smoke.
void RegisterEquipment();
/// "Vehicles/HitchTrailer" and "Vehicles/GooseneckTrailer".
void RegisterTrailers();
/// "Drones/Drone0".
void RegisterDrone();
/// The markers, the disc of its reach, the land anchor and the rope.
void RegisterWinchGear();
