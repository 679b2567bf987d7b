// What every shader starts with: the frame's numbers, the vertex layout, and the light.
precision highp float;

layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 clipToWorld;
    mat4 worldToShadow;
    vec4 eyeAndTime;
    vec4 toSunAndShadow;
    vec4 sunLight;
    vec4 ambientSky;
    vec4 ambientGround;
    vec4 zenithAndClouds;
    vec4 horizonAndFog;
};

// Colours are stored with a gamma near 2.2; these are cheap, and exact at both ends.
vec3 ToLinear(vec3 c) { return c * c * (0.8 + 0.2 * c); }
vec3 ToScreen(vec3 light) {
    vec3 mapped = light * (1.0 + light * 0.3) / (1.0 + light * 0.62 + light * light * 0.26) * 1.12;
    vec3 root = sqrt(clamp(mapped, 0.0, 1.0));
    return root * (1.12 - 0.12 * root);
}

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;  // gloss, metal, glow, tint
uniform mat4 model;
#else
#define VARYING in
out vec4 pixel;
uniform highp sampler2DShadow shadowMap;

vec3 SkyColor(vec3 direction) {
    float height = 1.0 - clamp(direction.y, 0.0, 1.0);
    return mix(zenithAndClouds.rgb, horizonAndFog.rgb, height * height * height * height);
}

float Sunlit(vec3 point, vec3 normal) {
    vec3 place = (worldToShadow * vec4(point + normal * 0.07, 1.0)).xyz;
    float inside = clamp((1.0 - max(abs(place.x), abs(place.y))) * 6.0, 0.0, 1.0);
    float lit = texture(shadowMap, place * 0.5 + vec3(0.5, 0.5, 0.4997));
    return mix(1.0, lit, inside * toSunAndShadow.w);
}

// The finished pixel of a surface: sun, ambient, the sky's reflection and fog.
vec3 Shade(vec3 point, vec3 normal, vec3 albedo, float gloss, float metal, float glow) {
    vec3 toEye = eyeAndTime.xyz - point;
    float range = length(toEye);
    toEye /= range;
    vec3 sun = sunLight.rgb * max(dot(normal, toSunAndShadow.xyz), 0.0) * Sunlit(point, normal);
    vec3 ambient = mix(ambientGround.rgb, ambientSky.rgb, normal.y * 0.5 + 0.5);
    vec3 light = albedo * ((sun * 0.62 + ambient) * (1.0 - 0.7 * metal) + glow * 3.0);
#ifndef MATTE
    vec3 mirrored = reflect(-toEye, normal);
    float edge = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 around = mix(ambientGround.rgb * 0.7, SkyColor(mirrored), smoothstep(-0.15, 0.1, mirrored.y));
    float highlight = pow(max(dot(mirrored, toSunAndShadow.xyz), 0.0), 4.0 + 160.0 * gloss * gloss);
    light += mix(vec3(gloss * (0.05 + 0.5 * edge * edge * edge)), albedo, metal) * around + sun * highlight * gloss * 0.7;
#endif
    return ToScreen(mix(horizonAndFog.rgb, light, exp2(-range * horizonAndFog.a)));
}
#endif
