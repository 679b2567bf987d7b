// A patch of ground. With LAYERS (1..8) it blends that many tiled pictures; without, it takes their average colours
// from _Base. With CLIFF the first layer is also thrown from the sides.
#ifndef GLOSSY
#define MATTE
#endif
#include "common.glsl"

VARYING vec3 worldPoint;
VARYING float warmth;
VARYING vec4 air;
VARYING vec3 shadowPlace;

#ifdef VERTEX
void main() {
    worldPoint = (model * vec4(position, 1.0)).xyz;
    warmth = uv.x;
    air = AirTo(worldPoint);
    shadowPlace = ShadowPlace(worldPoint, vec3(0.0));  // The ground is not in the map, so it needs no offset.
    gl_Position = worldToClip * vec4(worldPoint, 1.0);
}
#else
uniform sampler2D _Relief;  // The normal's x and z, sunlight, and brightness.
uniform vec4 _Relief_ST;

vec4 ReadMap(sampler2D map, vec4 tiling) { return textureLod(map, worldPoint.xz * tiling.xy + tiling.zw, 0.0); }

#ifdef LAYERS
uniform sampler2D _Weights0, _Weights1;
uniform vec4 _Weights_ST;
uniform sampler2D _Layer0, _Layer1, _Layer2, _Layer3, _Layer4, _Layer5, _Layer6, _Layer7;
uniform vec4 _Look0, _Look1, _Look2, _Look3, _Look4, _Look5, _Look6, _Look7;  // 1 / tile size, gloss, 1 / mean luminance

vec4 sum = vec4(0.0);
float total = 1e-20;

// The light parts of a layer stand proud of its neighbours, which makes the edges between them crisp and ragged.
void AddLayer(vec3 texel, vec4 look, float weight) {
    float height = Luminance(texel) * look.z;
    float proud = height * height;
    weight *= weight * proud * proud;
    weight *= weight;
    sum += vec4(texel, look.y * (1.7 - 0.7 * height)) * weight;
    total += weight;
}
#define LAYER(layer, look, weight) AddLayer(texture(layer, worldPoint.xz * look.x).rgb, look, weight)

vec4 Ground(vec3 normal) {
    vec3 first = texture(_Layer0, worldPoint.xz * _Look0.x).rgb;
#ifdef CLIFF
    vec3 facing = normal * normal;
    facing *= facing;
    facing *= facing * vec3(2.0, 1.0, 2.0);
    first = (first * facing.y + texture(_Layer0, worldPoint.zy * _Look0.x).rgb * facing.x +
             texture(_Layer0, worldPoint.xy * _Look0.x).rgb * facing.z) / (facing.x + facing.y + facing.z);
#endif
#if LAYERS == 1
    AddLayer(first, _Look0, 1.0);
#else
    vec4 weights = ReadMap(_Weights0, _Weights_ST);
    AddLayer(first, _Look0, weights.x + 0.01);
    LAYER(_Layer1, _Look1, weights.y);
#endif
#if LAYERS > 2
    LAYER(_Layer2, _Look2, weights.z);
#endif
#if LAYERS > 3
    LAYER(_Layer3, _Look3, weights.w);
#endif
#if LAYERS > 4
    weights = ReadMap(_Weights1, _Weights_ST);
    LAYER(_Layer4, _Look4, weights.x);
#endif
#if LAYERS > 5
    LAYER(_Layer5, _Look5, weights.y);
#endif
#if LAYERS > 6
    LAYER(_Layer6, _Look6, weights.z);
    LAYER(_Layer7, _Look7, weights.w);
#endif
    return sum / total;
}
#else
uniform sampler2D _Base;
uniform vec4 _Base_ST;

vec4 Ground(vec3 normal) { return ReadMap(_Base, _Base_ST); }
#endif

#ifdef CONTOURS
// 1 on a line about a pixel wide at every `interval` metres of height. Lines that would crowd together fade out.
float Contour(float interval) {
    float level = (worldPoint.y + 0.7) / interval;  // Level ground lies at round heights, and must not be all line.
    float perPixel = max(fwidth(level), 1e-6);
    float pixelsAway = abs(fract(level + 0.5) - 0.5) / perPixel;
    return (1.0 - smoothstep(0.3, 1.3, pixelsAway)) * (1.0 - smoothstep(0.1, 0.3, perPixel));
}
#endif

void main() {
    vec4 relief = ReadMap(_Relief, _Relief_ST);
    vec3 normal = vec3(relief.x, 0.0, relief.y) * 2.0 - vec3(1.0, 0.0, 1.0);
    normal.y = sqrt(max(1.0 - dot(normal, normal), 0.01));
    vec4 ground = Ground(normal);
    vec3 albedo = ToLinear(ground.rgb);
#ifdef GLOSSY
    // Wet ground is lumpy, which breaks its reflection into glints.
    vec2 lumps = texture(noiseMap, worldPoint.xz * vec2(0.17, 0.09)).ba - 0.5;
    normal = normalize(normal + vec3(lumps.x, 0.0, lumps.y) * (0.8 * ground.a));
    albedo *= 1.0 - 0.35 * ground.a;
#endif
    // Colourful ground varies in hue over a long way; snow and grey rock do not.
    albedo += vec3(0.5, 0.1, -0.12) * warmth * (max(albedo.r, albedo.g) - min(albedo.b, albedo.g));
    float sunlit = OutOfShadow(shadowPlace) * mix(1.0, relief.z, toSunAndShadow.w);
    vec3 light = Lit(sunlit, worldPoint, normal, albedo * relief.w * 1.25, clamp(ground.a, 0.0, 0.8), 0.0, 0.0);
#ifdef GLOSSY
    float skimmed = 1.0 - dot(normal, normalize(eyeAndTime.xyz - worldPoint));
    float glint = max(1.0 - abs(lumps.y - 0.05) * 17.0, 0.0) * smoothstep(0.02, 0.2, lumps.x);
    light += horizonAndFog.rgb * (0.45 * ground.a * ground.a * skimmed * glint);
#endif
#ifdef CONTOURS
    vec3 ink = Luminance(albedo) > 0.3 ? light * 0.25 : light * 1.5 + 0.22;
    light = mix(light, ink, 0.3 * Contour(2.0) + 0.3 * Contour(10.0));
#endif
    pixel = vec4(Through(air, light), 1.0);
}
#endif
