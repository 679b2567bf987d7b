// What the trailers, the drone and the land anchor are made of.
#pragma once

#include "engine/shapes/shapes.h"

namespace gear {

inline constexpr shapes::Look kFrame{Color::Hex(0x2b2e34), 0.45f};
inline constexpr shapes::Look kSteel{Color::Hex(0xb9bec4), 0.65f, 0.7f};
inline constexpr shapes::Look kRubber{Color::Hex(0x232325), 0.1f};
inline constexpr shapes::Look kAmber{Color::Hex(0xf2a416), 0.7f};
inline constexpr shapes::Look kRedLamp{Color::Hex(0xd01c14), 1, 0, 0.4f};

}  // namespace gear
