// One round of blurring, from the texture on unit 0.
#include "cover.glsl"

#ifdef FRAGMENT
uniform sampler2D picture;
uniform float _Texels;

void main() {
    vec2 step = _Texels / vec2(textureSize(picture, 0));
    vec2 across = vec2(step.x, -step.y);
    pixel = 0.2 * (texture(picture, place) + texture(picture, place + step) + texture(picture, place - step) +
                   texture(picture, place + across) + texture(picture, place - across));
}
#endif
