// Clear over the shallows, tinted over the deep, and a mirror of the sky at a low angle.
#define HANDS_DOWN
#include "common.glsl"

VARYING vec3 worldPoint;

#ifdef VERTEX
void main() {
    HandDown();
    worldPoint = (model * vec4(position, 1.0)).xyz;
    gl_Position = worldToClip * vec4(worldPoint, 1.0);
}
#else
uniform vec4 _Color;
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform vec4 _MainTex_ST;
uniform float _ClearDepth;
uniform float _Ripples;

void main() {
    vec3 toEye = normalize(eyeAndTime.xyz - worldPoint);
    vec2 place = worldPoint.xz * 0.06 + _MainTex_ST.zw * 0.1;
    float drift = eyeAndTime.w * 0.012 * min(_Ripples * 10.0, 1.0);
    vec4 waves = texture(noiseMap, place + drift) + texture(noiseMap, place.yx * vec2(-1.7, 1.5) + drift * 1.6) - 1.0;
    vec2 slope = waves.ba * (0.02 + 0.15 * _Ripples);
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

    vec2 ground = GroundAt(worldPoint);
    float depth = max(worldPoint.y - ground.x, 0.0);
    float murk = 1.0 - exp2(-2.5 * depth / max(_ClearDepth, 0.01));
    vec3 sun = sunLight.rgb * OutOfHillShade(worldPoint, ground);
    vec3 daylight = ambientSky.rgb + sun * max(dot(normal, toSunAndShadow.xyz), 0.0);
    vec3 body = mix(_ShallowColor.rgb, _DeepColor.rgb, murk) * _Color.rgb * daylight;

    vec3 mirrored = reflect(-toEye, normal);
    mirrored.y = abs(mirrored.y) + 0.06;
    float edge = 1.0 - abs(dot(normal, toEye));
    edge *= edge;
    float mirror = 0.03 + 0.55 * edge * edge;
    float glint = smoothstep(0.992, 0.999, dot(normalize(mirrored), toSunAndShadow.xyz));
    float foam = (1.0 - smoothstep(0.02, 0.07, depth + waves.b * 0.12)) * 0.3 * min(_Ripples, 1.0);
    vec3 light = mix(mix(body, SkyColor(mirrored), mirror) + sun * glint * 1.5, daylight * 0.7, foam);
    float alpha = min(0.35 + 0.65 * murk + mirror + glint + foam, 1.0) * min(depth * 25.0, 1.0);
    pixel = vec4(Through(AirTo(worldPoint), light), alpha * _Color.a);
}
#endif
