// What every shader starts with: the frame's numbers, the vertex layout, and the light.
// The renderer may define SOFT_SHADOWS, LAMPS, BLENDED and CUTOUT; a shader may define MATTE and OWN_GROUND_SHADOW.
precision highp float;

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
    vec4 grading;        // brightness, amount
    vec4 groundTiling;   // From the world's x and z to the ground map.
    vec4 lampPlace[4];   // w: 1 / range squared
    vec4 lampLight[4];
    vec4 lampAim[4];     // The cone is where dot(xyz, direction) + w is above 0.
};

float Luminance(vec3 c) { return dot(c, vec3(0.25, 0.65, 0.1)); }

// Colours are stored with a gamma near 2.2; these are cheap, and exact at both ends.
vec3 ToLinear(vec3 c) { return c * c * (0.8 + 0.2 * c); }
vec3 ToGamma(vec3 light) {
    vec3 root = sqrt(max(light, 0.0));
    return root * (1.12 - 0.12 * root);
}

// Leaves the middle tones as they were authored, rolls the highlights off towards white, and grades.
vec3 ToScreen(vec3 light) {
    light *= grading.x;
    light += max(Luminance(light) - 0.9, 0.0) * 0.25;
    vec3 squared = light * light;
    vec3 shown = ToGamma(min(1.04 * light * inversesqrt(sqrt(1.0 + squared * squared)), 1.0));
    shown = mix(shown, shown * shown * (3.0 - 2.0 * shown), 0.16 + 0.22 * grading.y);
    float grey = Luminance(shown);
    return mix(shown, vec3(grey), -0.12 * grading.y) + vec3(0.05, 0.01, -0.06) * (grey - 0.3) * grading.y;
}

vec3 Ambient(vec3 normal) { return mix(ambientGround.rgb, ambientSky.rgb, normal.y * 0.5 + 0.5); }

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

vec3 Fogged(vec3 light, vec3 direction, float range) {
    float clear = Clearness(range);
    return mix(mix(Haze(direction), zenithAndClouds.rgb, 0.4 * clear), light, clear);
}

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;  // gloss, metal, glow, tint
layout(location = 5) in mat4 model;
layout(location = 9) in vec4 instanceTint;

// Right for a model that is stretched, too. Not of length 1.
vec3 WorldNormal() {
    mat3 axes = mat3(model);
    return axes * (normal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
}
#else
#define VARYING in
out vec4 pixel;
uniform highp sampler2DShadow shadowMap;
uniform highp sampler2D groundMap;  // The main terrain's height, and the height up to which its hills cast shade.
uniform sampler2D noiseMap;         // Two kinds of billows, and the slope of ripples.

vec2 GroundAt(vec3 point) { return textureLod(groundMap, point.xz * groundTiling.xy + groundTiling.zw, 0.0).rg; }

float Sunlit(vec3 point, vec3 normal) {
    float lit = 1.0;
#ifndef NO_SHADOW_MAP
    vec3 place = (worldToShadow * vec4(point + (normal * 1.3 + toSunAndShadow.xyz) * sunLight.w, 1.0)).xyz;
    float inside = clamp((1.0 - max(abs(place.x), abs(place.y))) * 6.0, 0.0, 1.0);
    place = min(place * 0.5 + 0.5, 0.9999);
#ifdef SOFT_SHADOWS
    vec3 step = vec3(vec2(0.9, 0.35) / float(textureSize(shadowMap, 0).x), 0.0);
    vec3 across = vec3(-step.y, step.x, 0.0);
    lit = 0.25 * (texture(shadowMap, place + step) + texture(shadowMap, place - step) +
                  texture(shadowMap, place + across) + texture(shadowMap, place - across));
#else
    lit = texture(shadowMap, place);
#endif
    lit = mix(1.0, lit, inside);
#endif
#ifndef OWN_GROUND_SHADOW
    lit *= clamp((point.y - GroundAt(point).y) * 0.5 + 1.0, 0.0, 1.0);
#endif
    return mix(1.0, lit, toSunAndShadow.w);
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

// What a mirror shows: the sky, a bright band along the horizon, and the dark ground. Rough ones blur the line.
vec3 Surroundings(vec3 direction, float gloss) {
    float blur = 0.5 - 0.46 * gloss;
    return mix(ambientGround.rgb * 0.8, SkyColor(direction) * 1.25, smoothstep(-blur, blur, direction.y));
}

// The finished pixel of a surface, of which `sunlit` (0..1) is in the sun.
vec3 ShadeIn(float sunlit, vec3 point, vec3 normal, vec3 albedo, float gloss, float metal, float glow) {
    vec3 toEye = eyeAndTime.xyz - point;
    float range = length(toEye);
    toEye /= range;
    vec3 sun = sunLight.rgb * (max(dot(normal, toSunAndShadow.xyz), 0.0) * sunlit);
    vec3 light = albedo * ((sun + Ambient(normal) + Lamplight(point, normal)) * (1.0 - 0.65 * metal) + glow * 2.5);
#ifndef MATTE
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    edge *= edge;
    vec3 mirror = mix(vec3(gloss * gloss * (0.06 + 0.42 * edge * edge)), albedo * 0.8, metal);
    light += mirror * Surroundings(reflect(-toEye, normal), gloss) * (0.7 + 0.3 * sunlit);

    float facing = max(dot(normal, normalize(toEye + toSunAndShadow.xyz)), 0.0);
    float rough = 0.62 - 0.5 * gloss;
    rough *= rough;
    float lobe = rough / (1.0 - facing * facing * (1.0 - rough * rough));
    light += sun * mix(vec3(0.03 * gloss), albedo * 0.12, metal) * min(lobe * lobe, 150.0);
#endif
    return ToScreen(Fogged(light, -toEye, range));
}

vec3 Shade(vec3 point, vec3 normal, vec3 albedo, float gloss, float metal, float glow) {
    return ShadeIn(Sunlit(point, normal), point, normal, albedo, gloss, metal, glow);
}
#endif
