// What the shaders drawn over a whole target share: `place` runs 0..1 across it.
#include "common.glsl"

VARYING vec2 place;

#ifdef VERTEX
void main() {
    place = uv;
    gl_Position = vec4(position.xy, 0.0, 1.0);
}
#endif
