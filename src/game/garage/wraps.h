// Wrap pictures, and the baking of a stack of them into one.
#pragma once

#include "engine/render/texture.h"
#include "game/garage/part_groups.h"

/// Null for 0 and for a number without a picture.
TexturePtr WrapPicture(int id);

/// A wrap's coordinates as a shader's "_ST" takes them.
inline Vec4 WrapTiling(Vec4 coords) {
    return {coords.w, coords.z, coords.x, coords.y};
}

/// As many as the bake shader takes.
inline constexpr int kShownWrapLayers = 12;

/// The layers, bottom first, over a clear ground. Of more than `kShownWrapLayers`, the lowest are left out.
TexturePtr BakeWraps(const std::vector<Wrap>& layers);
