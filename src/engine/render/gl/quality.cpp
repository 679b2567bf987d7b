#include "engine/render/gl/quality.h"

#include <array>

#include "engine/render/screen.h"

namespace gl {

Quality Quality::Current() {
    // clang-format off
    constexpr std::array<Quality, Screen::kMaxQuality + 1> kLevels{{
        // scale samples   shadows       ground      plants          smallest, error
        {0.5f,   1,    512, 10, false,  0.4f,  24,   3000, 160,  18,  5, 4},
        {0.67f,  1,    768, 16, false,  0.55f, 40,   7000, 220,  25,  5, 4},
        {0.85f,  1,   1024, 22, false,  0.7f,  60,  12000, 320,  35,  4, 4},
        {1,      1,   1024, 24, false,  0.8f,  70,  15000, 450,  45,  3, 3.5f},
        {1,      4,   2048, 40, true,   1.6f, 250, 120000, 700,  80,  2, 0},
        {1,      4,   4096, 64, true,   2.5f, 500, 400000, 999, 130,  1, 0},
    }};
    // A processor pays for every pixel that it shades, so it draws the world smaller and stretches it, and spends
    // nothing on smooth edges or blurred shadows; the controls and text stay sharp all the same. Its lowest level
    // trades the sun's shadows away, which cost it a pass over everything that casts them. Its top two levels
    // reach a little further than the default instead. From the default up, what is left out for being small is as
    // small on the screen as a graphics card's. Below its top two levels, fewer of the farther plants are models, each of
    // whose corners it shades on the one thread that hands the draws over; they are pictures instead.
    constexpr std::array<Quality, Screen::kMaxQuality + 1> kSoftwareLevels{{
        {0.36f,  1,      0,  0, false,  0.4f,  24,   3000, 160,  18,  5, 4},
        {0.53f,  1,    768, 16, false,  0.55f, 40,   7000, 220,  25,  5, 4},
        {0.57f,  1,   1024, 22, false,  0.7f,  60,   9000, 320,  35,  4, 4},
        {0.6f,   1,   1024, 24, false,  0.8f,  70,  11000, 450,  45,  2.1f, 4},
        {0.65f,  1,   1536, 30, false,  0.9f,  85,  20000, 550,  55,  1.5f, 3},
        {0.7f,   1,   2048, 32, false,  1,    100,  22000, 650,  65,  0.8f, 2.5f},
    }};
    // clang-format on
    const int level = Screen::Quality();
    if (Screen::ThisMachine().softwareGraphics) return kSoftwareLevels.at(level);
    Quality quality = kLevels.at(level);
    if (level == Screen::kDefaultQuality) {
        quality.samples = 4;
        quality.shadowPixels = 2048;
        quality.shadowReach = 36;
        quality.softShadows = true;
        quality.meshError = 0;
        quality.layerDistance *= 2.5f;
        quality.plantTriangles *= 5;
        quality.groundDetail *= 1.5f;
        quality.treeDistance *= 1.5f;
        quality.grassDistance *= 1.5f;
    }
    return quality;
}

}  // namespace gl
