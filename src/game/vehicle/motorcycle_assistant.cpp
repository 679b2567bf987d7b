/*
 * Each physics step reads wheel contact and speed, smooths the input, leans the visible body, and
 * then writes the bike's rotation directly. The frame callback counts time in the air, which
 * scales pitch control during a jump. With `multiplayer` set, the physics step does nothing and
 * the frame callback works out speed from movement, only to lean the body.
 */
#include "game/vehicle/motorcycle_assistant.h"

#include "engine/scene/time.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/driver_input.h"
#include "game/vehicle/speed_units.h"

namespace {

constexpr float kStandSpeed = 2;  // In the unit of `speed`, as are the next two.
constexpr float kFullLeanSpeed = 20;
constexpr float kRollingBackSpeed = -1;
constexpr float kStandLean = -10;
constexpr float kLeanResponse = 5;   // 1/s
constexpr float kInputRate = 5;      // 1/s
constexpr float kInputResponse = 4;  // 1/s
constexpr float kTurnRate = 2;       // rad/s
constexpr float kPitchRate = 3;      // rad/s

}  // namespace

void MotorcycleAssistant::OnStart() {
    rb = node.Get<Rigidbody>();
    ikDriver = node.Get<IKDriverController>();
    lastPos = node.Position();
}

void MotorcycleAssistant::OnFrame() {
    if (!multiplayer) {
        flyingTime = fullyGrounded ? 0 : std::min(flyingTime + Time::Delta(), 1.0f);
        return;
    }
    // The exchange stores the new position while handing back the old one, so this is one frame's
    // movement and carries no sign.
    const float moved = Distance(node.Position(), std::exchange(lastPos, node.Position()));
    if (Time::Delta() > 0) speed = moved / Time::Delta();
    LeanInto(Turning(lastSteerInput), speed < kStandSpeed);
}

void MotorcycleAssistant::OnPhysicsStep() {
    if (multiplayer || !rb || !FrontWC || !RearWC) return;
    fullyGrounded = FrontWC->IsGrounded && RearWC->IsGrounded;
    halfGrounded = FrontWC->IsGrounded || RearWC->IsGrounded;
    speed = Dot(rb->velocity, node.Forward()) * CustomVP::kKmhPerMetrePerSecond;
    rb->angularDrag = halfGrounded ? angularDrag : 0;
    ReadInput();

    const float turning = fullyGrounded ? Turning(xInput) : 0;
    LeanInto(turning, fullyGrounded && std::abs(speed) < kStandSpeed && (!ikDriver || ikDriver->Enabled()));
    // With the driver knocked out, rotation is left to physics, so the bike can fall over.
    if (!ikDriver || !ikDriver->KnockedOut) Stabilise(turning);
}

void MotorcycleAssistant::ReadInput() {
    const Vec2 raw{DriverInput::Steering(), DriverInput::Pedals()};
    // At 5 per second, full steering takes 0.2 s to build up.
    xInput = MoveTowards(xInput, raw.x, kInputRate * Time::kStep);
    smoothInput = Lerp(smoothInput, raw, kInputResponse * Time::kStep);
}

float MotorcycleAssistant::Turning(float steer) const {
    // At 10, half the steering counts. Rolling backwards gives 0, so Stabilise has its own yaw for
    // that case.
    return steer * Clamp01(speed / kFullLeanSpeed);
}

void MotorcycleAssistant::LeanInto(float turning, bool onStand) {
    // Full right steering at kFullLeanSpeed aims for -25 with the default MaxLean, which is a lean
    // to the right.
    lean = Lerp(lean, (onStand ? kStandLean : 0) - turning * MaxLean, kLeanResponse * Time::Delta());
    if (BikeBody) BikeBody->SetLocalEuler({0, 0, lean});
}

void MotorcycleAssistant::Stabilise(float turning) {
    const Vec3 up = node.Up();
    const float onWheels = speed < kRollingBackSpeed ? -xInput / 2 : turning;
    const float yaw = kTurnRate * (fullyGrounded ? onWheels : 2 * smoothInput.x);
    // Pitch control fades in over the first second off the wheels, so a short hop barely tips the
    // bike.
    const float pitch = halfGrounded ? 0 : kPitchRate * smoothInput.y * flyingTime;
    const Vec3 forward = node.Forward() + (node.Right() * yaw + up * pitch) * Time::kStep;

    // In free flight there is nothing to balance against.
    const Vec3 balanceAxis = fullyGrounded ? node.Right() : touchingGround ? Cross(kUp, node.Forward()) : Vec3();
    // Taking the sideways part out of `up` removes roll but keeps pitch.
    Vec3 upright = ProjectOnPlane(up, Flat(balanceAxis));
    // A bike lying upside down has its target flipped, which turns it back onto its wheels.
    if (upright.y < 0 && !halfGrounded && touchingGround) upright = -upright;

    node.SetRotation(Lerp(LookRotation(forward, up), LookRotation(forward, upright), std::abs(up.z)));
    // Physics may only pitch the bike. Spin about other axes would fight the rotation set above.
    rb->angularVelocity = Project(rb->angularVelocity, node.Right());
}
