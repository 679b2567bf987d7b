// A picture stretched over the whole target, from the texture on unit 0.
#include "cover.glsl"

#ifdef FRAGMENT
uniform sampler2D picture;

void main() {
    pixel = texture(picture, place);
}
#endif
