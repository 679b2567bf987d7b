// Colour times texture, for markers, lines and particles. With _Lit at 1 it takes the day's light evenly, and the fog.
#include "common.glsl"

VARYING vec2 tile;
VARYING vec4 tint;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform float _Lit;

void main() {
    vec3 point = (model * vec4(position, 1.0)).xyz;
    vec3 base = ToLinear(color.rgb) * _Color.rgb;
    vec3 lit = Through(AirTo(point), base * (ambientSky.rgb + sunLight.rgb * 0.55));
    tint = vec4(mix(ToGamma(base), lit, _Lit), color.a * _Color.a);
    tile = uv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = worldToClip * vec4(point, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
    pixel = tint;
#ifdef TEXTURED
    pixel *= texture(_MainTex, tile);
#endif
#ifdef CUTOUT
    if (pixel.a < 0.5) discard;
#endif
#ifndef BLENDED
    pixel.a = 1.0;
#endif
}
#endif
