// For meshes that stretch: the dirt's pattern stays with the uv.
#define DIRT_BY_UV
#include "Korrinth/Diffuse dirt.glsl"
