// The copies of other players' trailers and their loads, and one player riding on another's.
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/fleet.h"
#include "game/garage/vehicle_record.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/multiplayer/transform_view.h"
#include "game/multiplayer/vehicle_status.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_effects.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/lights_controller.h"
#include "game/vehicle/motorcycle_assistant.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"

namespace {

/// Where a trailer's copy waits until a packet has said where it stands.
constexpr Vec3 kOutOfSight{0, -1000, 0};

// Unpacks the record, reads the vehicle's name from it and looks that up in the fleet. Null means
// that there is nothing to spawn. Only std::invalid_argument is caught here; other exceptions
// reach the caller.
const FleetEntry* VehicleOfRecord(const std::string& data) {
    try {
        return Fleet::Find(VehicleRecord::FromText(Utility::DecompressXMLData(data)).vehicle.VehicleName);
    } catch (const std::invalid_argument& problem) {
        Log::Warning("The load of another player's trailer is left out: {}", problem.what());
        return nullptr;
    }
}

/// Leaves what is seen, and the suspension, which then poses itself.
void StripToLoad(Node& vehicle) {
    // The driver has to be toggled here, while its controller still exists; it is among the
    // components removed below.
    if (const auto* driver = vehicle.Get<IKDriverController>()) driver->ToggleDriver(false, false);
    auto& suspension = vehicle.Require<SuspensionController>();
    suspension.TurnToMultiplayerCar();
    suspension.multiplayerTraileredCar = true;
    // The load is no player's vehicle of its own, so it must not take part in packets or calls.
    // Its height arrives in the packet of the trailer's owner.
    RemoveNetworkViews(vehicle);
    vehicle.Remove<CustomVP::CarEffects, BodyPartsSwitcher, IKDriverController, LightsController, EngineController,
                   MotorcycleAssistant, Rigidbody>();
}

void SetRiding(Node& vehicle, bool riding) {
    auto* body = vehicle.Get<Rigidbody>();
    if (!body) return;
    // While riding, OnLateFrame sets the pose every frame, and a body driven by forces would work
    // against it. Leaving restores both settings. A vehicle without a body is left as it is.
    body->isKinematic = riding;
    body->interpolate = !riding;
}

}  // namespace

TrailerController* VantorTransformView::TrailerHere() const {
    const auto* car = node.Get<CustomVP::CarController>();
    // A node with a CarController answers with what that car tows, even if that is nothing; only a
    // node without one falls back to the copy spawned by SpawnTrailerRpc. Callers can therefore
    // ask any view the same way.
    return car ? car->myTrailer : trailer;
}

void VantorTransformView::SpawnTrailer(const std::string& name) const {
    Send("SpawnTrailerRpc", {name});
}

void VantorTransformView::SpawnTrailerRpc(const std::string& name) {
    // The received name becomes part of a template path, so just the two known names get through.
    // With another name the present trailer stays.
    if (name != TrailerController::kHitchName && name != TrailerController::kGooseneckName) return;
    if (trailer) trailer->node.DestroyNow();
    // A packet may have told the pose before this call came; then the trailer appears right there.
    // Otherwise it waits out of sight until ReadPacket places it.
    trailer = Instantiate("Vehicles/" + name, trailerPose.value_or(Pose{kOutOfSight})).Require<TrailerController>();
    trailer->MakeMultiplayer(*this);
}

void VantorTransformView::SpawnTraileredCar(const std::string& record) const {
    Send("SpawnTraileredCarRPC", {Utility::CompressXMLData(record)});
}

void VantorTransformView::SpawnTraileredCarRPC(const std::string& data) {
    // Without a trailer the load is dropped, so SpawnTrailerRpc has to run first. The record is
    // looked up before the old load is destroyed, so an unusable one leaves the old load in place.
    const FleetEntry* load = trailer ? VehicleOfRecord(data) : nullptr;
    if (!load) return;
    if (carOnTrailer) carOnTrailer->DestroyNow();
    carOnTrailer = Instantiate(load->TemplatePath(), trailer->node.WorldPose());
    // Dress needs the BodyPartsSwitcher that StripToLoad removes, so it has to come first. Once
    // the load is the trailer's child it moves with it, and ReadPacket corrects only its local
    // height.
    Dress(*carOnTrailer, data);
    carOnTrailer->Require<VehicleDataManager>().AlignOnTrailer(*trailer);
    StripToLoad(*carOnTrailer);
    carOnTrailer->SetParent(&trailer->node);
}

void VantorTransformView::ChangeTrailerMpConnectedState(bool connected) const {
    Send("ChangeTrailerMpConnectedStateRPC", {connected});
}

void VantorTransformView::ChangeTrailerMpConnectedStateRPC(bool connected) {
    if (trailer) trailer->SetMpConnected(connected);
}

