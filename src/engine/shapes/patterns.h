// Pictures that repeat without a seam. Each function paints one pattern over what a texture already shows.
#pragma once

#include "engine/render/texture.h"

namespace patterns {

struct Style {
    Color dark;  ///< Its alpha, and that of `light`, say how much of the picture below is covered.
    Color light;
    int count = 8;       ///< Features a side, or in all for those that are strewn.
    float size = 0.02f;  ///< Of a strewn feature, as a part of the picture's side.
    int seed = 0;
};

// `count` is a power of two for these two.
/// Soft shades from dark to light.
void Clouds(Texture& texture, const Style& style);
/// Ragged patches over about a third of the picture.
void Blotches(Texture& texture, const Style& style);

// These two are strewn.
/// Thin strokes, as of grass or straw.
void Blades(Texture& texture, const Style& style);
/// Rounded stones, each with a lit side and a shadow.
void Pebbles(Texture& texture, const Style& style);

/// Facets that each have a shade and a tilt of their own, as broken rock has.
void Plates(Texture& texture, const Style& style);
/// A broken net of lines, `size` wide.
void Cracks(Texture& texture, const Style& style);
/// Level beds of uneven thickness, as in a sandstone cliff. `count` is a power of two.
void Strata(Texture& texture, const Style& style);
/// Wavy ridges, as the wind leaves in sand.
void Ripples(Texture& texture, const Style& style);

}  // namespace patterns
