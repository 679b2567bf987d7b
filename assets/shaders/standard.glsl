// A lit surface that takes its colour and finish from its vertices.
#include "common.glsl"

VARYING vec3 worldPoint;
VARYING vec3 worldNormal;
VARYING vec4 albedo;
VARYING vec3 surface;
#ifdef TEXTURED
VARYING vec2 tile;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform float _Gloss;  // The least gloss, whatever the vertices say.

void main() {
    worldPoint = (model * vec4(position, 1.0)).xyz;
    worldNormal = WorldNormal();
#ifdef TEXTURED
    tile = uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
    albedo = vec4(ToLinear(color.rgb), color.a) * mix(vec4(1.0), _Color, finish.w);
    surface = vec3(max(finish.x, _Gloss), finish.yz);
    gl_Position = worldToClip * vec4(worldPoint, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 base = albedo;
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, tile);
    base *= vec4(ToLinear(texel.rgb), texel.a);
#endif
#ifdef CUTOUT
    if (base.a < 0.5) discard;
#endif
#ifndef BLENDED
    base.a = 1.0;
#endif
    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    pixel = vec4(Shade(worldPoint, normal, base.rgb, surface.x, surface.y, surface.z), base.a);
}
#endif
