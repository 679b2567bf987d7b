/*
 * Makes a track unit imitate the wheel it is attached to. `Attach` places the unit and links it to
 * the wheel, and `OnStart` collects the track materials to scroll. Each physics step then steers,
 * pitches and leans the body, and turns the little wheels and moves the track by the wheel's rpm.
 * Without a wheel that has a collider, the step does nothing.
 */
#include "game/suspension/tank_tracks_controller.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/suspension/bones.h"
#include "game/vehicle/wheel/wheel_component.h"

namespace {

constexpr float kPitchResponse = 5;  // 1/s
// In each physics step, for each rpm of the wheel.
constexpr float kRoadWheelTurn = -0.1f;
constexpr float kScroll = 0.0005f;

constexpr Vec4 kUntiled{1, 1, 0, 0};

}  // namespace

float TrackOffset(const Material& track) {
    return track.Get("_Texture_ST", kUntiled).w;
}

void SetTrackOffset(Material& track, float offset) {
    // Only `w` is replaced; the other three components keep what each texture had.
    for (const char* tiling : {"_Texture_ST", "_Dirt_ST"})
        track.Set(tiling, Vec4(Vec3(track.Get(tiling, kUntiled)), offset));
}

void TankTracksController::Attach(CustomVP::WheelComponent* wheel, Node& holder) {
    wc = wheel;
    wheelHolder = holder;
    node.SetPosition(holder.Position());
    node.SetLocalScale(Vec3(holder.WorldScale().y));
    MasterWheel->SetParent(&holder, Keep::LocalPose);
}

void TankTracksController::OnStart() {
    for (const auto& renderer : node.GetAllInChildren<MeshRenderer>()) {
        if (renderer->material->name.find(TracksMaterial->name) == std::string::npos) continue;
        renderer->OwnMaterial();
        // Read after `OwnMaterial`, so the list holds the material that this renderer uses from
        // then on.
        tracksMats.push_back(renderer->material);
    }
}

void TankTracksController::OnPhysicsStep() {
    if (!wc || !wc->wheelCollider) return;
    const float steering = wc->wheelCollider->currentSteeringAngle;
    SteeringHelper->SetLocalEuler({0, steering, 0});
    // In the air the last pitch is held. On the ground it closes a share of the gap in each step,
    // a tenth if the step is 0.02 s, which smooths out bumps.
    if (wc->IsGrounded) xAngle = Lerp(xAngle, GroundPitch(), kPitchResponse * Time::kStep);
    Body->SetPosition(MasterWheel->Position());
    Body->SetLocalEuler({xAngle, steering, -Camber()});
    for (const Ref<Node>& wheel : littleWheels) bones::Spin(*wheel, bones::kX, wc->rpm * kRoadWheelTurn);
    // At 100 rpm a step scrolls the track by 0.05, while the line above turns the little wheels by
    // -10.
    for (const MaterialPtr& track : tracksMats) SetTrackOffset(*track, TrackOffset(*track) + wc->rpm * kScroll);
}

float TankTracksController::GroundPitch() const {
    const Node& mount = wc->node;
    Vec3 contact = bones::InParent(mount, wc->wheelCollider->hitPoint);
    // Taking the mount's own x drops the sideways offset of the contact, leaving the fore-and-aft
    // angle.
    contact.x = mount.LocalPosition().x;
    return SignedAngle(-mount.Up(), mount.Parent()->TransformPoint(contact) - mount.Position(), mount.Right());
}

float TankTracksController::Camber() const {
    // The sign flips the axle for a unit at negative x, so both sides measure their lean alike.
    const Vec3 axle = MasterWheel->Right() * Sign(node.LocalPosition().x);
    return SignedAngle(Cross(axle, node.Forward()), node.Up(), node.Forward());
}
