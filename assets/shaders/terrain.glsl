// A patch of ground. With LAYERS (1..8) it blends that many tiled pictures; without, it takes their average colours
// from _Base. With CLIFF sheer faces are banded by height, and the first layer is also thrown from the sides and alone
// covers them. FINEST has a vertex for each point of _Relief.
#ifndef GLOSSY
#define MATTE
#endif
#include "common.glsl"

#if defined(SOFTWARE) && defined(FINEST)
#define RELIEF_BY_VERTEX
VARYING vec4 relief;
#else
VARYING vec2 reliefPlace;
#endif
VARYING vec2 mapPlace;  // In the weights, or in _Base.
VARYING vec3 worldPoint;
VARYING float warmth;
VARYING vec4 air;
VARYING vec3 shadowPlace;
uniform sampler2D _Relief;  // The normal's x and z, sunlight, and brightness.
uniform vec4 _Look0, _Look1, _Look2, _Look3, _Look4, _Look5, _Look6, _Look7;  // tile size, gloss, mean luminance

vec3 Look(vec4 given) { return vec3(1.0 / given.x, given.y * 1.7, 1.0 / (given.z + 0.01)); }

#ifdef CLIFF
// 1 where the ground is steep enough that the points of _Relief and of the weights lie metres apart in height: what
// they hold would be smeared down the face in streaks.
float Sheer(vec3 normal) { return 1.0 - smoothstep(0.55, 0.8, normal.y); }
#endif

#define look0 Look(_Look0)
#define look1 Look(_Look1)
#define look2 Look(_Look2)
#define look3 Look(_Look3)

#ifdef VERTEX
uniform vec4 _Relief_ST, _Weights_ST, _Base_ST;

vec2 PlaceIn(vec4 tiling) { return worldPoint.xz * tiling.xy + tiling.zw; }

void main() {
    worldPoint = (model * vec4(position, 1.0)).xyz;
#ifdef RELIEF_BY_VERTEX
    relief = textureLod(_Relief, PlaceIn(_Relief_ST), 0.0);
#else
    reliefPlace = PlaceIn(_Relief_ST);
#endif
#ifdef LAYERS
    mapPlace = PlaceIn(_Weights_ST);
#else
    mapPlace = PlaceIn(_Base_ST);
#endif
    warmth = uv.x;
    air = AirTo(worldPoint);
    shadowPlace = ShadowPlace(worldPoint, vec3(0.0));  // The ground is not in the map, so it needs no offset.
    gl_Position = worldToClip * vec4(worldPoint, 1.0);
}
#else
#ifdef LAYERS
uniform sampler2D _Weights0, _Weights1;
uniform sampler2D _Layer0, _Layer1, _Layer2, _Layer3, _Layer4, _Layer5, _Layer6, _Layer7;

vec4 sum = vec4(0.0);
float total = 1e-20;

// The light parts of a layer stand proud of its neighbours, which makes the edges between them crisp and ragged.
void AddLayer(vec3 texel, vec3 look, float weight) {
    float height = Luminance(texel) * look.z;
    float proud = height * height;
    weight *= weight * proud * proud;
    weight *= weight;
    sum += vec4(texel, look.y * (1.0 - 0.41 * height)) * weight;
    total += weight;
}
#define LAYER(layer, look, weight) AddLayer(texture(layer, worldPoint.xz * look.x).rgb, look, weight)

vec4 Ground(vec3 normal) {
    vec3 first = texture(_Layer0, worldPoint.xz * look0.x).rgb;
#ifdef CLIFF
    vec3 facing = normal * normal;
    facing *= facing;
    facing *= facing * vec3(2.0, 1.0, 2.0);
    first = (first * facing.y + texture(_Layer0, worldPoint.zy * look0.x).rgb * facing.x +
             texture(_Layer0, worldPoint.xy * look0.x).rgb * facing.z) / (facing.x + facing.y + facing.z);
#endif
#if LAYERS == 1
    AddLayer(first, look0, 1.0);
#else
    vec4 weights = textureLod(_Weights0, mapPlace, 0.0);
#ifdef CLIFF
    weights *= 1.0 - Sheer(normal);
#endif
    AddLayer(first, look0, weights.x + 0.01);
    LAYER(_Layer1, look1, weights.y);
#endif
#if LAYERS > 2
    LAYER(_Layer2, look2, weights.z);
#endif
#if LAYERS > 3
    LAYER(_Layer3, look3, weights.w);
#endif
#if LAYERS > 4
    weights = textureLod(_Weights1, mapPlace, 0.0);
#ifdef CLIFF
    weights *= 1.0 - Sheer(normal);
#endif
    LAYER(_Layer4, Look(_Look4), weights.x);
#endif
#if LAYERS > 5
    LAYER(_Layer5, Look(_Look5), weights.y);
#endif
#if LAYERS > 6
    LAYER(_Layer6, Look(_Look6), weights.z);
    LAYER(_Layer7, Look(_Look7), weights.w);
#endif
    return sum / total;
}
#else
uniform sampler2D _Base;

