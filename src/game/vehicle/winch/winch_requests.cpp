// Winching another player's vehicle, which takes that player's consent, and showing everyone's cables.
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "game/foundation/game_state.h"
#include "game/garage/body_parts_switcher.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/winch/winch_manager.h"

namespace {

const BodyPartsSwitcher& BodyOf(const VantorTransformView& vehicle) {
    return vehicle.node.Require<BodyPartsSwitcher>();
}

/// The end of `vehicle` that is nearer to `other`.
Node& NearerPoint(const VantorTransformView& vehicle, const VantorTransformView& other) {
    const BodyPartsSwitcher& body = BodyOf(vehicle);
    return WinchManager::GetClosestTransform(*body.FrontWinchPoint, *body.RearWinchPoint, other.node.Position());
}

}  // namespace

// ---- The player who winches

void WinchManager::SendWinchRequest() {
    const VantorTransformView* mine = VantorTransformView::Mine();
    // Null for a marker that is not on a player's vehicle, such as a tree's, so that no request
    // goes out for it.
    const auto* target = SelectedTarget() ? SelectedTarget()->node.GetInParents<VantorTransformView>() : nullptr;
    if (!mine || !target || !WinchMode || WinchAttached || GameState::GameType == GameType::TrailRace) return;
    // Any earlier partner is told first. This has to precede the assignment below, since it clears
    // the same field.
    WithdrawRequest();
    CarWeWantToAttachTo = target;
    WaitingForResponse = true;
    mine->SendWinchRequest(*target);
    if (CarUIControl* hud = CarUIControl::Instance) {
        hud->ToggleAttachButton(true, false);
        hud->ShowNotification("Waiting for response...", true);
    }
}

/// Also ends the tow that came of it.
void WinchManager::WithdrawRequest() {
    const VantorTransformView* mine = VantorTransformView::Mine();
    // The same message goes out whether the partner has yet to answer, has accepted or is already
    // being towed.
    if (mine && CarWeWantToAttachTo) mine->SendWinchDetachEvent(*CarWeWantToAttachTo);
    CarWeWantToAttachTo = nullptr;
    WaitingForResponse = false;
}

// An acceptance that arrives after the request was withdrawn finds no matching partner, and a
// repeated one finds the cable already tied; both are ignored.
void WinchManager::OnWinchRequestAccepted(const VantorTransformView& AcceptingCar) {
    if (CarWeWantToAttachTo == &AcceptingCar && !WinchAttached)
        TieCable(NearerPoint(AcceptingCar, *VantorTransformView::Mine()), CableType::CarToCar);
}

void WinchManager::OnWinchRequestDeclined(const VantorTransformView& sender) {
    if (CarWeWantToAttachTo != &sender) return;
    // A partner is only set in winch mode, and leaving that mode clears it, so this toggle
    // switches the mode off. It ends a tow too, because DetachAttachedCar sends the same refusal.
    ToggleWinch();
    // Shown after the toggle, because ShowWinchState hides the notification on leaving winch mode.
    if (CarUIControl::Instance) CarUIControl::Instance->ShowNotification("Other player declined winch request", false);
}

void WinchManager::AnnounceCable() {
    const VantorTransformView* mine = VantorTransformView::Mine();
    if (!mine) return;
    MyCableID = GenerateRandomID();
    // Without a partner the cable runs to a fixed point, and its position is all that the others
    // need. With one, the partner is told to attach, and the cable is announced separately for
    // drawing.
    if (!CarWeWantToAttachTo) return mine->SendStaticCableCreationEvent(MyCableID, CurrentWinchTarget->Position());
    mine->SendWinchAttachEvent(*CarWeWantToAttachTo);
    mine->SendDynamicCableCreationEvent(MyCableID, CarWeWantToAttachTo->OwnerID());
}

// Leaving winch mode calls this even if no cable was tied. An ID that matches no cable removes
// nothing in OnCableDestroyed.
void WinchManager::AnnounceRelease() {
    if (const VantorTransformView* mine = VantorTransformView::Mine()) mine->SendCableDestroyingEvent(MyCableID);
    WithdrawRequest();
}

// Five letters out of 52 give about 380 million IDs. Nothing rules out a repeat, but
// OnCableDestroyed also compares the owner, so equal IDs of two players do not clash.
std::string WinchManager::GenerateRandomID() {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string id(5, ' ');
    for (char& letter : id) letter = Random::Shared().Pick(kLetters);
    return id;
}

// ---- The player who is asked

/// Closes the question. Null if nobody asked, or the player has left since.
const VantorTransformView* WinchManager::TakeRequester() {
    if (CarUIControl::Instance) CarUIControl::Instance->HideWinchRequestWindow();
    // The exchange clears the field as it reads it, so one request gets at most one answer.
    return VantorTransformView::FindVantorViewByID(std::exchange(CarThatSentWinchRequest, ""));
}

