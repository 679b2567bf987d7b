// The one way to the vehicle that the player drives, in a career level or in free roam. Ask at each use: the vehicle
// may be swapped or destroyed at any time.
#pragma once

#include "engine/scene/node.h"

class DroneController;
namespace CustomVP {
class CarController;
}

namespace PlayerVehicle {

/// Who placed the vehicle. Where both have one, the career's counts.
enum class Source { Career, FreeRoam };

/// Holds until the vehicle is destroyed, or that source registers another or null.
void Register(Source source, Node* vehicle);
/// Null when there is no vehicle.
Node* Root();
/// One of the components on the vehicle's root; null without it or without a vehicle.
template <class T>
T* Get() {
    return Root() ? Root()->Get<T>() : nullptr;
}
CustomVP::CarController* Car();
bool InCareer();

/// The drone that the controls now steer, or null once they steer the vehicle again.
void SetFlownDrone(DroneController* drone);
bool FlyingDrone();

}  // namespace PlayerVehicle
