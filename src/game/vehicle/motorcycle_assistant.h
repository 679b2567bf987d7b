#pragma once

#include "game/vehicle/wheel/wheel_component.h"

class IKDriverController;

/// Keeps a bike upright and steers it, which its two wheels cannot, and leans the body that is seen.
class MotorcycleAssistant : public Component {
public:
    // ---- Build
    Ref<CustomVP::WheelComponent> FrontWC;
    Ref<CustomVP::WheelComponent> RearWC;
    Ref<Node> BikeBody;
    float MaxLean = 25;      ///< Degrees.
    float angularDrag = 10;  ///< While a wheel is on the ground.

    // ---- As another player's copy, which only leans
    bool multiplayer = false;
    float lastSteerInput = 0;

    // ---- Published
    float lean = 0;  ///< Degrees, positive to the left.
    bool fullyGrounded = false;

    void UpdateMpValues(float steerInput) { lastSteerInput = steerInput; }

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact&) override { touchingGround = true; }
    void OnContactEnd(const Contact&) override { touchingGround = false; }

private:
    void ReadInput();
    /// -1..1: how much of the steering counts at this speed.
    float Turning(float steer) const;
    void LeanInto(float turning, bool onStand);
    void Stabilise(float turning);

    Ref<Rigidbody> rb;
    Ref<IKDriverController> ikDriver;
    float speed = 0;  ///< Signed km/h; for a copy, m/s.
    float xInput = 0;
    Vec2 smoothInput;  ///< Steering and pitch.
    float flyingTime = 0;
    bool halfGrounded = false;
    bool touchingGround = false;
    Vec3 lastPos;
};
