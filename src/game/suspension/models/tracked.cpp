/*
 * Poses the road wheels' arms, the track segments and the shocks, and scrolls the belts' textures
 * along with the visible wheels. With all colliders present, the physics step poses the arms and
 * the frame only runs the tracks; once one is missing, the frame does both, from raycasts and the
 * vehicle's own motion. Both ways end in PoseWheel, LinkShocks and RunTrack.
 */
#include "game/suspension/models/tracked.h"

#include <span>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/suspension/bones.h"
#include "game/suspension/tank_tracks_controller.h"
#include "game/vehicle/wheel/tank_wheel_collider.h"

using namespace bones;

namespace {

// Of 8 entries, side 1 gets 4 to 7. An odd last entry falls in neither half. The span borrows the
// vector's storage, so it must not outlive a resize.
template <class T>
std::span<const T> HalfOf(const std::vector<T>& both, int side) {
    return std::span(both).subspan(side * (both.size() / 2), both.size() / 2);
}

}  // namespace

std::vector<SuspensionValue*> RipsawSuspension::GetControlValues() {
    return {&Controls.Damping, &Controls.Stiffness, &Controls.Travel};
}

void RipsawSuspension::OnStart() {
    lastPos = node.Position();
    lastForward = node.Forward();
}

void RipsawSuspension::OnPhysicsStep() {
    // The flag is never cleared here, so one missing collider switches the model to raycasts for
    // good.
    NoWheelColliders |= std::ranges::any_of(tankWheelColliders, [](const auto& wheel) { return !wheel; });
    if (NoWheelColliders) return;
    for (size_t i = 0; i < wheels.size(); ++i)
        PoseWheel(wheels[i], tankWheelColliders.at(i)->visualWheelPos(), tankWheelColliders[i]->wheelRadius);
    LinkShocks();
}

void RipsawSuspension::OnFrame() {
    if (NoWheelColliders) return DoMpSuspension();
    for (int side : {0, 1}) RunWithWheels(side);
}

void RipsawSuspension::PoseWheel(const TankWheel& wheel, Vec3 centre, float radius) const {
    // Flattening the direction onto the plane across the vehicle's right axis lets the arm pitch
    // but not swing sideways.
    wheel.arm->SetRotation(LookRotation(ProjectOnPlane(centre - wheel.arm->Position(), node.Right()), node.Up()));
    FollowAlong(*wheel.trackSegment, kZ, centre - node.Up() * radius);
}

void RipsawSuspension::LinkShocks() const {
    for (size_t i = 0; i < shockUps.size(); ++i) Link(*shockUps[i], *shockDowns.at(i), node.Forward());
}

void RipsawSuspension::RunWithWheels(int side) {
    constexpr float kWheelTurn = -1.2f;
    float turn = 0;
    int grounded = 0;
    for (const Ref<TankWheelCollider>& wheel : HalfOf(tankWheelColliders, side)) {
        if (!wheel || !wheel->grounded) continue;
        turn += wheel->perFrameRotation();
        ++grounded;
    }
    Track& track = tracks[side];
    // With turns of 10 and 14 on the grounded wheels, lastTurn is 12, the belt scrolls by -0.024
    // and the wheels turn by -14.4. With none grounded, the old value stays and the belt runs on.
    if (grounded > 0) track.lastTurn = turn / float(grounded);
    RunTrack(side, track.lastTurn * kScrollPerDegree, track.lastTurn * kWheelTurn);
}

void RipsawSuspension::DoMpSuspension() {
    // In each frame: for a metre a second, for a degree a second, and degrees for a repeat of the texture.
    constexpr float kDriveScroll = -0.008f;
    constexpr float kTurnScroll = 0.0001f;
    constexpr float kWheelTurn = 500;
    for (size_t i = 0; i < wheels.size(); ++i)
        PoseWheel(wheels[i], CastWheel(*Raycasters.at(i), kStroke, kWheelRadius).centre, kWheelRadius);
    LinkShocks();

    // Both exchanges come before the check for a zero time step, so the stored pose stays current
    // even in a frame that returns early.
    const float ahead = Dot(node.Position() - std::exchange(lastPos, node.Position()), node.Forward());
    const float leftTurn = SignedAngle(node.Forward(), std::exchange(lastForward, node.Forward()), node.Up());
    if (Time::Delta() == 0) return;
    for (int side : {0, 1}) {
        // Moving 0.1 m ahead in 0.02 s scrolls by -0.04 and turns the wheels by -20 degrees.
        // Turning on the spot drives the belts in opposite directions.
        const float scroll = (kDriveScroll * ahead - Outward(side) * kTurnScroll * leftTurn) / Time::Delta();
        RunTrack(side, scroll, scroll * kWheelTurn);
    }
}

void RipsawSuspension::RunTrack(int side, float scroll, float wheelTurn) {
    constexpr float kWrap = 3;
    Track& track = tracks[side];
    // Wrapping keeps the offset small without a visible jump, as it drops whole repeats: -3.02
    // becomes -0.02.
    track.offset = std::fmod(track.offset + scroll, kWrap);
    SetTrackOffset(track.mesh->OwnMaterial(), track.offset);
    for (const Ref<Node>& wheel : HalfOf(visualWheels, side)) Spin(*wheel, kX, wheelTurn);
}
