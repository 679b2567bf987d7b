/*
 * Poses the bike rigs from the first wheel of the input. Each PoseRig first brings a bone to the
 * wheel's centre and then turns the parts that depend on it. The two front models share TurnFork,
 * and the two snow bike models share LieOnGround; both ease by frame time, so a rig settles over
 * repeated calls rather than in one. Rear shocks are set when values are applied and again at the
 * end of each pose.
 */
#include "game/suspension/models/bikes.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/suspension/bones.h"
#include "game/suspension/tank_tracks_controller.h"
#include "game/vehicle/car_controller.h"

using namespace bones;

namespace {

void TurnFork(Node& fork, const Suspension& model, const PoseInput& input) {
    constexpr float kLock = 30;     // Degrees.
    constexpr float kResponse = 5;  // 1/s
    // With physics the steering comes from the car controller, or is 0 without one. A steer of 0.5
    // aims the fork at -15 degrees.
    const float steer = !input.physics ? input.steering : model.carController ? model.carController->xInput : 0;
    // At 0.02 s a frame, the fork covers a tenth of the remaining angle.
    fork.SetLocalRotation(Lerp(fork.LocalRotation(), Euler(0, 0, -kLock * steer), kResponse * Time::Delta()));
}

}  // namespace

// ---- Dirt bike

std::vector<SuspensionValue*> DirtBikeSuspension::GetControlValues() {
    // The pointers lead into this model's own Controls, so a caller that writes through them
    // changes its tuning.
    auto& c = Controls;
    return {&c.Damping, &c.ShocksGroup, &c.ShocksSize, &c.Stiffness, &c.Travel};
}

void DirtBikeFrontSuspension::PoseRig(const PoseInput& input) {
    Dummy->SetPosition(input.wheels[0].centre);
    // The wheel rises straight up and the hub along the rake. This brings them level over a few steps.
    if (input.physics) FollowAlong(*Dummy, kZ, Hub->Position());
    FollowAlong(*Hub, kZ, Dummy->Position());
    Spin(*WheelHolders.at(0), kX, input.wheels[0].turn);
    TurnFork(*fork, *this, input);
}

void DirtBikeRearSuspension::ApplyValues() {
    DoShocks(*this, node.Right(), node.Right());
    ChangeShocks(*this);
}

void DirtBikeRearSuspension::PoseRig(const PoseInput& input) {
    FollowAlong(*Dummy, kY, input.wheels[0].centre);
    // Aimed only after Dummy has moved, or the arm would point at the previous wheel position.
    Aim(*Arm, *Dummy, Body->Up());
    Spin(*WheelHolders.at(0), kX, input.wheels[0].turn);
    DoShocks(*this, node.Right(), node.Right());
}

// ---- Snow bike

std::vector<SuspensionValue*> SnowBikeSuspension::GetControlValues() {
    return {&Controls.Damping, &Controls.Stiffness, &Controls.Travel};
}

void SnowBikeSuspension::LieOnGround(Node& runner, const PoseInput::Wheel& wheel, Vec3 axle, Vec3 ahead) const {
    constexpr float kSteepest = 45;
    constexpr float kResponse = 8;  // 1/s
    // Projecting along the axle drops sideways tilt and leaves only pitch. Off the ground, the
    // runner eases back to the vehicle's upright.
    Vec3 normal = wheel.groundNormal ? ProjectOnPlane(*wheel.groundNormal, axle) : node.Up();
    const float leanForward = SignedAngle(normal, node.Up(), -node.Right());
    // Up plus forward, equal in length, lies at exactly 45 degrees, so a slope of 60 is held at 45
    // with its direction kept.
    if (std::abs(leanForward) > kSteepest) normal = node.Up() + node.Forward() * Sign(leanForward);
    runner.SetRotation(Lerp(runner.Rotation(), LookRotation(normal, ahead), kResponse * Time::Delta()));
}

void SnowBikeFrontSuspension::PoseRig(const PoseInput& input) {
    constexpr float kHubRise = 0.02f;
    FollowAlong(*hub, kZ, input.wheels[0].centre, kHubRise);
    // Takes the fork's axes as they are before TurnFork moves it below.
    LieOnGround(*ski, input.wheels[0], fork->Right(), fork->Up());
    TurnFork(*fork, *this, input);
}

void SnowBikeRearSuspension::PoseRig(const PoseInput& input) {
    FollowAlong(*trackBottom, kY, input.wheels[0].centre, -offset);
    LieOnGround(*trackBottom, input.wheels[0], node.Right(), node.Forward());
    Spin(*wheel, kX, input.wheels[0].turn);
    // Accumulates over poses: a turn of 10 degrees at a speed of 0.01 lowers the offset by 0.1.
    currentOffset -= input.wheels[0].turn * offsetSpeed;
    SetTrackOffset(renderer->OwnMaterial(), currentOffset);
    LinkShocks();
}

void SnowBikeRearSuspension::LinkShocks() const {
    // Every upper end needs a lower one at the same index; at() throws if one is lacking.
    for (size_t i = 0; i < ShockUps.size(); ++i) Link(*ShockDowns.at(i), *ShockUps[i], -node.Forward());
}
