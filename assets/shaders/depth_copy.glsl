// The depths of the texture on unit 0, written over the whole target.
#include "cover.glsl"

#ifdef FRAGMENT
uniform sampler2D depths;

void main() {
    gl_FragDepth = texture(depths, place).r;
}
#endif