void VantorTransformView::SendTraileringRequest(const VantorTransformView& trailerOwner) const {
    // The call goes out on the requester's view to the trailer's owner alone, and carries that
    // same view's id for the check on arrival.
    SendTo(trailerOwner.View().Owner(), "SendTraileringRequestRPC", {View().Id()});
}

void VantorTransformView::SendTraileringRequestRPC(int requesterViewId) {
    // The id must be that of the view the call came in on, so nobody can ask in another's name.
    // While the player flies a drone, or without the HUD, the request is dropped unanswered.
    if (requesterViewId != View().Id() || PlayerVehicle::FlyingDrone() || !CarUIControl::Instance) return;
    CarUIControl::Instance->traileringRequestWindow->SetActive(true);
    // Kept as an id and not as a pointer, because the requester may leave before the player
    // answers. A later request takes the place of an earlier one.
    MultiplayerManager::Instance->traileringRequesterViewID = requesterViewId;
}

/// Closes the question. Null if nobody asked, or the player has left since.
const VantorTransformView* VantorTransformView::TakeTraileringRequester() const {
    if (CarUIControl::Instance) CarUIControl::Instance->traileringRequestWindow->SetActive(false);
    // The exchange forgets the requester, so one request can be answered only once.
    return Of(NetworkView::Find(
        std::exchange(MultiplayerManager::Instance->traileringRequesterViewID, MultiplayerManager::kNoView)));
}

void VantorTransformView::AcceptTraileringRequest() {
    const TrailerController* own = TrailerHere();
    // The deck may have been filled since the question came up. Declining still closes the window
    // and tells the requester.
    if (!own || own->mpCarOnMe || own->loadedVehicle) return DeclineTraierlingRequest();
    const VantorTransformView* requester = TakeTraileringRequester();
    if (!requester) return;
    // Noted before the answer is sent, because TellEveryoneImOnTrailerRPC admits only this rider
    // to the player's own deck. There is one slot: accepting another requester replaces it.
    acceptedRider = requester;
    SendTo(requester->View().Owner(), "AcceptTraileringRequestRPC");
}

void VantorTransformView::DeclineTraierlingRequest() const {
    if (const VantorTransformView* requester = TakeTraileringRequester())
        SendTo(requester->View().Owner(), "DeclineTraileringRequestRPC");
}

void VantorTransformView::AcceptTraileringRequestRPC() {
    // The view is that of the trailer's owner, who sent the answer; the car is this player's own,
    // which asked for the ride.
    if (CustomVP::CarController* car = PlayerVehicle::Car()) car->OnLoadOnTrailerResponseAccepted(*this);
}

void VantorTransformView::DeclineTraileringRequestRPC() {
    if (CustomVP::CarController* car = PlayerVehicle::Car()) car->OnLoadOnTrailerResponseDeclined(*this);
}

void VantorTransformView::TellEveryoneImOnTrailer(int ownerViewId) const {
    Send("TellEveryoneImOnTrailerRPC", {ownerViewId});
}

void VantorTransformView::TellEveryoneImOnTrailerRPC(int ownerViewId) {
    VantorTransformView* owner = Of(NetworkView::Find(ownerViewId));
    TrailerController* deck = owner && owner != this ? owner->TrailerHere() : nullptr;
    // Ends here for an unknown view, a view without a trailer, a vehicle naming itself, or a deck
    // that already has a rider.
    if (!deck || deck->mpCarOnMe) return;
    // Only the trailer's owner knows whom they accepted, so only there is it checked. The
    // acceptance is used up, and riding again takes a new request.
    if (owner->View().IsMine()) {
        if (owner->acceptedRider != this) return;
        owner->acceptedRider = nullptr;
    }
    // Frees a deck the vehicle may still be on, which would otherwise keep it as its rider. It
    // also turns riding off, so it has to come before the lines that turn it on.
    LeaveTrailer();
    // The offset on the deck that OnLateFrame uses each frame; later packets replace its height.
    wantedPosOnTrailer = node.Require<VehicleDataManager>().AlignOnTrailer(*deck);
    deck->SetRider(&node);
    trailerImOn = deck;
    onOtherPlayerTrailer = true;
    SetRiding(node, true);
}

void VantorTransformView::TellEveryoneImOuttaTrailer(int ownerViewId) const {
    Send("TellEveryoneImOuttaTrailerRPC", {ownerViewId});
}

/// Whichever trailer it names, since that one's owner may have left.
void VantorTransformView::TellEveryoneImOuttaTrailerRPC(int /*ownerViewId*/) {
    LeaveTrailer();
}

// Also runs for a vehicle that is on no trailer, and from OnFrame when the deck has vanished, so
// it has to work with trailerImOn null.
void VantorTransformView::LeaveTrailer() {
    if (trailerImOn) trailerImOn->SetRider(nullptr);
    trailerImOn = nullptr;
    onOtherPlayerTrailer = false;
    SetRiding(node, false);
}
