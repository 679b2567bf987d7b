#pragma once

#include "engine/scene/node.h"

class Rigidbody;

/// Streams a vehicle's velocities, after its pose, so that a copy keeps moving between packets.
class VantorRigidbodyView : public Component {
public:
    // As last received.
    Vec3 Velocity;
    Vec3 AngularVelocity;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// A copy that has been told of no motion by now does without a body.
    void CheckForces();
    void SwitchToOldApproach();

    Ref<Rigidbody> rb;
};
