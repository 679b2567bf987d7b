// What the shaders under Korrinth/ share: a vertex-coloured surface that gathers dirt from below.
// Each of them defines `Coat`, which gives the surface its colour and gloss before the dirt goes on.
#include "common.glsl"

// Packed four to a slot, since a processor sets up each slot of each triangle. The vertices of a triangle share their
// colour and finish, so those are flat, which a processor sets up for nothing. The air and the hills' shade are found
// for each pixel: a vehicle's triangles are small, and a processor sets them up on the one thread that hands over the
// draws, while the pixels are filled on many.
VARYING vec4 pointAndSoil;    // The world's point, and how soon the dirt gets here (0..1).
VARYING vec3 worldNormal;
VARYING vec4 shadowAndSoilX;  // In the shadow map, and where in the dirt's pattern across.
VARYING vec3 soilYAndTile;    // Where in the dirt's pattern up, and in the textures.
flat VARYING vec4 albedoAndTint;  // Linear colour, and how much of the material's colour the surface takes.
flat VARYING vec3 glossMetalGlow;

#ifdef VERTEX
uniform vec4 _DirtBand;  // The mesh's heights at which dirt starts and ends its climb; unset, it is even.
uniform vec4 _Texture_ST;
uniform vec4 _Dirt_ST;

void main() {
    vec3 worldPoint = (model * vec4(position, 1.0)).xyz;
    worldNormal = normalize(WorldNormal());
#ifdef DIRT_BY_UV
    vec2 soil = (uv * _Dirt_ST.xy + _Dirt_ST.zw) * 2.0;
#else
    vec2 soil = vec2(position.z + position.x * 0.83, position.y * 1.7 + position.x * 0.61);
#endif
#ifdef DIRT_EXPOSURE
    float exposure = DIRT_EXPOSURE;
#else
    float band = _DirtBand.y - _DirtBand.x;
    float exposure = band > 0.0 ? (_DirtBand.y - position.y) / band : 0.6;
#endif
    pointAndSoil = vec4(worldPoint, exposure);
    albedoAndTint = vec4(ToLinear(color.rgb), finish.w);
    shadowAndSoilX = vec4(ShadowPlace(worldPoint, worldNormal), soil.x);
    soilYAndTile = vec3(soil.y, uv * _Texture_ST.xy + _Texture_ST.zw);
    glossMetalGlow = finish.xyz;
    gl_Position = worldToClip * vec4(worldPoint, 1.0);
}
#else
#ifndef DIRT_ON_GLOW
#define DIRT_ON_GLOW 0.15
#endif

uniform vec4 _DirtColor;

vec4 surface;  // gloss, metal, glow, tint
vec2 tile;

void Coat(inout vec3 base, inout float gloss);

// Blotches in -1..1, from folded triangle waves.
float Blotches(vec2 p) {
    vec2 fold = abs(fract(p * 0.9) - 0.5);
    fold = abs(fract(p * 2.3 + fold.yx * 1.4) - 0.5);
    vec2 fine = abs(fract(p * 7.1 + fold.yx * 3.1) - 0.5);
    return (fold.x + fold.y) * 1.2 + (fine.x + fine.y) * 0.8 - 1.0;
}

void main() {
    surface = vec4(glossMetalGlow, albedoAndTint.w);
    tile = soilYAndTile.yz;
    vec3 worldPoint = pointAndSoil.xyz;
    vec3 base = albedoAndTint.rgb;
    float gloss = surface.x;
    Coat(base, gloss);
    float dirtiness = 1.0 - _DirtColor.a;
    float blotches = Blotches(vec2(shadowAndSoilX.w, soilYAndTile.x));
    float caked = clamp((pointAndSoil.w + dirtiness * 0.5 - 0.95 + blotches * 0.36) * 5.0, 0.0, 0.985) * min(dirtiness * 8.0, 1.0);
    // What glows is a lamp or the inside of a cab, and stays nearly clean, unless a shader says otherwise.
    float dirt = max(caked, dirtiness * 0.1) * (surface.z > 0.0 ? DIRT_ON_GLOW : 1.0);
    base = mix(base, (_DirtColor.rgb * vec3(0.15, 0.14, 0.2) + vec3(0.04, 0.024, 0.012)) * (1.0 + 0.3 * blotches), dirt);
    vec3 finish = vec3(gloss, surface.yz) * (1.0 - dirt);
    float sunlit = OutOfShadow(shadowAndSoilX.xyz) * OutOfHillShade(worldPoint, GroundAt(worldPoint));
    vec3 light = Lit(sunlit, worldPoint, normalize(worldNormal), base, finish.x, finish.y, finish.z);
    pixel = vec4(Through(AirTo(worldPoint), light), 1.0);
}
#endif
