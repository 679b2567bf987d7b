/*
 * Places a name on the screen over a followed vehicle or drone, and shrinks and fades it with its
 * distance from the main camera. Follow does the placing and fading and returns the nearness,
 * which each kind of label turns into a size by its own rule. Populate has to come first, since a
 * label without a subject destroys its node on its next frame.
 */
#include "game/hud/name_labels.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "platform/rooms/network_view.h"

namespace {

constexpr float kSightDistance = 50;
constexpr float kAboveVehicle = 1.3f;
constexpr float kAboveDrone = 0.5f;
constexpr float kFarScale = 0.1f;
constexpr float kNearScale = 0.5f;

}  // namespace

void NameLabel::OnFrame() {
    if (!subject_) node.Destroy();
}

float NameLabel::Follow(float heightAbove, bool shown) {
    const Camera* camera = Camera::Main();
    float nearness = 0;
    auto& element = node.Require<ui::Element>();
    if (subject_ && camera) {
        const Vec3 position = subject_->node.Position();
        const Vec3 onScreen = camera->WorldToScreen(position + kUp * heightAbove);
        element.PlaceAt(Vec2(onScreen));
        // Nearness stays 0, and alpha with it, for a label that is not to be shown, a point with
        // negative depth or a subject 50 or more away.
        if (shown && onScreen.z >= 0)
            nearness = 1 - Clamp01(Distance(position, camera->node.Position()) / kSightDistance);
    }
    // The root keeps a distant name readable for longer: at a distance of 37.5 nearness is 0.25
    // but alpha 0.5.
    element.alpha = alpha = std::sqrt(nearness);
    return nearness;
}

void NameLabel::Resize(float share) {
    node.SetLocalScale(Vec3(Lerp(kFarScale, kNearScale, share)));
}

void PlayerInfoUI::Populate(const std::string& name, NetworkView& view) {
    PlayerName->text = name;
    subject_ = view;
    ToggleDroneBadge(false);
}

void PlayerInfoUI::ToggleDroneBadge(bool drone) {
    inDrone = drone;
    droneBadge->SetActive(drone);
    NormalBadge->SetActive(!drone);
}

void PlayerInfoUI::Place(bool shown) {
    Resize(Follow(kAboveVehicle, shown));
    // Reads the alpha that Follow has just set, so a label that has faded out takes no taps.
    node.Require<ui::Element>().takesPointer = alpha > 0 && PlayerVehicle::FlyingDrone();
}

void PlayerInfoUI::OfferToFollow() const {
    if (subject_ && CarUIControl::Instance) CarUIControl::Instance->OfferToFollow(subject_->node, PlayerName->text);
}

void DroneInfoUI::Populate(const std::string& name, DroneController& drone) {
    PlayerName->text = name;
    subject_ = drone;
}

void DroneInfoUI::Place(bool shown) {
    const float nearness = Follow(kAboveDrone, shown);
    // Squared, so that a drone's label shrinks sooner: nearness 0.5 gives a scale of 0.2 here and
    // 0.3 over a vehicle.
    Resize(nearness * nearness);
}
