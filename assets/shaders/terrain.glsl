// The ground: up to eight tiled layers, blended by their weights.
#define MATTE
#include "common.glsl"

VARYING vec3 worldPoint;
VARYING vec3 worldNormal;
VARYING vec2 place;

#ifdef VERTEX
void main() {
    worldPoint = (model * vec4(position, 1.0)).xyz;
    worldNormal = normal;
    place = uv;
    gl_Position = worldToClip * vec4(worldPoint, 1.0);
}
#else
uniform sampler2D _Weights0, _Weights1;
uniform sampler2D _Layer0, _Layer1, _Layer2, _Layer3, _Layer4, _Layer5, _Layer6, _Layer7;
uniform vec4 _Tiling0, _Tiling1;

#define LAYER(layer, weight, tiling) texture(layer, worldPoint.xz * tiling).rgb * weight

void main() {
    vec4 a = texture(_Weights0, place);
    vec4 b = texture(_Weights1, place);
    vec3 ground = LAYER(_Layer0, a.x, _Tiling0.x) + LAYER(_Layer1, a.y, _Tiling0.y) + LAYER(_Layer2, a.z, _Tiling0.z) +
                  LAYER(_Layer3, a.w, _Tiling0.w) + LAYER(_Layer4, b.x, _Tiling1.x) + LAYER(_Layer5, b.y, _Tiling1.y) +
                  LAYER(_Layer6, b.z, _Tiling1.z) + LAYER(_Layer7, b.w, _Tiling1.w);
    pixel = vec4(Shade(worldPoint, normalize(worldNormal), ToLinear(ground), 0.0, 0.0, 0.0), 1.0);
}
#endif
