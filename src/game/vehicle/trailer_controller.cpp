/*
 * Each frame, the player's own trailer draws its straps, answers the hitch controls, notices a
 * lost joint, and then updates wheels and buttons. Hitching moves the trailer to the vehicle's
 * mount, joins the two bodies and sets them free to move; `connected` then decides whose brakes
 * apply. The copy of another player's trailer skips all this and only watches whether its owner's
 * view still exists.
 */
#include "game/vehicle/trailer_controller.h"

#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/winch/winch_manager.h"

namespace {

constexpr float kDrag = 0.4f;
constexpr float kParkingBrake = 1000;  // N m
constexpr float kHitchingDistance = 1;
constexpr float kSwappingDistance = 10;
constexpr Vec3 kHitchSwing{30, 60, 30};  // Degrees either way.

void ShowButtons(bool attach, bool detach, bool swap) {
    if (CarUIControl::Instance) CarUIControl::Instance->ShowTrailerButtons(attach, detach, swap);
}

}  // namespace

void TrailerController::OnStart() {
    rb().drag = kDrag;
}

void TrailerController::OnFrame() {
    if (multiplayerTrailer) {
        if (!playerView) node.Destroy();
        return;
    }
    DrawStraps();
    const bool detachKey = Input::Pressed(KeyCode::Digit2) && Input::DrivingKey(KeyCode::Digit2);
    if (detachKey || Input::VirtualButtonReleased("DetachTrailer")) Detach();
    if (Input::VirtualButtonReleased("AttachTrailer")) Attach();
    // The joint or the vehicle at its other end can disappear without Detach. Catching that before
    // UpdateWheels puts the parking brake on in the same frame.
    if (connected && (!joint || !joint->connectedBody)) Detach();
    UpdateWheels();
    ShowButtons(CanAttach(), connected, CanSwap());
}

void TrailerController::OnDisable() {
    // A copy never shows the buttons, so it must not hide those of the player's own trailer.
    if (!multiplayerTrailer) ShowButtons(false, false, false);
}

Node* TrailerController::Mount() const {
    const auto* parts = PlayerVehicle::Get<BodyPartsSwitcher>();
    return parts ? parts->TrailerMountPos(gooseneck) : nullptr;
}

void TrailerController::Attach() {
    CustomVP::CarController* car = PlayerVehicle::Car();
    if (!car || !Mount()) return;
    car->myTrailer = this;
    ConnectToCar(*Mount(), car->node.Require<Rigidbody>());
}

void TrailerController::AlignByVehicle(const Node& mount, const Node& vehicle) {
    // Measured with the vehicle's rotation, since the trailer is about to take it on. With a
    // connect point 3 m ahead, no scaling and the mount at z = -2, the trailer's origin goes to z
    // = -5.
    const Vec3 toHitch = vehicle.TransformVector(connectPoint * node.LocalScale().x);
    node.SetWorldPose({mount.Position() - toHitch, vehicle.Rotation()});
    // The load is not carried along by the new pose, so it is lined up again.
    if (loadedVehicle) loadedVehicle->AlignOnTrailer(*this);
}

void TrailerController::ConnectToCar(const Node& mount, Rigidbody& vehicle) {
    // Clears the old joint first, or the trailer would end up with two.
    if (connected) Detach();
    // Must come before the joint is made: the anchors then already meet, and the joint does not
    // yank the bodies together.
    AlignByVehicle(mount, vehicle.node);
    joint = node.Add<Joint>([&](Joint& hitch) {
        hitch.connectedBody = vehicle;
        hitch.anchor = connectPoint;
        hitch.connectedAnchor = vehicle.node.InverseTransformPoint(mount.Position());
        hitch.restRotation = Quat();
        for (int axis = 0; axis < 3; ++axis) hitch.angular.at(axis) = Travel::Within(kHitchSwing[axis]);
    });
    SetConnected(true);
    // Speed from before the move would jerk the new joint, so both bodies are stopped before they
    // are set free. The second is null without a load.
    for (Rigidbody* body : {&rb(), loadedVehicle ? loadedVehicle->node.Get<Rigidbody>() : nullptr}) {
        if (!body) continue;
        body->Stop();
        body->isKinematic = false;
    }
}

