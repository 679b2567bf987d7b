// Asking to ride on another player's trailer, and getting off again.
#include "engine/input/input.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/trailer_controller.h"
#include "game/vehicle/winch/winch_manager.h"

namespace CustomVP {
namespace {

constexpr float kLoadingDistance = 8;

bool HasTrailer(const VantorTransformView* owner) {
    return owner && owner->trailer;
}

// Asked twice for each ride: when searching, and again when the owner accepts, since the place may
// have been taken in between.
bool HasRoom(const VantorTransformView* owner) {
    return HasTrailer(owner) && owner->trailer->mpConnected && !owner->carOnTrailer && !owner->trailer->mpCarOnMe;
}

}  // namespace

void CarController::DoTrailering() {
    VantorTransformView* inReach = FindTrailerToRide();
    // Written only on a find. During a ride the search gives null, and the owner must be
    // remembered for the checks below and for the message sent on getting off.
    if (inReach) ownerOfTrailer = inReach;
    Hud()->loadOnOtherPlayerTrailerButton->SetActive(inReach);
    Hud()->unloadFromOtherPlayerTrailerButton->SetActive(loadedOnOtherPlayerTrailer);

    if (Input::VirtualButtonReleased("LoadOnOtherTrailer") && inReach) SendLoadOnTrailerRequest(*inReach);
    if (Input::VirtualButtonReleased("UnloadFromOtherTrailer")) UnloadFromOtherTrailer();
    if (Input::VirtualButtonReleased("CancelTrailerLoadWaiting")) CancelTrailerLoadWaiting();
    if (Input::VirtualButtonReleased("AcceptTrailering")) myTransformView->AcceptTraileringRequest();
    if (Input::VirtualButtonReleased("DeclineTrailering")) myTransformView->DeclineTraierlingRequest();

    // Ends a ride whose owner or trailer is gone. With no ride under way the call returns at once,
    // so it may run at every pass.
    if (!ownerOfTrailer || !vehicleDataManager->trailerImOn) UnloadFromOtherTrailer();
    if (!HasTrailer(ownerOfTrailerWeWantToLoadOn)) CancelTrailerLoadWaiting();
}

// Null while the vehicle is a bike, already riding, waiting for an answer, winching or towing.
// With several trailers in reach, the last in the order of `CurrentPlayerViews` wins, not the
// nearest.
VantorTransformView* CarController::FindTrailerToRide() const {
    const bool winching = WinchManager::Instance && WinchManager::Instance->WinchMode;
    const bool towing = myTrailer && myTrailer->connected;
    if (Kind() == VehicleType::Bike || loadedOnOtherPlayerTrailer || waitingForTrailerResponse || winching || towing)
        return nullptr;
    VantorTransformView* last = nullptr;
    for (const NetworkView* view : MultiplayerManager::CurrentPlayerViews) {
        VantorTransformView* owner = VantorTransformView::Of(view);
        if (HasRoom(owner) && Distance(node.Position(), owner->trailer->node.Position()) < kLoadingDistance)
            last = owner;
    }
    return last;
}

/// Null ends the wait.
void CarController::WaitForTrailerOwner(VantorTransformView* owner) {
    // The owner and the flag change together, so an owner is held just as long as an answer is
    // awaited. This state is set before the HUD is looked at, so it holds without one too.
    ownerOfTrailerWeWantToLoadOn = owner;
    waitingForTrailerResponse = owner != nullptr;
    vehicleIsActive = !waitingForTrailerResponse;
    CarUIControl* hud = Hud();
    if (!hud) return;
    hud->waitingForLoadOnTrailerResponseWindow->SetActive(waitingForTrailerResponse);
    hud->ToggleCarExtras(vehicleIsActive);
    hud->ToggleCarControls(vehicleIsActive);
    hud->ToggleWinchControls(vehicleIsActive);
}

void CarController::SendLoadOnTrailerRequest(VantorTransformView& otherTView) {
    // The wait begins before the request goes out, because an answer counts only if its sender is
    // the owner already noted here.
    WaitForTrailerOwner(&otherTView);
    myTransformView->SendTraileringRequest(otherTView);
}

void CarController::OnLoadOnTrailerResponseAccepted(VantorTransformView& sender) {
    // Drops an answer that comes after the wait was cancelled, or from someone who was not asked.
    if (ownerOfTrailerWeWantToLoadOn != &sender) return;
    if (HasRoom(&sender)) LoadOnOtherTrailer(sender);
    // Ends the wait even if the room has gone meanwhile; otherwise the controls would stay off.
    CancelTrailerLoadWaiting();
}

void CarController::OnLoadOnTrailerResponseDeclined(const VantorTransformView& sender) {
    if (ownerOfTrailerWeWantToLoadOn.Get() == &sender) CancelTrailerLoadWaiting();
}

void CarController::CancelTrailerLoadWaiting() {
    if (waitingForTrailerResponse) WaitForTrailerOwner(nullptr);
}

void CarController::LoadOnOtherTrailer(VantorTransformView& trailerOwner) {
    ownerOfTrailer = trailerOwner;
    vehicleDataManager->LoadOnTrailer(*trailerOwner.trailer, false);
    myTransformView->TellEveryoneImOnTrailer(trailerOwner.View().Id());
    loadedOnOtherPlayerTrailer = true;
    m_Rigidbody->interpolate = false;
}

void CarController::UnloadFromOtherTrailer() {
    // Clears the flag as it tests it, so the rest runs once for each ride however often this is
    // called.
    if (!std::exchange(loadedOnOtherPlayerTrailer, false)) return;
    vehicleDataManager->UnloadFromTrailer();
    // The owner may have left by now; `kNoView` then stands in for the id.
    myTransformView->TellEveryoneImOuttaTrailer(ownerOfTrailer ? ownerOfTrailer->View().Id()
                                                               : MultiplayerManager::kNoView);
    m_Rigidbody->interpolate = true;
}

}  // namespace CustomVP
