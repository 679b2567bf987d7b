// One colour wherever the vertices are tinted.
#include "vehicle.glsl"

#ifdef FRAGMENT
uniform vec4 _BaseColor;

void Coat(inout vec3 base, inout float gloss) {
    base *= mix(vec3(1.0), _BaseColor.rgb, surface.w);
}
#endif
