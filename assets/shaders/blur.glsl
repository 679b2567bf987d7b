// One round of blurring, from the texture on unit 0.
#include "common.glsl"

VARYING vec2 place;

#ifdef VERTEX
void main() {
    place = uv;
    gl_Position = vec4(position.xy, 0.0, 1.0);
}
#else
uniform sampler2D picture;
uniform float _Texels;

void main() {
    vec2 step = _Texels / vec2(textureSize(picture, 0));
    vec2 across = vec2(step.x, -step.y);
    pixel = 0.2 * (texture(picture, place) + texture(picture, place + step) + texture(picture, place - step) +
                   texture(picture, place + across) + texture(picture, place - across));
}
#endif
