// The vertex colours times a picture.
#define DIRT_ON_GLOW 0.85  // Rims glow a little, to show under their arches.
#include "vehicle.glsl"

#ifdef FRAGMENT
uniform sampler2D _Texture;

void Coat(inout vec3 base, inout float gloss) {
    base *= ToLinear(texture(_Texture, tile).rgb);
}
#endif
