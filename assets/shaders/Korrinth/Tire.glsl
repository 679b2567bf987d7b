// Rubber, which is the first to get dirty.
#define DIRT_EXPOSURE 0.85
#include "vehicle.glsl"

#ifdef FRAGMENT
void Coat(inout vec3 base, inout float gloss) {}
#endif
