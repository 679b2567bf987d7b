// Contacts of the body.
#include "game/vehicle/car_controller.h"

namespace CustomVP {

void CarController::OnContactBegin(const Contact&) {
    TouchingGround = true;
}

void CarController::OnContactStay(const Contact&) {
    TouchingGround = true;
}

void CarController::OnContactEnd(const Contact&) {
    TouchingGround = false;
}

}  // namespace CustomVP
