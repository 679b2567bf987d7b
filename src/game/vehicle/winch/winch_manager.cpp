/*
 * Runs the player's winch from frame to frame: input first, then the pull of the cable, then the
 * drawing of other players' cables. Input changes the state flags, and these decide which tugs act
 * in the same frame. Cables to fixed points and to vehicles are both tied by TieCable, which sets
 * the slack length and tells the other players. ApplyTug collects the vehicle's numbers for
 * WinchPull and applies the force to the player's own vehicle. It serves both the player's cable
 * and that of a vehicle winching the player, so the two roles share MinCableLength and
 * myCableType.
 */
#include "game/vehicle/winch/winch_manager.h"

#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/garage/body_parts_switcher.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

namespace {

/// Where the player's cable starts; null for a vehicle without such a place.
Node* WinchPoint() {
    const auto* parts = PlayerVehicle::Get<BodyPartsSwitcher>();
    return parts ? parts->FrontWinchPoint.Get() : nullptr;
}

}  // namespace

// Uses the ends without a check, so cables with a missing end must be removed first, as
// UpdateOtherPlayersCables does.
void WinchCable::UpdateCable() const {
    lineRenderer->points = cableType == CableType::CarToCar ? std::vector{t1->Position(), t2->Position()}
                                                            : std::vector{Car->Position(), CarTargetPos};
}

void WinchManager::OnStart() {
    WinchZoneProjector = Instantiate("Other/WinchZoneProjector");
    WinchZoneProjector->SetActive(false);
    lineRenderer = CreateLineRenderer("Player cable line renderer");
}

void WinchManager::OnFrame() {
    CustomVP::CarController* car = PlayerVehicle::Car();
    if (!car) return;
    ReadButtons();
    WatchForAnchorTap();
    // WithdrawRequest clears both fields together, so a wait without a partner means that the
    // partner's vehicle has gone. The flag stays set after an acceptance, so this ends a tow as
    // well as a request.
    if (WaitingForResponse && !CarWeWantToAttachTo) ToggleWinch();
    if (WinchAttached) PullOwnCable();
    if (BeingWinchTarget) {
        if (CarAttachedToUs && WinchOfCarAttachedToUs && MyCurrentWinchPoint) {
            ApplyTug(WinchOfCarAttachedToUs->Position(), MyCurrentWinchPoint->Position(), false);
        } else {
            StopBeingWinchTarget();
        }
    }
    // Both settings are worked out afresh in each frame, so no way out of winch mode has to reset
    // them.
    car->ExtremeBraking = WinchMode && !WinchAttached ? 1 : 0;
    car->DontPreventFromSliding = WinchMode || BeingWinchTarget;
    UpdateOtherPlayersCables();
}

void WinchManager::ReadButtons() {
    if (Input::VirtualButtonPressed("ToggleWinch")) ToggleWinch();
    if (Input::VirtualButtonPressed("LeftArrow")) SwitchToLeftTarget();
    if (Input::VirtualButtonPressed("RightArrow")) SwitchToRightTarget();
    if (Input::VirtualButtonPressed("Attach")) AttachWinch();
    if (Input::VirtualButtonPressed("SendWinchRequest")) SendWinchRequest();
    if (Input::VirtualButtonPressed("AcceptWinchRequest")) AcceptWinchRequest();
    if (Input::VirtualButtonPressed("DeclineWinchRequest")) DeclineWinchRequest();
    if (Input::VirtualButtonPressed("Detach")) DetachAttachedCar();
    if (Input::VirtualButtonReleased("LandAnchor")) TurnToLandAnchor();
    WinchTowing = WinchAttached && Input::VirtualButton("TowWinch");
}

void WinchManager::AttachWinch(Node* landAnchor) {
    WinchTarget* target = SelectedTarget();
    // A marker on another player's vehicle gives no end here: that cable takes consent, and starts
    // with SendWinchRequest.
    Node* end = landAnchor ? landAnchor : target && !target->DynamicTarget ? &target->node : nullptr;
    if (!WinchMode || WinchAttached || !end) return;
    // This must come before the tying, because AnnounceCable takes a remaining CarWeWantToAttachTo
    // to mean a cable between vehicles.
    WithdrawRequest();
    TieCable(*end, CableType::CarToStatic);
}

void WinchManager::TieCable(Node& end, CableType type) {
    if (!WinchPoint()) return;
    CurrentWinchTarget = end;
    myCableType = type;
    ShowHideWinchTargets(false);
    ShowHideWinchZoneProjector(false);
    LandAnchorMode = false;
    WinchAttached = true;
    // The cable is tied at its present length, so it starts without stretch.
    MinCableLength = Distance(CurrentWinchTarget->Position(), WinchPoint()->Position());
    ShowWinchState();
    ReturnCamera();
    AnnounceCable();
}

void WinchManager::PullOwnCable() {
    if (!CurrentWinchTarget || !WinchPoint()) return ToggleWinch();
    const Vec3 target = CurrentWinchTarget->Position();
    const Vec3 winch = WinchPoint()->Position();
    ApplyTug(target, winch, false);
    // This comes on top of the tug above, not in its place.
    if (WinchTowing) ApplyTug(target, winch, true);
    lineRenderer->node.SetActive(true);
    lineRenderer->points = {winch, target};
}

void WinchManager::ApplyTug(Vec3 targetPos, Vec3 winchPos, bool ManualTowing) const {
    const CustomVP::CarController& car = *PlayerVehicle::Car();
    Tug tug{.cableType = myCableType,
            .toTarget = targetPos - winchPos,
            .slackLength = MinCableLength,
            .towing = ManualTowing,
            .ropeForce = ropeForce,
            .ropeDamping = ropeDamping,
            .up = car.node.Up(),
            .velocity = car.m_Rigidbody->velocity,
            .speed = car.Speed,
            .throttle = car.Throttle};
    for (const WheelView& wheel : car.AllWheels()) {
        if (wheel.Cast()) tug.traction += wheel.Cast()->LongForce();
    }
    // Forces add up between steps, and there are more frames to a step the slower time runs.
    car.m_Rigidbody->AddForceAtPosition(WinchPull(tug) * Time::Scale(), winchPos);
}

LineRenderer& WinchManager::CreateLineRenderer(const std::string& name) {
    auto& line = Node::Create(name).Add<LineRenderer>();
    if (const MaterialPtr rope = Assets::Load<Material>("Materials/WinchRope")) line.material = rope;
    line.width = 0.1f;
    line.tileLength = 0.2f;
    return line;
}

Node& WinchManager::GetClosestTransform(Node& t1, Node& t2, Vec3 origin) {
    return Distance(t1.Position(), origin) < Distance(t2.Position(), origin) ? t1 : t2;
}
