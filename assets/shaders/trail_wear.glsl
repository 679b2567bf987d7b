// Darkens the ground under it by its picture, less and less towards _Reach metres from the eye.
#include "common.glsl"

VARYING vec2 tile;
VARYING float strength;

#ifdef VERTEX
uniform float _Reach;

void main() {
    vec3 point = (model * vec4(position, 1.0)).xyz;
    tile = uv;
    strength = color.a * clamp(2.0 - 2.0 * distance(point, eyeAndTime.xyz) / _Reach, 0.0, 1.0);
    gl_Position = worldToClip * vec4(point, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
    pixel = vec4(mix(vec3(1.0), texture(_MainTex, tile).rgb, abs(tile.x - 0.5) < 0.5 ? strength : 0.0), 1.0);
}
#endif
