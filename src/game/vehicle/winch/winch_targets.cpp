// Winch mode: choosing what to tie the cable to.
#include "engine/heightfield/terrain.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/hud/camera_controller.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/surface_lookup.h"
#include "game/vehicle/trailer_controller.h"
#include "game/vehicle/winch/winch_manager.h"

namespace {

constexpr float kTreeTieHeight = 1;
constexpr float kAnchorTieHeight = 0.25f;
constexpr float kProjectorHeight = 10;

Vec3 VehiclePosition() {
    return PlayerVehicle::Root()->Position();
}

bool BusyWithTrailer(const WinchTarget& target) {
    const auto* vehicle = target.node.GetInParents<VantorTransformView>();
    // A marker with no vehicle above it, such as a tree's, is never busy.
    return vehicle && (vehicle->onOtherPlayerTrailer || (vehicle->trailer && vehicle->trailer->mpConnected));
}

}  // namespace

// False without a vehicle, and the order of the two tests keeps VehiclePosition from being called
// then.
bool WinchManager::InReach(Vec3 point) const {
    return PlayerVehicle::Root() && Distance(point, VehiclePosition()) < WinchRadius;
}

void WinchManager::CreateWinchTargets() {
    // Destroyed at once rather than later, so that DropEmpty already finds the old tree markers
    // gone. Markers on vehicles stay in the list.
    if (treeMarkers) treeMarkers->DestroyNow();
    DropEmpty(WinchTargets);
    const Terrain* ground = SurfaceLookup::Current ? SurfaceLookup::Current->BaseTerrain.Get() : nullptr;
    if (!ground) return;
    treeMarkers = ground->node.AddChild("WinchTargets");
    for (const TreeInstance& tree : ground->data->Trees()) {
        const Vec3 point = ground->TreePosition(tree) + kUp * kTreeTieHeight;
        const TreePrototype& kind = ground->data->TreePrototypes().at(tree.prototypeIndex);
        // A tree without a trunk radius, or a brittle one, gets no marker.
        const bool holds = kind.trunkRadius > 0 && !kind.brittle;
        if (holds && InReach(point)) AddWinchTarget(point, *treeMarkers, false);
    }
}

WinchTarget& WinchManager::AddWinchTarget(Vec3 Pos, Node& Parent, bool DynamicTarget) {
    auto& target = Instantiate("Other/WinchTarget", Pose{Pos}, &Parent).Require<WinchTarget>();
    // Markers start hidden; ShowHideWinchTargets decides which of them appear.
    target.node.SetActive(false);
    target.DynamicTarget = DynamicTarget;
    WinchTargets.emplace_back(target);
    return target;
}

void WinchManager::ToggleWinch() {
    const CustomVP::CarController* car = PlayerVehicle::Car();
    // While the player is being winched or is loaded on another's trailer, winch mode can be
    // neither entered nor left.
    if (!car || car->loadedOnOtherPlayerTrailer || BeingWinchTarget) return;
    WinchMode = !WinchMode;
    if (WinchMode) CreateWinchTargets();
    // The markers must be shown before EnterWinchMode, which lists only the active ones.
    ShowHideWinchTargets(WinchMode);
    ShowHideWinchZoneProjector(WinchMode);
    WinchMode ? EnterWinchMode() : LeaveWinchMode();
    ShowWinchState();
}

void WinchManager::EnterWinchMode() {
    AvailableWinchTargets = WinchTargets;
    // The references can be used unchecked, as ShowHideWinchTargets has just dropped the empty
    // ones.
    std::erase_if(AvailableWinchTargets, [this](const Ref<WinchTarget>& target) {
        return !target->node.ActiveSelf() || !InReach(target->node.Position());
    });
    SelectedTargetIndex = 0;
    if (CameraController::Instance) CameraController::Instance->SetWinchCamera();
}

