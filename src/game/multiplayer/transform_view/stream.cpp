// The owner's packet, and how a copy follows it.
#include "engine/scene/time.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/garage/vehicle_loader.h"
#include "game/multiplayer/rigidbody_view.h"
#include "game/multiplayer/transform_view.h"
#include "game/multiplayer/vehicle_packet.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/motorcycle_assistant.h"
#include "game/vehicle/trailer_controller.h"

namespace {

// The share of the way to the received value that a copy goes in a second.
constexpr float kPositionRate = 4;
constexpr float kRotationRate = 3;
constexpr float kWheelRate = 5;
constexpr float kDroneRate = 10;
// A copy still farther away than this after a step is put at the received place at once instead of
// gliding there.
constexpr float kJumpDistance = 15;

// Measured along the trailer's own up axis, so the height stays the same when the trailer stands
// on a slope.
float HeightOn(const TrailerController& trailer, const Node& vehicle) {
    return trailer.node.InverseTransformPoint(vehicle.Position()).y;
}

}  // namespace

// The distance is checked after the step, not before it. If a step lasts 0.02 s, the share is 4 *
// 0.02 = 0.08: a gap of 16 shrinks to 14.72 and the copy glides on, while a gap of 20 shrinks to
// 18.4, which is over 15, so it jumps.
Vec3 VantorTransformViewPositionControl::UpdatePosition(Vec3 current) const {
    const Vec3 nearer = Lerp(current, m_NetworkPosition, kPositionRate * Time::kStep);
    return Distance(nearer, m_NetworkPosition) > kJumpDistance ? m_NetworkPosition : nearer;
}

Quat VantorTransformViewRotationControl::GetRotation(Quat current) const {
    return Lerp(current, m_NetworkRotation, kRotationRate * Time::kStep);
}

void VantorTransformView::WritePacket(StreamWriter& stream) const {
    const VehicleLoader* loader = VehicleLoader::Instance;
    const TrailerController* own = TrailerHere();
    // The two trailers are different things: `own` is the one this vehicle tows, `ridden` the one
    // it stands on. The load's height belongs to the first and the riding height to the second,
    // and a section stays absent when its trailer is missing.
    const TrailerController* ridden = node.Require<VehicleDataManager>().trailerImOn;

    VehiclePacket packet{.pose = {node.Position(), node.Rotation()}};
    if (own) packet.trailer = Pose{own->node.Position(), own->node.Rotation()};
    if (own && loader && loader->carOnTrailer) packet.loadHeight = HeightOn(*own, *loader->carOnTrailer);
    if (ridden) packet.ridingHeight = HeightOn(*ridden, node);
    if (loader && loader->droneMode && loader->playerDrone) {
        const DroneController& flown = *loader->playerDrone;
        // The three angles are heading, side tilt and forward tilt, in this order. ReadPacket
        // turns the first into the drone's rotation and hands the other two to UpdateMpTilt, so
        // both places must change together.
        packet.drone = VehiclePacket::Drone{flown.node.Position(),
                                            Vec3(flown.node.WorldEuler().y, flown.sideTilt, flown.forwardTilt)};
    }
    packet.Write(stream);
}

void VantorTransformView::ReadPacket(StreamReader& stream) {
    VehiclePacket packet;
    // Nothing is applied until the whole packet has been read; after a bad one the copy keeps
    // following the last good values.
    if (!packet.Read(stream)) return;
    m_PositionControl.m_NetworkPosition = packet.pose.position;
    m_RotationControl.m_NetworkRotation = packet.pose.rotation;
    // The first packet places the vehicle directly. Clearing the flag also lets OnPhysicsStep
    // start easing.
    if (std::exchange(m_firstTake, false)) node.SetWorldPose(packet.pose);

    // A trailer whose pose was unknown until now is placed at once; afterwards UpdatePosition
    // eases it. The test needs the previous trailerPose, so it has to stand before the assignment
    // below, which also clears the pose when the packet has no trailer.
    if (packet.trailer && !trailerPose && trailer) trailer->node.SetWorldPose(*packet.trailer);
    trailerPose = packet.trailer;
    // Only the height is taken from the packet; the place along and across the deck stays as
    // AlignOnTrailer left it. The same goes for the rider's offset below.
    if (packet.loadHeight && carOnTrailer)
        carOnTrailer->SetLocalPosition(AtHeight(XZ(carOnTrailer->LocalPosition()), *packet.loadHeight));
    if (packet.ridingHeight) wantedPosOnTrailer.y = *packet.ridingHeight;
    if (packet.drone) {
        dronePose = {packet.drone->position, Euler(0, packet.drone->angles.x, 0)};
        if (drone) drone->UpdateMpTilt(packet.drone->angles.y, packet.drone->angles.z);
    }
}

