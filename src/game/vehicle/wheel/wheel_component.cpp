/*
 * Links a `WheelCollider` to the rest of the vehicle. Start-up creates the collider and its
 * protector ball, and `OnValidate` copies the settings across. Each frame hands over the torques
 * and steering, places the visible wheel and publishes the readings, while each physics step runs
 * the collider, so inputs set in a frame act from the next physics step on.
 */
#include "game/vehicle/wheel/wheel_component.h"

#include "engine/core/log.h"

namespace CustomVP {
namespace {

constexpr float kStandingSpeed = 1;  // m/s
constexpr float kStandingRpm = 5;

}  // namespace

void WheelComponent::OnStart() {
    rigidBody = node.GetInParents<Rigidbody>();
    wheelCollider = node.Add<WheelCollider>();
    wheelCollider->rigidBody = rigidBody;

    const Ref<Node> parent = node.Parent();
    const Ref<Node> grandparent = parent->Parent();
    SpherecastProtector = AddSlipperySphere(*grandparent, "SpherecastProtector", kProtectorShare * wheelRadius);
    // Comes last because it writes to both the collider and the protector, which have to exist by
    // then.
    OnValidate();
}

void WheelComponent::OnValidate() {
    if (!wheelCollider) return;
    WheelCollider& wheel = *wheelCollider;
    wheel.wheelRadius = wheelRadius;
    wheel.wheelMass = wheelMass;
    wheel.suspensionLength = travel;
    wheel.suspensionSpring = spring;
    wheel.suspensionDamper = damper;
    wheel.currentSweepType = sweepType;
    wheel.springcurve = SpringCurve;
    wheel.bias = handlingBias;
    UpdateFriction();
    SpherecastProtector->Set(kProtectorShare * wheelRadius);
}

void WheelComponent::UpdateFriction() {
    if (!wheelCollider) return;
    WheelCollider& wheel = *wheelCollider;
    wheel.currentFwdFrictionCoef = forwardFrictionCoefficient;
    wheel.currentSideFrictionCoef = sideFrictionCoefficient;
    wheel.currentSurfaceFrictionCoef = surfaceFrictionCoefficient;
    wheel.fwdFrictionCurve = slipCurves.Forward();
    wheel.sideFrictionCurve = slipCurves.Side();
}

Vec3 WheelComponent::GetVisualWheelPosition() const {
    if (!wheelCollider) {
        Log::Warning("The wheel \"{}\" has not started yet", node.name);
        return {};
    }
    // The wheel hangs by the travel that is not used up: travel 0.5 and compression 0.2 put it 0.3
    // below the mount. The corrected compression keeps it from jumping at a kerb.
    return node.Position() - node.Up() * (travel - wheelCollider->correctedSuspensionCompression);
}

void WheelComponent::OnPhysicsStep() {
    wheelCollider->updateWheel();
    Compression = wheelCollider->currentSuspensionCompression;
}

void WheelComponent::OnFrame() {
    WheelCollider& wheel = *wheelCollider;
    wheel.currentMotorTorque = MotorTorque;
    wheel.currentSteeringAngle = Steer;
    wheel.currentBrakeTorque = std::abs(BrakeTorque);
    // `std::exchange` returns the old depth and stores the new one, so the ball is moved just when
    // the depth has changed, and `lastHitOffset` is already current in the next line.
    if (std::exchange(lastHitOffset, wheel._hitOffsetSmooth) != wheel._hitOffsetSmooth) {
        SpherecastProtector->node.SetLocalPosition(kUp * lastHitOffset);
    }
    if (VisualWheel) {
        VisualWheel->RotateLocal(AngleAxis(wheel.perFrameRotation(), kRight));
        VisualWheel->SetPosition(GetVisualWheelPosition());
    }
    Publish();
}

void WheelComponent::Publish() {
    const WheelCollider& wheel = *wheelCollider;
    rpm = FakeRPM > 0 ? FakeRPM : wheel.rpm();
    // Both the body and the wheel have to be slow. A wheel spinning at 400 rpm under a parked body
    // still publishes its slip, while tiny speeds at rest, which can give large slip ratios, read
    // as 0.
    const bool standing = (!rigidBody || Length(rigidBody->velocity) < kStandingSpeed) && std::abs(rpm) < kStandingRpm;
    sLong = standing ? 0 : wheel.sLong;
    sLat = standing ? 0 : wheel.sLat;
    CommonSlip = sLat + sLong;
    // `Compression` changes in physics steps, so a frame without one publishes 0 here.
    deltaCompression = std::abs(Compression - std::exchange(lastCompression, Compression));
    IsGrounded = wheel.grounded;
}

}  // namespace CustomVP
