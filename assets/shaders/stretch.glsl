// A picture stretched over the whole target, from the texture on unit 0.
#include "common.glsl"

VARYING vec2 place;

#ifdef VERTEX
void main() {
    place = uv;
    gl_Position = vec4(position.xy, 0.0, 1.0);
}
#else
uniform sampler2D picture;

void main() {
    pixel = texture(picture, place);
}
#endif