void VantorTransformView::UpdatePosition() {
    // A rider's place comes from the deck in OnLateFrame, and easing towards the packet's position
    // would pull against that. Its own trailer is still moved below.
    if (!onOtherPlayerTrailer) node.SetPosition(m_PositionControl.UpdatePosition(node.Position()));
    if (!trailer || !trailerPose) return;
    // A control is built on the spot just to borrow its easing and its jump for the trailer.
    Vec3 position = VantorTransformViewPositionControl{trailerPose->position}.UpdatePosition(trailer->node.Position());
    // The vehicle also runs on at its velocity; a trailer that did not would fall metres behind the hitch.
    const auto* motion = node.Get<VantorRigidbodyView>();
    if (motion && trailer->mpConnected) position += motion->Velocity * Time::kStep;
    // Compared with the place before this step, as the node has not been moved yet. After a jump
    // the rotation is set at once too, so that the trailer does not arrive still turned the old
    // way.
    const bool jumps = Distance(position, trailer->node.Position()) > kJumpDistance;
    trailer->node.SetPosition(position);
    if (!jumps) return;
    trailer->node.SetRotation(trailerPose->rotation);
    if (trailer->loadedVehicle) trailer->loadedVehicle->AlignOnTrailer(*trailer);  // This player's own, as a rider.
}

void VantorTransformView::UpdateRotation() {
    if (!onOtherPlayerTrailer) node.SetRotation(m_RotationControl.GetRotation(node.Rotation()));
    if (!trailer || !trailerPose) return;
    trailer->node.SetRotation(
        VantorTransformViewRotationControl{trailerPose->rotation}.GetRotation(trailer->node.Rotation()));
}

void VantorTransformView::UpdateRigidbody() const {
    auto* body = node.Get<Rigidbody>();
    // A rider's body is kinematic and posed by the deck, so it gets no velocity.
    if (!body || onOtherPlayerTrailer) return;
    const auto* motion = node.Get<VantorRigidbodyView>();
    body->velocity = motion ? motion->Velocity : Vec3();
    body->angularVelocity = motion ? motion->AngularVelocity : Vec3();
}

void VantorTransformView::PoseWheels() {
    // The targets come from UpdateVehicleStatus, which arrives only every few frames; easing each
    // frame hides the steps between them.
    steeringAngle = Lerp(steeringAngle, lastSteeringAngle, kWheelRate * Time::Delta());
    smoothWheelsRPM = Lerp(smoothWheelsRPM, lastWheelsRPM, kWheelRate * Time::Delta());
    if (Time::Scale() == 0) return;
    if (auto* suspension = node.Get<SuspensionController>())
        suspension->UpdateSuspensions(steeringAngle, smoothWheelsRPM);
    if (auto* balance = node.Get<MotorcycleAssistant>()) balance->UpdateMpValues(steeringAngle);
}

void VantorTransformView::PoseDrone() const {
    if (!drone || !dronePose) return;
    const float share = kDroneRate * Time::Delta();
    // The position is eased but the heading is set at once. At 0.02 s a frame the share is 0.2, so
    // a gap of 5 becomes 4.
    drone->node.SetWorldPose({Lerp(drone->node.Position(), dronePose->position, share), dronePose->rotation});
    Rigidbody& body = drone->rb();
    // The velocities are drawn to zero by the same share, so that physics does not carry the drone
    // away from its received place.
    body.velocity = Lerp(body.velocity, Vec3(), share);
    body.angularVelocity = Lerp(body.angularVelocity, Vec3(), share);
}
