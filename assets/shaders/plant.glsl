// Trees and grass: they sway, let some sun through, and are lit at their vertices. The instance's alpha is its sunlight.
// With PORTRAIT it draws the picture that stands in for a distant one.
#define OWN_GROUND_SHADOW
#include "common.glsl"

VARYING vec3 inShade;
VARYING vec3 inSun;
VARYING vec3 worldPoint;
#ifdef TEXTURED
VARYING vec2 tile;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform vec4 _Sway;  // 1 / the model's height, and how far its top swings.

void main() {
    float height = clamp(position.y * _Sway.x, 0.0, 1.0);
    vec3 albedo = ToLinear(color.rgb) * mix(vec3(1.0), _Color.rgb * instanceTint.rgb, finish.w) * (0.72 + 0.36 * height);
    vec3 facing = normalize(WorldNormal());
    worldPoint = (model * vec4(position, 1.0)).xyz;
#ifdef PORTRAIT
    inShade = inSun = ToGamma(albedo * (0.68 + 0.32 * facing.y));
#else
    float phase = eyeAndTime.w * 1.5 + dot(worldPoint.xz, vec2(0.21, 0.13));
    worldPoint.xz += vec2(1.0, 0.5) * (sin(phase) + 0.4 * sin(phase * 2.7)) * (height * height * _Sway.y * ambientSky.w);

    vec3 fromEye = worldPoint - eyeAndTime.xyz;
    float range = length(fromEye);
    float sunward = dot(facing, toSunAndShadow.xyz);
    vec3 shade = albedo * (Ambient(facing) + sunLight.rgb * 0.07);
    vec3 sun = albedo * sunLight.rgb * max(sunward * 0.75 + 0.22, 0.1) * instanceTint.a;
    inShade = ToScreen(Fogged(shade, fromEye / range, range));
    inSun = ToScreen(Fogged(shade + sun, fromEye / range, range));
#endif
#ifdef TEXTURED
    tile = uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
    gl_Position = worldToClip * vec4(worldPoint, 1.0);
    worldPoint += toSunAndShadow.xyz * (0.1 + 2.5 * _Sway.y);  // Its shadow does not sway, and must not fall on itself.
}
#else
uniform sampler2D _MainTex;

void main() {
    pixel = vec4(mix(inShade, inSun, Sunlit(worldPoint, vec3(0.0))), 1.0);
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, tile);
    pixel.rgb *= texel.rgb;
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
#endif
#endif
}
#endif
