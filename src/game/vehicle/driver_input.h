// The two axes that drive and fly: keys, gamepad and on-screen controls added up, so they may exceed 1.
#pragma once

#include "engine/input/input.h"

namespace DriverInput {

inline float Steering() {
    return Input::DeviceAxis("Horizontal") + Input::VirtualAxis("Horizontal");
}

/// Positive forwards.
inline float Pedals() {
    return Input::DeviceAxis("Vertical") + Input::VirtualAxis("Vertical");
}

}  // namespace DriverInput
