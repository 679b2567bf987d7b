// The gradient, the sun and the clouds, over whatever is left of the picture.
#define HANDS_DOWN
#include "common.glsl"

VARYING vec4 farPoint;

#ifdef VERTEX
void main() {
    HandDown();
    gl_Position = vec4(position.xy, 1.0, 1.0);
    farPoint = clipToWorld * vec4(position.xy, 0.9, 1.0);
}
#else
// The clouds' light, and how much of the sky they hide.
vec4 Clouds(vec3 direction, vec3 sky) {
    mat2 turn = mat2(skyTurnAndOvercast.xy, -skyTurnAndOvercast.y, skyTurnAndOvercast.x);
    vec2 place = turn * direction.xz / (abs(direction.y) + 0.22) * 0.17 + eyeAndTime.w * vec2(0.0011, 0.0004);
    vec2 billows = textureLod(noiseMap, place, 0.0).rg;
    // A softer look at the cloud just above this one in the picture: where that is thick, this is its shaded base.
    float above = textureLod(noiseMap, place - turn * direction.xz * 0.022, 0.0).g;
    float edge = 0.78 - 0.52 * zenithAndClouds.a;
    float cover = smoothstep(edge, edge + 0.07, billows.r) * smoothstep(0.015, 0.16, direction.y);
    float shade = clamp((above - edge) * 3.2 + (above - billows.r) * 2.5 + 0.1, 0.0, 1.0);
    vec3 bright = horizonAndFog.rgb * 0.5 + sunLight.rgb * 0.55;
    vec3 dark = mix(horizonAndFog.rgb, zenithAndClouds.rgb, 0.3) * 0.8 + sunLight.rgb * 0.05;
    vec3 leaden = sky * (1.25 - 0.75 * billows.r - 0.15 * shade);
    return vec4(mix(mix(bright, dark, shade), leaden, skyTurnAndOvercast.z), cover);
}

void main() {
    vec3 direction = normalize(farPoint.xyz / farPoint.w - eyeAndTime.xyz);
    float fromSun = 1.0 - dot(direction, toSunAndShadow.xyz);
    float sun = (1.0 - smoothstep(0.0004, 0.0007, fromSun)) * 4.0 + 0.5 / (1.0 + fromSun * 260.0);
    vec3 sky = SkyColor(direction) + sunLight.rgb * sun * (1.0 - skyTurnAndOvercast.z);
    vec4 clouds = Clouds(direction, sky);
    pixel = vec4(ToScreen(mix(sky, clouds.rgb, clouds.a)), 1.0);
}
#endif
