// A lit surface that takes its colour and finish from its vertices.
#include "common.glsl"

VARYING vec3 worldPoint;
VARYING vec3 worldNormal;
VARYING vec2 tile;
VARYING vec4 albedo;
VARYING vec3 surface;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;

void main() {
    worldPoint = (model * vec4(position, 1.0)).xyz;
    worldNormal = mat3(model) * normal;
    tile = uv * _MainTex_ST.xy + _MainTex_ST.zw;
    albedo = vec4(ToLinear(color.rgb), color.a) * mix(vec4(1.0), _Color, finish.w);
    surface = finish.xyz;
    gl_Position = worldToClip * vec4(worldPoint, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 texel = texture(_MainTex, tile);
    vec3 base = albedo.rgb * ToLinear(texel.rgb);
    pixel = vec4(Shade(worldPoint, normalize(worldNormal), base, surface.x, surface.y, surface.z), albedo.a * texel.a);
}
#endif
