// The calls of the winch. `WinchManager` runs the exchange, and knows who the partner in it is.
#include "engine/core/text.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/winch/winch_manager.h"

namespace {

/// "cable|owner|far end".
struct CableText {
    std::string id;
    std::string farEnd;
};

// The middle part must be the number of the player whose view brought the call, so a player can
// announce only their own cables. For sender 3, "5|3|7" gives cable "5" with far end "7", while
// "5|4|7" is refused. A cable id containing the separator would make more than three parts and be
// refused as well.
std::optional<CableText> ReadCable(const std::string& text, const std::string& senderId) {
    const std::vector<std::string> parts = text::Split(text, '|');
    if (parts.size() != 3 || parts[1] != senderId) return std::nullopt;
    return CableText{parts[0], parts[2]};
}

// Has a separator of its own because the point sits inside text already split at '|'. "1?0.5?-2"
// gives (1, 0.5, -2); a missing part or one that is no number gives no point at all.
std::optional<Vec3> ReadPoint(const std::string& text) {
    const std::vector<std::string> parts = text::Split(text, '?');
    if (parts.size() != 3) return std::nullopt;
    const auto x = text::ParseFloat(parts[0]), y = text::ParseFloat(parts[1]), z = text::ParseFloat(parts[2]);
    return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

/// Null until the player has a vehicle.
WinchManager* Winch() {
    return PlayerVehicle::Root() ? WinchManager::Instance.Get() : nullptr;
}

}  // namespace

void VantorTransformView::SendWinchRequest(const VantorTransformView& target) const {
    // The call goes out on the requester's own view and carries that player's number, which the
    // receiver compares with the view's owner. The other calls of the exchange that carry a number
    // work the same way.
    SendTo(target.View().Owner(), "GetWinchRequest", {OwnerID()});
}

void VantorTransformView::GetWinchRequest(const std::string& requesterId) {
    // A number that is not the view owner's is dropped. So is a request that comes while the
    // player flies a drone, has no vehicle or has no HUD, and the requester then gets no answer
    // from here.
    if (requesterId != OwnerID() || PlayerVehicle::FlyingDrone() || !Winch() || !CarUIControl::Instance) return;
    CarUIControl::Instance->ShowWinchRequestWindow("Player " + OwnerName() + " wants to attach winch to your vehicle");
    Winch()->GetWinchRequest(requesterId);
}

void VantorTransformView::SendWinchAcceptation(const VantorTransformView& requester) const {
    SendTo(requester.View().Owner(), "WinchRequestAccepted", {OwnerID()});
}

void VantorTransformView::WinchRequestAccepted(const std::string& acceptingId) {
    // Here the view is the accepting player's, so WinchManager gets the vehicle that the cable may
    // now go to. It is also the one to judge whether this was the player asked.
    if (acceptingId == OwnerID() && Winch()) Winch()->OnWinchRequestAccepted(*this);
}

void VantorTransformView::SendWinchDeclination(const VantorTransformView& requester) const {
    SendTo(requester.View().Owner(), "WinchRequestDeclined");
}

void VantorTransformView::WinchRequestDeclined() {
    // No number is needed: the view the call came in on already tells who declined.
    if (Winch()) Winch()->OnWinchRequestDeclined(*this);
}

void VantorTransformView::SendWinchAttachEvent(const VantorTransformView& target) const {
    SendTo(target.View().Owner(), "OtherCarAttachedToUs", {OwnerID()});
}

void VantorTransformView::OtherCarAttachedToUs(const std::string& attachingId) {
    // The view is the vehicle that pulled the cable over to this player's own, not the player's
    // vehicle.
    if (attachingId == OwnerID() && Winch()) Winch()->OnOtherCarAttachedToUs(*this);
}

void VantorTransformView::SendWinchDetachEvent(const VantorTransformView& target) const {
    SendTo(target.View().Owner(), "OtherCarDetachedFromUs");
}

void VantorTransformView::OtherCarDetachedFromUs() {
    if (Winch()) Winch()->OnOtherCarDetachedFromUs(*this);
}

void VantorTransformView::SendDynamicCableCreationEvent(const std::string& cableId,
                                                        const std::string& targetCarId) const {
    // Goes out through Send and not SendTo, as the cable concerns more players than the two it
    // joins. The parts must stay in the order ReadCable expects: cable, owner, far end.
    Send("DynamicCableCreated", {text::Join({cableId, OwnerID(), targetCarId}, "|")});
}

void VantorTransformView::DynamicCableCreated(const std::string& cable) {
    const auto read = ReadCable(cable, OwnerID());
    // The far end is the target owner's number as text. If no view of that player is found,
    // perhaps because they have left, the cable is not created.
    const VantorTransformView* target = read ? FindVantorViewByID(read->farEnd) : nullptr;
    if (target && Winch()) Winch()->OnDynamicCableCreated(read->id, *this, *target);
}

void VantorTransformView::SendStaticCableCreationEvent(const std::string& cableId, Vec3 target) const {
    // The three coordinates are joined first and then form one part of the outer text, so that
    // ReadCable still counts three parts.
    const std::string point =
        text::Join({text::FromFloat(target.x), text::FromFloat(target.y), text::FromFloat(target.z)}, "?");
    Send("StaticCableCreated", {text::Join({cableId, OwnerID(), point}, "|")});
}

void VantorTransformView::StaticCableCreated(const std::string& cable) {
    const auto read = ReadCable(cable, OwnerID());
    // Each reading hangs on the one before: a foreign or malformed cable gives no point, and
    // without a point nothing reaches WinchManager.
    const auto target = read ? ReadPoint(read->farEnd) : std::nullopt;
    if (target && Winch()) Winch()->OnStaticCableCreated(read->id, *this, *target);
}

void VantorTransformView::SendCableDestroyingEvent(const std::string& cableId) const {
    Send("CableDestroyed", {cableId});
}

void VantorTransformView::CableDestroyed(const std::string& cableId) {
    // The id is passed on together with the sender's view, so that WinchManager can tell whose
    // cable is meant.
    if (Winch()) Winch()->OnCableDestroyed(cableId, *this);
}
