// What every shader starts with: the frame's numbers, the vertex layout, and the light.
// The renderer may define SOFTWARE, SOFT_SHADOWS, NO_SHADOW_MAP, LAMPS, TEXTURED, BLENDED and CUTOUT; a shader may
// define MATTE and HANDS_DOWN.
precision highp float;
precision highp sampler2D;  // A processor has no short floats, and would convert at every step.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 clipToWorld;
    mat4 worldToShadow;
    vec4 eyeAndTime;
    vec4 toSunAndShadow;
    vec4 sunLight;       // w: metres of one texel of the shadow map
    vec4 ambientSky;     // w: wind
    vec4 ambientGround;
    vec4 zenithAndClouds;
    vec4 horizonAndFog;
    vec4 skyTurnAndOvercast;  // cosine, sine, overcast
    vec4 grading;        // The gain of each channel, and the added contrast.
    vec4 groundTiling;   // From the world's x and z to the ground map.
    vec4 shadowWindow;   // Where shadows fade out: the window's middle in the map, and the map's width over its.
    vec4 lampPlace[4];   // w: 1 / range squared
    vec4 lampLight[4];
    vec4 lampAim[4];     // The cone is where dot(xyz, direction) + w is above 0.
};

// Drawing in software, each number that a pixel reads from a uniform costs some twenty instructions, and one from a flat
// varying costs one, but each varying costs every triangle too. A shader with few and large triangles, such as the
// sky's, defines HANDS_DOWN, and calls HandDown for each vertex.
#if defined(SOFTWARE) && defined(HANDS_DOWN)
flat VARYING vec4 handedEye, handedToSun, handedSun, handedSky, handedGround;
flat VARYING vec4 handedZenith, handedHorizon, handedTurn, handedGrading;
#ifdef VERTEX
void HandDown() {
    handedEye = eyeAndTime;
    handedToSun = toSunAndShadow;
    handedSun = sunLight;
    handedSky = ambientSky;
    handedGround = ambientGround;
    handedZenith = zenithAndClouds;
    handedHorizon = horizonAndFog;
    handedTurn = skyTurnAndOvercast;
    handedGrading = grading;
}
#else
#define eyeAndTime handedEye
#define toSunAndShadow handedToSun
#define sunLight handedSun
#define ambientSky handedSky
#define ambientGround handedGround
#define zenithAndClouds handedZenith
#define horizonAndFog handedHorizon
#define skyTurnAndOvercast handedTurn
#define grading handedGrading
#endif
#else
void HandDown() {}
#endif

float Luminance(vec3 c) { return dot(c, vec3(0.25, 0.65, 0.1)); }

// Colours are stored with a gamma near 2.2; these are cheap, and exact at both ends.
vec3 ToLinear(vec3 c) { return c * c * (0.8 + 0.2 * c); }
vec3 ToGamma(vec3 light) {
    vec3 root = sqrt(max(light, 0.0));
    return root * (1.12 - 0.12 * root);
}

// Leaves the middle tones as they were authored, rolls the highlights off, and grades.
vec3 ToScreen(vec3 light) {
    vec3 root = sqrt(clamp(light * grading.rgb, 0.0, 1.69));
    vec3 shown = root * (1.0 + root * (0.2 - 0.29 * root));
    return shown + shown * (1.0 - shown) * (shown - 0.5) * grading.w;
}

// Sky from above and ground from below. What is turned from the sun faces sunlit ground, and gets some of that back.
vec3 Ambient(vec3 normal) {
    float bounce = max(-dot(normal.xz, toSunAndShadow.xz), 0.0);
    return mix(ambientGround.rgb, ambientSky.rgb, normal.y * 0.5 + 0.5) + sunLight.rgb * (0.02 + 0.09 * bounce);
}

// The air is warmer towards the sun.
vec3 Haze(vec3 direction) {
    float sunward = max(dot(direction, toSunAndShadow.xyz), 0.0);
    sunward *= sunward;
    return horizonAndFog.rgb + sunLight.rgb * (0.2 * sunward * sunward * (1.0 - skyTurnAndOvercast.z));
}

vec3 SkyColor(vec3 direction) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low;
    return mix(zenithAndClouds.rgb, Haze(direction), low * low * (0.25 + 0.75 * low));
}

// How much of a thing shows through the fog. It starts gently, so that what is near keeps its colour.
float Clearness(float range) {
    float depth = range * horizonAndFog.a;
    return exp2(-depth * depth / (depth + 0.5));
}

// The light that the air adds on the way from a point to the eye, and the share of the point's own that is left.
vec4 AirTo(vec3 point) {
    vec3 fromEye = point - eyeAndTime.xyz;
    float range = length(fromEye);
    float clear = Clearness(range);
    return vec4(mix(Haze(fromEye / range), zenithAndClouds.rgb, 0.4 * clear) * (1.0 - clear), clear);
}

vec3 Through(vec4 air, vec3 light) { return ToScreen(light * air.a + air.rgb); }

uniform highp sampler2DShadow shadowMap;
uniform highp sampler2D groundMap;  // The main terrain's height, and the height up to which its hills cast shade.

