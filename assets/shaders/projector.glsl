// A picture thrown on the ground.
#include "common.glsl"

VARYING vec2 place;

#ifdef VERTEX
void main() {
    place = uv;
    gl_Position = worldToClip * model * vec4(position, 1.0);
}
#else
uniform sampler2D _ShadowTex;
uniform vec4 _Color;

void main() {
    float inside = float(place == clamp(place, 0.0, 1.0));
    pixel = texture(_ShadowTex, place) * vec4(ToGamma(_Color.rgb), _Color.a * inside);
}
#endif