void TrailerController::Detach() {
    // Removed at once, because ConnectToCar may add a new joint in the same call.
    if (joint) joint->DestroyNow();
    SetConnected(false);
}

void TrailerController::SetConnected(bool hitched) {
    connected = hitched;
    supportCollider->node.SetActive(!hitched);
    if (const auto* view = VantorTransformView::Mine()) view->ChangeTrailerMpConnectedState(hitched);
}

// Leaves `connected` alone and announces nothing, since this state belongs to the other player.
void TrailerController::SetMpConnected(bool hitched) {
    mpConnected = hitched;
    supportCollider->node.SetActive(!hitched);
}

void TrailerController::MakeMultiplayer(Component& view) {
    multiplayerTrailer = true;
    playerView = view;
    // The network sets the pose, so physics must not move the body as well.
    rb().isKinematic = true;
    node.Remove<VehicleDataManager>();
    // Emptying `wc` first means that it never holds destroyed wheels.
    for (Component* wheel : std::exchange(wc, {})) wheel->DestroyNow();
}

void TrailerController::SetRider(Node* vehicle) {
    constexpr float kMassWithRider = 600;
    // The rider goes wherever the trailer does, and could only jam it.
    const auto letPass = [this](Node* rider, bool pass) {
        if (!rider) return;
        for (Collider* own : node.GetAllInChildren<Collider>()) {
            for (Collider* other : rider->GetAllInChildren<Collider>()) Physics::IgnoreCollision(*own, *other, pass);
        }
    };
    // The old rider collides again before the new one is let through. In the other order, setting
    // the same rider twice would leave it colliding.
    letPass(mpCarOnMe, false);
    letPass(vehicle, true);
    mpCarOnMe = vehicle;
    rb().mass = vehicle ? kMassWithRider : kMass;
}

void TrailerController::VehicleLoadedOnMe(Node& vehicle) {
    loadedVehicle = vehicle.Get<VehicleDataManager>();
    loadedVehicleWheelColliders = vehicle.GetAllInChildren<CustomVP::WheelComponent>();
}

bool TrailerController::Available() const {
    const CustomVP::CarController* car = PlayerVehicle::Car();
    const WinchManager* winch = WinchManager::Instance;
    const bool winching = winch && (winch->WinchMode || winch->BeingWinchTarget);
    // A trailer on its roof is not offered.
    return car && !car->loadedOnOtherPlayerTrailer && !winching && !connected && node.Up().y > 0;
}

bool TrailerController::CanAttach() const {
    // Available comes first because it proves that there is a car to ask. The distance ignores
    // height, so a mount above or below the hitch still counts.
    return Available() && Mount() && PlayerVehicle::Car()->Kind() != CustomVP::VehicleType::ATV &&
           Distance(XZ(Mount()->Position()), XZ(node.TransformPoint(connectPoint))) < kHitchingDistance;
}

bool TrailerController::CanSwap() const {
    return Available() && loadedVehicle &&
           Distance(node.Position(), PlayerVehicle::Root()->Position()) < kSwappingDistance;
}

void TrailerController::DrawStraps() const {
    const auto& held = loadedVehicleWheelColliders;
    for (size_t k = 0; k < straps.size(); ++k) {
        // Straps beyond the number of wheels are hidden, as are those whose wheel is gone.
        const bool tied = loadedVehicle && k < held.size() && held[k] && held[k]->wheelCollider;
        straps[k]->node.SetActive(tied);
        if (tied) straps[k]->points = {strapsMounts.at(k)->Position(), held[k]->GetVisualWheelPosition()};
    }
}

void TrailerController::UpdateWheels() const {
    const CustomVP::CarController* car = connected ? PlayerVehicle::Car() : nullptr;
    for (size_t k = 0; k < wc.size(); ++k) {
        Node& seen = *wheels.at(k);
        seen.SetPosition(wc[k]->GetVisualWheelPosition());
        // Even wheels face backwards, so they turn about the opposite axis to roll the same way.
        seen.RotateLocal(AngleAxis(wc[k]->perFrameRotation(), k % 2 == 0 ? kLeft : kRight));
        // Hitched, the trailer brakes with the vehicle; otherwise, or with no car to follow, it is
        // held in place.
        wc[k]->currentBrakeTorque = car ? car->currentBrakeTorque : kParkingBrake;
    }
}