vec2 GroundAt(vec3 point) {
    vec2 place = point.xz * groundTiling.xy + groundTiling.zw;
    return place == clamp(place, 0.0, 1.0) ? textureLod(groundMap, place, 0.0).rg : vec2(-1000.0);
}

float OutOfHillShade(vec3 point, vec2 ground) {
    return mix(1.0, clamp((point.y - ground.y) * 0.5 + 1.0, 0.0, 1.0), toSunAndShadow.w);
}

// Where to look a surface up in the shadow map: a little off it, so that it does not shade itself.
vec3 ShadowPlace(vec3 point, vec3 normal) {
    return (worldToShadow * vec4(point + (normal * 1.3 + toSunAndShadow.xyz) * sunLight.w, 1.0)).xyz * 0.5 + 0.5;
}

float OutOfShadow(vec3 place) {
#ifdef NO_SHADOW_MAP
    return 1.0;
#else
    vec2 fromMiddle = abs(place.xy - shadowWindow.xy) * shadowWindow.z;
    float inside = clamp(6.0 - 12.0 * max(fromMiddle.x, fromMiddle.y), 0.0, 1.0);
    place.z = min(place.z, 0.9999);
#ifdef SOFT_SHADOWS
    vec3 step = vec3(vec2(1.0, 0.4) / float(textureSize(shadowMap, 0).x), 0.0);
    vec3 across = vec3(-step.y, step.x, 0.0);
    float lit = 0.25 * (textureLod(shadowMap, place + step, 0.0) + textureLod(shadowMap, place - step, 0.0) +
                        textureLod(shadowMap, place + across, 0.0) + textureLod(shadowMap, place - across, 0.0));
#else
    float lit = textureLod(shadowMap, place, 0.0);
#endif
    return mix(1.0, lit, inside * toSunAndShadow.w);
#endif
}

vec3 Lamplight(vec3 point, vec3 normal) {
    vec3 light = vec3(0.0);
#ifdef LAMPS
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = lampPlace[i].xyz - point;
        float reach = max(1.0 - dot(toLamp, toLamp) * lampPlace[i].w, 0.0);
        toLamp *= inversesqrt(dot(toLamp, toLamp) + 1e-6);
        float cone = clamp(lampAim[i].w - dot(lampAim[i].xyz, toLamp), 0.0, 1.0);
        light += lampLight[i].rgb * (reach * reach * cone * clamp(dot(normal, toLamp) * 0.8 + 0.2, 0.0, 1.0));
    }
#endif
    return light;
}

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;  // gloss, metal, glow, tint
#ifdef JOINED
// A mesh joined from parts that move apart: each of its vertices names its part, whose matrix stands in this block.
layout(location = 10) in float part;
layout(std140) uniform Parts {
    mat4 partModels[64];
};
#define model partModels[int(part + 0.5)]
#else
layout(location = 5) in mat4 model;
#endif
layout(location = 9) in vec4 instanceTint;

// Right for a model that is stretched, too. Not of length 1.
vec3 WorldNormal() {
    mat3 axes = mat3(model);
    return axes * (normal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
}
#else
out vec4 pixel;
uniform sampler2D noiseMap;  // Two kinds of billows, and the slope of ripples.

// What a mirror shows: the sky, a bright band along the horizon, and the dark ground. Rough ones blur the line.
vec3 Surroundings(vec3 direction, float gloss) {
    float blur = 0.5 - 0.46 * gloss;
    return mix(ambientGround.rgb * 0.8, SkyColor(direction) * 1.25, smoothstep(-blur, blur, direction.y));
}

// The light that leaves a surface for the eye, when `sunlit` (0..1) of it is in the sun.
vec3 Lit(float sunlit, vec3 point, vec3 normal, vec3 albedo, float gloss, float metal, float glow) {
    vec3 sun = sunLight.rgb * (max(dot(normal, toSunAndShadow.xyz), 0.0) * sunlit);
    vec3 light = albedo * ((sun + Ambient(normal) + Lamplight(point, normal)) * (1.0 - 0.65 * metal) + glow * 2.5);
#ifndef MATTE
    vec3 toEye = normalize(eyeAndTime.xyz - point);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    edge *= edge;
    vec3 mirror = mix(vec3(gloss * gloss * (0.05 + 0.36 * edge * edge)), albedo * 0.8, metal);
    light += mirror * Surroundings(reflect(-toEye, normal), gloss) * (0.7 + 0.3 * sunlit);

    float facing = max(dot(normal, normalize(toEye + toSunAndShadow.xyz)), 0.0);
    float rough = 0.62 - 0.5 * gloss;
    rough *= rough;
    float lobe = rough / (1.0 - facing * facing * (1.0 - rough * rough));
    light += sun * mix(vec3(0.03 * gloss), albedo * 0.12, metal) * min(lobe * lobe, 150.0);
#endif
    return light;
}

// The finished pixel of a surface.
vec3 Shade(vec3 point, vec3 normal, vec3 albedo, float gloss, float metal, float glow) {
    float sunlit = OutOfShadow(ShadowPlace(point, normal)) * OutOfHillShade(point, GroundAt(point));
    return Through(AirTo(point), Lit(sunlit, point, normal, albedo, gloss, metal, glow));
}
#endif
