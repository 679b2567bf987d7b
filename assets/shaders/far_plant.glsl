// The flat picture of a distant plant, lit as if it were round. The vertex's alpha is its sunlight.
#include "common.glsl"

VARYING vec2 tile;
VARYING vec3 light;
VARYING vec4 air;

#ifdef VERTEX
void main() {
    float sunward = max(dot(normal, toSunAndShadow.xyz) * 0.55 + 0.3, 0.1);
    air = AirTo(position);
    light = ToLinear(color.rgb) * (Ambient(normal) + sunLight.rgb * (sunward * color.a + 0.05)) * 1.3;
    tile = uv;
    gl_Position = worldToClip * vec4(position, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 texel = texture(_MainTex, tile);
    if (texel.a < 0.4) discard;
    pixel = vec4(Through(air, ToLinear(texel.rgb / texel.a) * light), 1.0);
}
#endif
