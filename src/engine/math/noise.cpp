/*
 * Builds single and layered noise on stb_perlin, with flat noise cut as a slice through the 3D
 * kind.
 */
#include "engine/math/noise.h"

#include <stb_perlin.h>

namespace {

constexpr float kSlice = 0.37f;  ///< Off the lattice, where the noise would be 0 at every whole point.

// Needs at least one octave, or total is 0. Dividing by the root of the summed squares keeps the
// spread alike for any number of layers: two at gain 0.5 divide by about 1.12.
float Layers(Vec2 point, Int2 period, int octaves, int seed, float gain) {
    float sum = 0;
    float total = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * stb_perlin_noise3_seed(point.x, point.y, kSlice, period.x, period.y, 0, seed + octave);
        total += strength * strength;
        strength *= gain;
        point *= 2;
        // Doubles along with the point so that all layers repeat at the same edge, up to the
        // library's own period of 256. A zero period stays zero.
        period = glm::min(period * 2, 256);
    }
    return sum / std::sqrt(total);
}

}  // namespace

float Noise(Vec3 point, int seed) {
    return stb_perlin_noise3_seed(point.x, point.y, point.z, 0, 0, 0, seed);
}

float Noise(Vec2 point, int seed) {
    return Noise(Vec3(point, kSlice), seed);
}

float FractalNoise(Vec2 point, int octaves, int seed, float gain) {
    return Layers(point, {}, octaves, seed, gain);
}

float TilingNoise(Vec2 uv, Int2 cells, int octaves, int seed, float gain) {
    return Layers(uv * Vec2(cells), cells, octaves, seed, gain);
}