void WinchManager::LeaveWinchMode() {
    // Tested before the flags are cleared: with a cable attached, TieCable has already returned
    // the camera.
    if (!WinchAttached) ReturnCamera();
    WinchAttached = WinchTowing = LandAnchorMode = false;
    if (lineRenderer) lineRenderer->node.SetActive(false);
    if (LandAnchor) LandAnchor->Destroy();
    AnnounceRelease();
}

void WinchManager::ShowHideWinchTargets(bool Show) {
    DropEmpty(WinchTargets);
    for (const Ref<WinchTarget>& target : WinchTargets) {
        // A marker out of reach or on a busy vehicle stays hidden, and that also keeps it out of
        // the selection.
        target->node.SetActive(Show && InReach(target->node.Position()) && !BusyWithTrailer(*target));
        if (Show) target->node.LookAt(VehiclePosition());
    }
}

void WinchManager::ShowHideWinchZoneProjector(bool Show) const {
    if (!WinchZoneProjector) return;
    WinchZoneProjector->SetActive(Show);
    if (!Show) return;
    WinchZoneProjector->Require<Projector>().orthographicSize = 2 * WinchRadius;
    WinchZoneProjector->SetPosition(VehiclePosition() + kUp * kProjectorHeight);
}

// Null also when the selected marker has gone with its vehicle, until StepTarget picks another.
WinchTarget* WinchManager::SelectedTarget() const {
    const bool listed = SelectedTargetIndex < std::ssize(AvailableWinchTargets);
    return listed ? AvailableWinchTargets.at(SelectedTargetIndex).Get() : nullptr;
}

void WinchManager::StepTarget(int step) {
    // Markers go with their vehicles, so the selected one may have a new index or none.
    const WinchTarget* selected = SelectedTarget();
    DropEmpty(AvailableWinchTargets);
    const auto& targets = AvailableWinchTargets;
    const int count = static_cast<int>(targets.size());
    const int index = static_cast<int>(std::ranges::find(targets, selected, &Ref<WinchTarget>::Get) - targets.begin());
    // Adding the count keeps a step to the left from going negative: from index 0 of 3 it gives 2.
    // If a target was selected it is still in the list, so the count is not zero; otherwise the
    // choice starts again at 0.
    SelectedTargetIndex = selected ? (index + step + count) % count : 0;
    if (WinchMode) ShowWinchState();
}

void WinchManager::TurnToLandAnchor() {
    if (!WinchMode || WinchAttached) return;
    LandAnchorMode = true;
    // A touch already under way does not count, so the finger must come down anew after this.
    tapping = false;
    ShowHideWinchTargets(false);
    ShowWinchState();
    if (CameraController::Instance) CameraController::Instance->cameraMode = CameraMode::Free;
}

// The flag carries a tap across frames: a touch that begins off the UI sets it, any movement
// clears it, and only an end that finds it still set places an anchor. A drag that turns the
// camera therefore drops nothing.
void WinchManager::WatchForAnchorTap() {
    if (!LandAnchorMode || Input::Touches().size() != 1) return;
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) tapping = !ui::IsFingerOverUi(touch.fingerId);
    if (touch.phase == TouchPhase::Moved) tapping = false;
    if (touch.phase == TouchPhase::Ended && std::exchange(tapping, false)) CheckLandAnchorTap(touch.position);
}

void WinchManager::CheckLandAnchorTap(Vec2 pos) {
    const Camera* camera = Camera::Main();
    const auto hit = camera ? Physics::Raycast(camera->ScreenToRay(pos)) : std::nullopt;
    // A tap that misses the terrain or lands out of reach changes nothing, and the player may tap
    // again.
    if (!hit || !InReach(hit->point) || !dynamic_cast<TerrainCollider*>(hit->collider.Get())) return;
    if (LandAnchor) LandAnchor->Destroy();
    LandAnchor = Instantiate("Other/LandAnchor", Pose{hit->point + kUp * kAnchorTieHeight});
    LandAnchor->LookAt(VehiclePosition());
    // Passing the anchor makes AttachWinch tie to it, whatever marker is still selected.
    AttachWinch(LandAnchor);
}