void WinchManager::AcceptWinchRequest() {
    const VantorTransformView* requester = TakeRequester();
    if (!requester) return;
    // The player's own winch has to go first: both roles share the cable's type and slack length,
    // and ToggleWinch refuses to act once the player is being winched.
    if (WinchMode) ToggleWinch();
    DetachAttachedCar();
    // Remembered before the answer goes out, so that the attachment which follows it is
    // recognised.
    acceptedWinch = requester;
    VantorTransformView::Mine()->SendWinchAcceptation(*requester);
}

void WinchManager::DeclineWinchRequest() {
    if (const VantorTransformView* requester = TakeRequester())
        VantorTransformView::Mine()->SendWinchDeclination(*requester);
}

void WinchManager::OnOtherCarAttachedToUs(const VantorTransformView& AttachingCar) {
    if (acceptedWinch != &AttachingCar) return;
    const VantorTransformView& mine = *VantorTransformView::Mine();
    // The permission is used up here, so attaching again takes a new request.
    CarAttachedToUs = std::exchange(acceptedWinch, nullptr);
    WinchOfCarAttachedToUs = NearerPoint(AttachingCar, mine);
    MyCurrentWinchPoint = NearerPoint(mine, AttachingCar);
    MinCableLength = Distance(MyCurrentWinchPoint->Position(), WinchOfCarAttachedToUs->Position());
    myCableType = CableType::CarToCar;
    BeingWinchTarget = true;
    if (CarUIControl::Instance) CarUIControl::Instance->SwitchDetachButton(true);
}

// The other player may back out at any stage, so each is checked: a question still open, a consent
// not yet used, and a tow in progress.
void WinchManager::OnOtherCarDetachedFromUs(const VantorTransformView& sender) {
    if (CarThatSentWinchRequest == sender.OwnerID()) TakeRequester();
    if (acceptedWinch == &sender) acceptedWinch = nullptr;
    if (CarAttachedToUs == &sender) StopBeingWinchTarget();
}

// Also called when nobody is attached, which merely hides the button. The two winch points keep
// their old values, which OnFrame reads only while BeingWinchTarget is set.
void WinchManager::StopBeingWinchTarget() {
    BeingWinchTarget = false;
    CarAttachedToUs = nullptr;
    if (CarUIControl::Instance) CarUIControl::Instance->SwitchDetachButton(false);
}

void WinchManager::DetachAttachedCar() {
    const VantorTransformView* mine = VantorTransformView::Mine();
    if (mine && CarAttachedToUs) mine->SendWinchDeclination(*CarAttachedToUs);
    StopBeingWinchTarget();
}

// ---- Those who watch

void WinchManager::OnDynamicCableCreated(const std::string& CableID, const VantorTransformView& car1,
                                         const VantorTransformView& car2) {
    AddCable({.cableType = CableType::CarToCar,
              .CableID = CableID,
              .owner = car1,
              .t1 = BodyOf(car1).FrontWinchPoint,
              .t2 = NearerPoint(car2, car1)});
}

void WinchManager::OnStaticCableCreated(const std::string& CableID, const VantorTransformView& car, Vec3 Target) {
    const BodyPartsSwitcher& body = BodyOf(car);
    // The cable type stays at its default, CarToStatic, so UpdateCable draws from `Car` to the
    // fixed position.
    AddCable({.CableID = CableID,
              .owner = car,
              .Car = body.Winch ? body.Winch : body.FrontWinchPoint,
              .CarTargetPos = Target});
}

/// A vehicle has one winch, so this replaces its last cable.
void WinchManager::AddCable(WinchCable cable) {
    // This runs before the new cable joins the list, or it would remove that one too.
    RemoveCables([&](const WinchCable& old) { return old.owner.Get() == cable.owner.Get(); });
    cable.lineRenderer = CreateLineRenderer("Cable:" + cable.CableID);
    OtherPlayersCables.push_back(std::move(cable));
}

void WinchManager::OnCableDestroyed(const std::string& CableID, const VantorTransformView& sender) {
    RemoveCables([&](const WinchCable& cable) { return cable.CableID == CableID && cable.owner == &sender; });
}

void WinchManager::UpdateOtherPlayersCables() {
    // UpdateCable uses the ends unchecked, so this has to come first.
    RemoveCables(&WinchCable::IsCarMissing);
    for (const WinchCable& cable : OtherPlayersCables) cable.UpdateCable();
}

void WinchManager::RemoveCables(const std::function<bool(const WinchCable&)>& goes) {
    // The lines are destroyed while the list still refers to them; erasing an entry does not
    // remove its line from the scene. `goes` runs twice for each cable and must give the same
    // answer both times.
    for (const WinchCable& cable : OtherPlayersCables) {
        if (goes(cable) && cable.lineRenderer) cable.lineRenderer->node.Destroy();
    }
    std::erase_if(OtherPlayersCables, goes);
}
