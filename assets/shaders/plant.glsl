// Trees and grass: they sway, let some sun through, and are lit at their vertices. The instance's alpha is its sunlight.
// With PORTRAIT it draws the picture that stands in for a distant one.
#include "common.glsl"

VARYING vec3 shown;
#if defined(SOFT_SHADOWS) && !defined(NO_SHADOW_MAP) && !defined(PORTRAIT)
#define SHADOW_EACH_PIXEL
VARYING vec3 inSun;
VARYING vec3 shadowPlace;
#endif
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
    vec3 worldPoint = (model * vec4(position, 1.0)).xyz;
#ifdef PORTRAIT
    shown = ToGamma(albedo * (0.68 + 0.32 * facing.y));
#else
    // Its shadow does not sway, and must not fall on the plant itself.
    vec3 place = ShadowPlace(worldPoint + toSunAndShadow.xyz * (2.5 * _Sway.y), facing);
    float phase = eyeAndTime.w * 1.5 + dot(worldPoint.xz, vec2(0.21, 0.13));
    worldPoint.xz += vec2(1.0, 0.5) * (sin(phase) + 0.4 * sin(phase * 2.7)) * (height * height * _Sway.y * ambientSky.w);

    float sunward = dot(facing, toSunAndShadow.xyz);
    vec3 shade = albedo * (Ambient(facing) + Lamplight(worldPoint, facing) + sunLight.rgb * 0.05);
    vec3 sun = albedo * sunLight.rgb * max(sunward * 0.75 + 0.22, 0.1) * instanceTint.a;
    vec4 air = AirTo(worldPoint);
#ifdef SHADOW_EACH_PIXEL
    shown = Through(air, shade);
    inSun = Through(air, shade + sun);
    shadowPlace = place;
#else
    shown = Through(air, shade + sun * OutOfShadow(place));
#endif
#endif
#ifdef TEXTURED
    tile = uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
    gl_Position = worldToClip * vec4(worldPoint, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
    pixel = vec4(shown, 1.0);
#ifdef SHADOW_EACH_PIXEL
    pixel.rgb = mix(shown, inSun, OutOfShadow(shadowPlace));
#endif
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, tile);
    pixel.rgb *= texel.rgb;
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
#endif
#endif
}
#endif
