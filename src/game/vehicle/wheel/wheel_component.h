#pragma once

#include "game/vehicle/wheel/wheel_collider.h"

namespace CustomVP {

/// One wheel of a vehicle, on a node at its mount. It owns and steps the `WheelCollider`, turns and places the wheel
/// that is seen, and publishes what the rest of the game reads. Its grandparent must be a node at the mount too.
class WheelComponent : public Component {
public:
    static constexpr int kOrder = -20;

    // ---- Settings, which take effect with `OnValidate`
    Ref<Node> VisualWheel;
    float wheelRadius = 0.5f;
    float wheelMass = 1;
    WheelSweepType sweepType = WheelSweepType::RAY;
    float travel = 0.5f;
    float spring = 1000;
    float damper = 1500;
    Curve SpringCurve{{0, 0}, {1, 1}};
    FrictionSettings slipCurves;
    float forwardFrictionCoefficient = 1;
    float sideFrictionCoefficient = 1;
    float surfaceFrictionCoefficient = 1;
    float handlingBias = 0;

    // ---- Inputs, handed over in each frame
    float MotorTorque = 0;
    float Steer = 0;
    float BrakeTorque = 0;
    float FakeRPM = 0;  ///< Above 0, published in place of the real speed.

    // ---- Published
    float rpm = 0;
    float sLong = 0;
    float sLat = 0;
    float CommonSlip = 0;
    float Compression = 0;
    float deltaCompression = 0;  ///< Over the last frame.
    bool IsGrounded = false;

    // ---- From the start on
    Ref<Rigidbody> rigidBody;
    Ref<WheelCollider> wheelCollider;
    /// Keeps the ground off the mount when the spring is fully compressed.
    Ref<SphereCollider> SpherecastProtector;

    float suspensionLength() const { return travel; }
    /// The wheel travels 0.2 m further than a suspension asks for.
    void SetSuspensionLength(float length) { travel = length + 0.2f; }
    void OnValidate();
    void UpdateFriction();
    Vec3 GetVisualWheelPosition() const;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void Publish();

    float lastCompression = 0;
    float lastHitOffset = 0;
};

/// A wheel's place and duties in the car controller.
struct _Wheel {
    Ref<WheelComponent> wc;
    bool steer = false;
    bool inverseSteer = false;
    bool power = false;
    bool handbrake = false;
};

/// Whether a slot of a list of that many is on the rear axle: slots 0 and 1 are the front, the rest the rear, but a
/// two-wheeler's slot 1 is its rear wheel.
constexpr bool IsRearSlot(size_t slot, size_t slots) {
    return slots == 2 ? slot == 1 : slot > 1;
}

}  // namespace CustomVP
