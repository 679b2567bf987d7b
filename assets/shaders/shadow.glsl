// Depth alone, as the sun sees it.
#include "common.glsl"

#ifdef CUTOUT
VARYING vec2 tile;
#endif

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
#ifdef CUTOUT
    tile = uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
    gl_Position = worldToClip * (model * vec4(position, 1.0));
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef CUTOUT
    if (texture(_MainTex, tile).a < 0.5) discard;
#endif
}
#endif
