#pragma once

#include "game/vehicle/wheel/tank_wheel_collider.h"

namespace CustomVP {
class CarController;
}

/// The skid-steer drive of a tracked vehicle. It takes input, speed and power from the car controller beside it.
class TankController : public Component {
public:
    static constexpr int kOrder = -8;
    using Track = std::vector<Ref<TankWheelCollider>>;

    Ref<Node> centerOfMass;  ///< A child of the vehicle's root.
    Track leftWheels;        ///< From the rear to the front.
    Track rightWheels;
    float maxSteerTorque = 0;           ///< For each road wheel, at full steering.
    Curve torqueCurve{{0, 1}, {1, 0}};  ///< The share of the torque, by the share of the top speed.

    float brakeInput = 0;  ///< Smoothed, 0..1.
    float gasInput = 0;    ///< Smoothed, -1..1.

    /// The corners, in the order of a car's wheels; none while a track has no wheels.
    Track borderWheelColliders() const;
    /// The left track, then the right.
    Track allWheelColliders() const;

    void OnStart() override;
    void OnFrame() override;

private:
    void ReadPedals(float steer, float pedal);
    void DriveTrack(const Track& track, float torque) const;

    Ref<CustomVP::CarController> cc;
};
