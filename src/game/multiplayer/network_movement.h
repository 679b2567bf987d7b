#pragma once

#include "engine/scene/node.h"

/// The older way of keeping a vehicle in step, which streams only its pose. No vehicle of the fleet carries it.
class NetworkMovement : public Component {
public:
    int SendRate = 2;
    float movementInterpolation = 0.1f;
    float rotationInterpolation = 0.1f;
    float thresholdMovementPrediction = 0.7f;  ///< Metres a step, beyond which nothing is predicted.
    float thresholdRotationPrediction = 15;    ///< Degrees.

    // ---- The recorded target
    Vec3 lastPositionSent;
    Quat lastRotationSent;
    Vec3 lastDirectionPerFrame;
    Quat lastRotationDirectionPerFrame;
    float lastSteeringAngle = 0;

    void RpcReceivePosition(Vec3 position, Quat rotation, float steeringAngle, float dirtiness, float wetness);
    void CmdSendPosition(Vec3 position, Quat rotation, float steeringAngle, float dirtiness, float wetness) {
        RpcReceivePosition(position, rotation, steeringAngle, dirtiness, wetness);
    }

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void RecordPose();

    int count = 0;  ///< Steps since the last record.
};
