// The vertex colours times a picture.
#include "vehicle.glsl"

#ifdef FRAGMENT
uniform sampler2D _Texture;

void Coat(inout vec3 base, inout float gloss) {
    base *= ToLinear(texture(_Texture, tile).rgb);
}
#endif
