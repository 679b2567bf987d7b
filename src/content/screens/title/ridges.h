// The layers of the title's landscape: pale pictures of ridges that repeat sideways, one texel to a stage unit.
#pragma once

#include "engine/render/texture.h"

namespace title {

inline constexpr int kRidgeWidth = 2048;

struct Ridge {
    const char* name;
    int height;       ///< Of its picture.
    float level;      ///< The mean height of its skyline.
    float relief;     ///< How far the skyline strays from that.
    int features;     ///< Across the picture; a power of two.
    bool jagged;      ///< Sharp peaks with a lit and a shaded side.
    float firHeight;  ///< 0 for none.
    int seed;
    float speed;  ///< Stage units a second.
    Color crest;
    Color foot;

    float SkylineAt(float x) const;
    /// Made on first use.
    TexturePtr Picture() const;
};

}  // namespace title
