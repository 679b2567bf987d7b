/*
 * Counts contacts with vehicles that are not ahead of this one, in one record per view, and asks
 * the player about a vehicle that keeps it up. OnContactBegin fills the records, OnFrame ages them
 * and reads the answer buttons, and BlockCollisions or AllowCollisions settles the question. While
 * currentRammingVehicle is set, no contact counts and its record is not dropped for age.
 */
#include "game/multiplayer/ramming_checker.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/foundation/layers.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/player_vehicle.h"

namespace {

constexpr float kLeastAngle = 60;  // From straight ahead, where it is this player who rams.
constexpr int kRamsBeforeAsking = 10;
constexpr float kSecondsBetweenRams = 1;
constexpr float kSecondsRemembered = 60;

}  // namespace

void RammingChecker::OnStart() {
    SetEnabled(node.Get<VantorTransformView>() == VantorTransformView::Mine());
}

// An empty viewId matches no record, so an answer does nothing when no question is open. The
// pointer holds only until the vector next grows or shrinks.
RammingVehicle* RammingChecker::FindRecord(std::optional<int> viewId) {
    const auto found =
        std::ranges::find_if(rammingVehicles, [&](const RammingVehicle& record) { return record.viewId == viewId; });
    return found == rammingVehicles.end() ? nullptr : &*found;
}

void RammingChecker::OnContactBegin(const Contact& contact) {
    if (!Enabled() || ShowingRammingMessage() || !contact.collider) return;
    if (contact.collider->node.Layer() != kVehicleLayer) return;
    const auto* other = contact.collider->node.GetInParents<VantorTransformView>();
    const Vec3 toOther = (other ? other->node : contact.collider->node).Position() - node.Position();
    // A vehicle 30 degrees off the nose is ignored and one at 90 counts. Coinciding positions give
    // no direction to measure.
    if (Length(toOther) == 0 || Angle(node.Forward(), toOther) < kLeastAngle) return;
    // A drone, or a load that rides on a trailer, touches without a view of its own: a detail, not a warning.
    if (!other) return Log::Detail("View is null!");

    RammingVehicle* record = FindRecord(other->View().Id());
    if (!record) return rammingVehicles.push_back({other->View().Id(), other->OwnerName()});
    if (record->AllowCollisions) return;
    // The first contact made the record with a count of 1, so nine more, each over a second after
    // the last counted one, bring it to 10. The next contact asks, however soon it comes.
    if (record->RammingCount == kRamsBeforeAsking) return ShowBlockCollisionMessage(*record);
    if (record->TimeSinceLastRamming <= kSecondsBetweenRams) return;
    ++record->RammingCount;
    record->TimeSinceLastRamming = 0;
}

void RammingChecker::ShowBlockCollisionMessage(const RammingVehicle& rammer) {
    // If no question can be shown, the count stays at 10, so a later contact tries again.
    if (PlayerVehicle::FlyingDrone() || !CarUIControl::Instance) return;
    currentRammingVehicle = rammer.viewId;
    CarUIControl::Instance->ShowRammingWindow(rammer.playerName);
}

void RammingChecker::OnFrame() {
    for (RammingVehicle& record : rammingVehicles) record.TimeSinceLastRamming += Time::Delta();
    std::erase_if(rammingVehicles, [this](const RammingVehicle& record) {
        return record.TimeSinceLastRamming > kSecondsRemembered && record.viewId != currentRammingVehicle;
    });
    if (Input::VirtualButtonPressed("BlockCollisions")) BlockCollisions();
    if (Input::VirtualButtonPressed("AllowCollisions")) AllowCollisions();
    if (!currentRammingVehicle) return;
    // The question also ends when the rammer's view is gone or its window has been closed without
    // an answer.
    if (!NetworkView::Find(*currentRammingVehicle) || !CarUIControl::Instance->RammingWindow->ActiveSelf())
        CloseQuestion();
}

void RammingChecker::BlockCollisions() {
    const RammingVehicle* record = FindRecord(currentRammingVehicle);
    if (!record) return;
    Log::Info("Blocking collisions with {}", record->playerName);
    // Both machines have to let go: the rammer's copy stops colliding here, and the event does the
    // same to this vehicle's copy on the rammer's machine.
    if (VantorTransformView* rammer = VantorTransformView::Of(NetworkView::Find(record->viewId))) {
        rammer->DisableMyColliders();
        node.Require<VantorTransformView>().SendDisableMyCollidersEvent(rammer->View().Owner());
    }
    // Has to come before CloseQuestion, which clears the id compared here. The record pointer is
    // not to be used after it.
    std::erase_if(rammingVehicles, [this](const RammingVehicle& each) { return each.viewId == currentRammingVehicle; });
    CloseQuestion();
}

void RammingChecker::AllowCollisions() {
    RammingVehicle* record = FindRecord(currentRammingVehicle);
    if (!record) return;
    Log::Info("Allowing collisions");
    // The mark goes with the record, 60 seconds after the last counted blow, and counting then
    // starts afresh.
    record->AllowCollisions = true;
    CloseQuestion();
}

void RammingChecker::CloseQuestion() {
    currentRammingVehicle.reset();
    CarUIControl::Instance->RammingWindow->SetActive(false);
}
