/*
 * Streams a vehicle's pose through its view and moves a copy towards a recorded target. OnStart
 * hooks up the stream and turns off a copy's own driving; from then on each physics step either
 * counts towards the owner's next record or moves the copy. RpcReceivePosition sets the target and
 * the predicted motion together, and CmdSendPosition calls it directly on the same component.
 */
#include "game/multiplayer/network_movement.h"

#include "game/garage/body_parts_switcher.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "platform/rooms/network_view.h"

void NetworkMovement::OnStart() {
    auto& view = node.Require<NetworkView>();
    view.writing.Add(*this, [this](StreamWriter& stream) {
        stream.Write(node.Position());
        stream.Write(node.Rotation());
    });
    // Reads in the order of writing. A packet that ends early moves nothing, as both reads must
    // succeed.
    view.reading.Add(*this, [this](StreamReader& stream) {
        Pose pose;
        if (stream.Read(pose.position) && stream.Read(pose.rotation))
            node.SetWorldPose({pose.position, glm::normalize(pose.rotation)});
    });
    if (view.IsMine()) return;
    if (auto* suspension = node.Get<SuspensionController>()) suspension->TurnToMultiplayerCar();
    if (auto* car = node.Get<CustomVP::CarController>()) car->SetEnabled(false);
}

void NetworkMovement::OnPhysicsStep() {
    if (!node.Require<NetworkView>().IsMine()) {
        // Goes on by the predicted step first, then closes a tenth of the remaining gap by
        // default: from 0, with a step of 0.5 and a target of 1.5, it moves to 0.6.
        node.SetWorldPose(
            {Lerp(node.Position() + lastDirectionPerFrame, lastPositionSent, movementInterpolation),
             Lerp(node.Rotation() * lastRotationDirectionPerFrame, lastRotationSent, rotationInterpolation)});
    } else if (++count > SendRate + 1) {
        count = 0;
        RecordPose();
    }
}

void NetworkMovement::RecordPose() {
    const auto* car = node.Get<CustomVP::CarController>();
    const auto* body = node.Get<BodyPartsSwitcher>();
    CmdSendPosition(node.Position(), node.Rotation(), car ? car->Steering : 0, body ? body->Dirtiness : 0,
                    body ? body->MudWetness : 0);
}

void NetworkMovement::RpcReceivePosition(Vec3 position, Quat rotation, float steeringAngle, float dirtiness,
                                         float wetness) {
    const auto steps = static_cast<float>(SendRate + 1);
    // With SendRate 2, 1.5 m since the last record makes 0.5 m a step. 2.4 m makes 0.8, above the
    // default threshold, so the prediction is zeroed and interpolation alone remains.
    lastDirectionPerFrame = (position - lastPositionSent) / steps;
    if (Length(lastDirectionPerFrame) > thresholdMovementPrediction) lastDirectionPerFrame = {};
    const bool predictable = Angle(lastRotationDirectionPerFrame, rotation) < thresholdRotationPrediction;
    lastRotationDirectionPerFrame =
        predictable ? Euler((EulerAngles(rotation) - EulerAngles(lastRotationSent)) / steps) : Quat();

    // Overwritten only now, since the differences above need the previous record.
    lastPositionSent = position;
    lastRotationSent = rotation;
    lastSteeringAngle = steeringAngle;
    if (auto* body = node.Get<BodyPartsSwitcher>()) {
        body->Dirtiness = dirtiness;
        body->MudWetness = wetness;
        body->UpdateDirtiness();
    }
}
