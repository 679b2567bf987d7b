#pragma once

#include "engine/scene/listed.h"
#include "engine/scene/node.h"

namespace physics {
struct BodyState;
}

enum class ForceMode {
    Force,           ///< N, over one step.
    Acceleration,    ///< The same whatever the mass.
    Impulse,         ///< N s.
    VelocityChange,  ///< The same whatever the mass.
};

/// Moves its node by physics, as one compound of the colliders under it. Setting the node's pose teleports the body.
class Rigidbody : public Listed<Rigidbody> {
public:
    static constexpr int kOrder = kEngineOrder - 1;

    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;  ///< The share of its velocity that it loses in a second; may exceed 1.
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    bool useGravity = true;
    bool isKinematic = false;  ///< Follows its node, pushes others and is pushed by nothing.
    bool interpolate = true;   ///< In frames, the node stands between the poses of the last two steps.
    bool freezeRotation = false;
    Vec3 velocity;         ///< Of the centre of mass.
    Vec3 angularVelocity;  ///< Radians a second, about the world's axes.

    /// Unscaled metres along the node's axes. The middle of the colliders, until it is set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 center);
    Vec3 WorldCenterOfMass() const { return node.WorldPose() * CenterOfMass(); }
    /// About the node's axes, in kg m². From the colliders, until it is set.
    Vec3 Inertia() const;
    void SetInertia(Vec3 inertia);

    Vec3 PointVelocity(Vec3 point) const { return velocity + Cross(angularVelocity, point - WorldCenterOfMass()); }
    void Stop() { velocity = angularVelocity = {}; }

    // These add up until the next step. A value that is not finite is ignored.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) {
        AddTorque(node.Rotation() * torque, mode);
    }

    void OnEnable() override;
    void OnDisable() override;

    physics::BodyState& State() const { return *state_; }

private:
    std::unique_ptr<physics::BodyState> state_;
};
