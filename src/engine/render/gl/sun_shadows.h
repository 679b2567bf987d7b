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
    ShadowBox(Vec3 center, const Lighting& lighting, const Quality& quality);

    Mat4 worldToShadow;
    Mat4 wanted;  ///< To the clip space of the window asked for, moved in whole texels: what casts a shadow in it.
    int pixels;   ///< Across the map.
    float texel;  ///< Metres across one of its pixels.
    Vec4 window;  ///< In the map's 0 to 1: the middle of the window asked for, and the map's width over the window's.
};

/// Draws the casters' shadows into the map that the picture reads, and binds that. With a processor that draws, what
/// stood still in the last frame keeps its shadows in a map of their own, which is drawn again only when the box moves
/// or one of them changes; each frame copies it and adds the rest.
void DrawShadows(const ShadowBox& box, std::span<const DrawItem> casters, Vec3 sunDirection);

}  // namespace gl
