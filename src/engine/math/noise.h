// Smooth noise with features about one unit wide. Only the low 8 bits of a seed count.
#pragma once

#include "engine/math/math.h"

/// About -1..1.
float Noise(Vec3 point, int seed = 0);
float Noise(Vec2 point, int seed = 0);
/// About 0..1.
inline float Noise01(float x, float y) {
    return 0.5f + 0.5f * Noise(Vec2(x, y));
}
/// Layers of noise, each twice as fine and `gain` times as strong. About -1..1.
float FractalNoise(Vec2 point, int octaves, int seed = 0, float gain = 0.5f);
/// `FractalNoise` that repeats over 0..1, with `cells` (a power of two) features a side in its first layer.
float TilingNoise(Vec2 uv, Int2 cells, int octaves, int seed = 0, float gain = 0.5f);
