#pragma once

#include <cstdint>

/// A bit for each of the 32 layers.
using LayerMask = uint32_t;

constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

inline constexpr int kIgnoreCastsLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultCastLayers = ~LayerBit(kIgnoreCastsLayer);
