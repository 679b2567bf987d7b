// The layers that the game gives a meaning to.
#pragma once

#include "engine/scene/layers.h"

/// The player's vehicle: body colliders, wheel protectors and bump stops.
inline constexpr int kVehicleLayer = 26;
inline constexpr LayerMask kAllButVehicle = ~LayerBit(kVehicleLayer);
