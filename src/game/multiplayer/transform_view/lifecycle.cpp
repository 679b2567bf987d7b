// Set-up, finding views, and the work of each frame and step.
#include "engine/scene/time.h"
#include "game/multiplayer/ramming_checker.h"
#include "game/multiplayer/rigidbody_view.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"

// The NetworkView goes on first because OnCreate of the transform view looks it up to hook into
// its packets and calls.
void AddNetworkViews(Node& vehicle) {
    vehicle.Add<NetworkView>();
    // This is their order in a packet.
    vehicle.Add<VantorTransformView>();
    vehicle.Add<VantorRigidbodyView>();
    vehicle.Add<RammingChecker>();
}

void RemoveNetworkViews(Node& vehicle) {
    // The reverse of the order of adding, so that the views leaning on the NetworkView are named
    // before it.
    vehicle.Remove<RammingChecker, VantorRigidbodyView, VantorTransformView, NetworkView>();
}

VantorTransformView* VantorTransformView::Mine() {
    auto* view = PlayerVehicle::Get<VantorTransformView>();
    // OnCreate switches a view with id 0 off without hooking it up, so such a view counts as none
    // here.
    return view && view->View().Id() != 0 ? view : nullptr;
}

VantorTransformView* VantorTransformView::Of(const NetworkView* view) {
    return view ? view->node.Get<VantorTransformView>() : nullptr;
}

VantorTransformView* VantorTransformView::FindVantorViewByID(std::string_view ownerId) {
    for (const NetworkView* view : NetworkView::All()) {
        // The comparison is between texts: owner 7 is found by "7" but not by "07". The result can
        // be null even for a player who was found, if that node has no transform view.
        if (std::to_string(view->Owner().number) == ownerId) return Of(view);
    }
    return nullptr;
}

std::string VantorTransformView::OwnerID() const {
    return std::to_string(View().Owner().number);
}

std::string VantorTransformView::OwnerName() const {
    return View().Owner().properties.Get<std::string>("DisplayName").value_or("");
}

void VantorTransformView::OnCreate() {
    NetworkView& view = View();
    // This has to come before the hooks below: a view without an id then neither writes nor reads
    // packets and receives no calls.
    if (view.Id() == 0) return SetEnabled(false);
    view.writing.Add(*this, [this](StreamWriter& stream) { WritePacket(stream); });
    view.reading.Add(*this, [this](StreamReader& stream) { ReadPacket(stream); });
    view.called.Add(*this, [this](const RemoteCall& call) { Receive(call); });
}

void VantorTransformView::OnStart() {
    if (!View().IsMine()) return BecomeCopy();
    if (auto* driver = node.Get<IKDriverController>())
        driver->thrownOff.Add(*this, [this](Vec3 force) { RiderKnockOut(force); });
}

void VantorTransformView::OnFrame() {
    if (View().IsMine()) {
        // The interval counts frames, not seconds, so a faster game sends more often. With an
        // interval of 10, frames 10, 20 and 30 would send. It must not be zero, as it is a
        // divisor.
        if (Time::FrameCount() % vehicleStatusInterval == 0) SendStatus();
        if (!haveSentVehicleData) SendVehicleData();
        return;
    }
    // LeaveTrailer clears both together, so the flag without a trailer means the deck went away by
    // itself. Leaving now gives the body back to physics.
    if (onOtherPlayerTrailer && !trailerImOn) LeaveTrailer();
    PoseDrone();
}

/// A rider is put on the deck each frame instead of becoming the trailer's child, so that it outlives the trailer.
void VantorTransformView::OnLateFrame() {
    if (View().IsMine()) return;
    // The offset is in the deck's own space, so it turns and tilts with the deck.
    if (trailerImOn) node.SetWorldPose(trailerImOn->node.WorldPose() * Pose{wantedPosOnTrailer});
    PoseWheels();
}

void VantorTransformView::OnPhysicsStep() {
    if (View().IsMine()) return;
    // Until the first packet is read there is no received pose to go towards, and easing would
    // drag the vehicle to a meaningless place.
    if (!m_firstTake) {
        UpdatePosition();
        UpdateRotation();
    }
    UpdateRigidbody();
}

void VantorTransformView::OnDestroy() {
    // The deck may live on after its rider and must not keep pointing at a destroyed node.
    if (trailerImOn) trailerImOn->SetRider(nullptr);
    if (drone) drone->node.Destroy();  // A hidden one would never notice.
}
