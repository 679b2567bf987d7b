// A lamp's flare: a white core, a coloured halo and a level streak.
#include "common.glsl"

VARYING vec2 place;

#ifdef VERTEX
void main() {
    place = uv * 2.0 - 1.0;
    gl_Position = worldToClip * model * vec4(position, 1.0);
}
#else
uniform vec4 _Color;

void main() {
    float halo = max(1.0 - length(place), 0.0);
    halo *= halo;
    float streak = max(1.0 - abs(place.y) * 14.0, 0.0) * (1.0 - abs(place.x));
    pixel = vec4(ToGamma(_Color.rgb) * (halo + 0.4 * streak * streak) + halo * halo * halo, _Color.a);
}
#endif
