// Putting a vehicle back on its wheels.
#include "game/garage/body_parts_switcher.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/placing.h"
#include "game/vehicle/trailer_controller.h"

namespace CustomVP {

// True only past a quarter turn: on its side with Up level, y is 0 and the vehicle does not count
// as overturned.
bool CarController::NeedsFlip() const {
    constexpr float kLyingSpeed = 2;  // mph
    return node.Up().y < 0 && std::abs(Speed) < kLyingSpeed;
}

void CarController::FlipCar() {
    if (loadedOnOtherPlayerTrailer) return;
    // Built from the forward direction alone, so the heading stays and the roll goes.
    node.SetRotation(LookRotation(node.Forward()));
    Utility::AlignVehicleByGround(node, false);
    FreezeBriefly(myTrailer && myTrailer->connected);
}

void CarController::RespawnCar(const Pose& spawnPoint, bool customMap) {
    if (DontPreventFromSliding || loadedOnOtherPlayerTrailer) return;
    // Raised before the move, so a handler still finds the vehicle at its old place.
    respawning(*this);
    // Only a trailer that was hitched is hitched again: one left standing stays where it is.
    const bool hitched = myTrailer && myTrailer->connected;
    node.SetWorldPose(spawnPoint);
    Utility::AlignVehicleByGround(node, customMap);
    const bool hasMount = hitched && bodyPartsSwitcher && bodyPartsSwitcher->TrailerMountPos(myTrailer->gooseneck);
    FreezeBriefly(hasMount && Kind() != VehicleType::ATV);
}

// Holds the vehicle still for half a second after a move, then lets physics have it back.
// `rehitch` needs a non-null `myTrailer`, which both callers check first.
void CarController::FreezeBriefly(bool rehitch) {
    constexpr float kFrozenTime = 0.5f;
    m_Rigidbody->Stop();
    m_Rigidbody->isKinematic = true;
    if (rehitch) {
        myTrailer->Attach();
        myTrailer->rb().isKinematic = true;
    }
    if (Hud()) Hud()->SwitchFlipButton(false);
    After(kFrozenTime, [this] { UnfreezeCar(); });
}

void CarController::UnfreezeCar() {
    m_Rigidbody->isKinematic = false;
    // Checked anew, as `myTrailer` may have changed during the half second.
    if (myTrailer) myTrailer->rb().isKinematic = false;
}

}  // namespace CustomVP
