// Private to the renderer: the sun's shadow map.
#pragma once

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/quality.h"
#include "engine/render/lighting.h"

namespace gl {

/// The box of sunlight that the shadow map covers. It moves in steps of many texels, so that what stands still can keep
/// its shadows from one frame to the next, and reaches that much further than the quality asks. Shadows fade out at
/// the edges of the window that was asked for, which moves smoothly.
struct ShadowBox {
    /// Where the quality gives the sun no shadows, it covers nothing.
    ShadowBox(Vec3 center, const Lighting& lighting, const Quality& quality);

    Mat4 worldToShadow{1};
    Mat4 wanted{1};   ///< To the clip space of the window asked for, moved in whole texels: what casts in it.
    int pixels = 0;   ///< Across the map.
    float texel = 0;  ///< Metres across one of its pixels.
    /// In the map's 0 to 1: the middle of the window asked for, and the map's width over the window's.
    Vec4 window{0.5f, 0.5f, 1, 0};
};

/// Draws the casters' shadows into the map that the picture reads, and binds that. What has stood still for the last
/// few frames keeps its shadows in a map of their own, which is drawn again only where one of them changes, or all of
/// it when the box moves; each frame copies it and adds the rest.
void DrawShadows(const ShadowBox& box, std::span<const DrawItem> casters, Vec3 sunDirection);

}  // namespace gl
