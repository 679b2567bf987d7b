// Depth alone, as the sun sees it.
#include "common.glsl"

void main() {
#ifdef VERTEX
    gl_Position = worldToClip * model * vec4(position, 1.0);
#endif
}
