// The land beyond the terrain, where the map of the terrain's shade does not reach.
#define OWN_GROUND_SHADOW
#define MATTE
#include "standard.glsl"