vec4 Ground(vec3 normal) { return textureLod(_Base, mapPlace, 0.0); }
#endif

#ifdef CLIFF
// The brightness of a sheer face: broad pale beds and thin dark seams that follow the height, wavering along the face.
float Strata() {
    vec2 billows = texture(noiseMap, worldPoint.xz * 0.0031).rg - 0.5;
    float bed = fract(worldPoint.y / 13.0 + billows.x * 0.9);
    float pale = smoothstep(0.3, 0.42, bed) * (1.0 - smoothstep(0.78, 0.86, bed));
    float seam = texture(noiseMap, vec2(worldPoint.y * 0.061, dot(worldPoint.xz, vec2(0.0023, 0.0017)))).g - 0.5;
    return 0.8 * (0.9 + 0.26 * pale + 0.5 * seam * (0.7 + billows.y));
}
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
#ifndef RELIEF_BY_VERTEX
    vec4 relief = textureLod(_Relief, reliefPlace, 0.0);
#endif
    vec3 normal = vec3(relief.x, 0.0, relief.y) * 2.0 - vec3(1.0, 0.0, 1.0);
    normal.y = sqrt(max(1.0 - dot(normal, normal), 0.01));
    vec4 ground = Ground(normal);
    vec3 albedo = ToLinear(ground.rgb);
    float brightness = relief.w;
#ifdef CLIFF
    float sheer = Sheer(normal);
    if (sheer > 0.0) brightness = mix(brightness, Strata(), sheer);  // Most of a patch is not steep.
#endif
#ifdef GLOSSY
    // Wet ground is lumpy, which breaks its reflection into glints. Water stands in the wettest of it, if level.
    float puddle = smoothstep(0.55, 0.59, ground.a * normal.y);
    vec2 lumps = texture(noiseMap, worldPoint.xz * vec2(0.17, 0.09)).ba - 0.5;
    normal = normalize(normal + vec3(lumps.x, 0.0, lumps.y) * (1.3 * ground.a * (1.0 - puddle)));
    albedo *= 1.0 - 0.35 * ground.a;
#endif
    // Colourful ground varies in hue over a long way; snow and grey rock do not.
    albedo += vec3(0.5, 0.1, -0.12) * warmth * (max(albedo.r, albedo.g) - min(albedo.b, albedo.g));
    float sunlit = OutOfShadow(shadowPlace) * mix(1.0, relief.z, toSunAndShadow.w);
    vec3 light = Lit(sunlit, worldPoint, normal, albedo * brightness * 1.25, clamp(ground.a * 2.0 - 0.7, 0.0, 0.8), 0.0, 0.0);
#ifdef GLOSSY
    float skimmed = 1.0 - dot(normal, normalize(eyeAndTime.xyz - worldPoint));
    float glint = (1.0 - smoothstep(0.02, 0.07, length(lumps - vec2(0.21, 0.1))));
    // Standing water mirrors the sky over it, dimmed by the mud that it holds; wet mud only glints.
    vec3 toEye = normalize(eyeAndTime.xyz - worldPoint);
    vec3 mirrored = mix(horizonAndFog.rgb, SkyColor(reflect(-toEye, normal)) * 0.8, puddle);
    light += mirrored * (skimmed * mix(1.5 * ground.a * ground.a * glint, 0.36 * skimmed, puddle));
#endif
#ifdef CONTOURS
    vec3 ink = Luminance(albedo) > 0.3 ? light * 0.25 : light * 1.5 + 0.22;
    light = mix(light, ink, 0.3 * Contour(2.0) + 0.3 * Contour(10.0));
#endif
    pixel = vec4(Through(air, light), 1.0);
}
#endif
