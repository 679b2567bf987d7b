// Far mountains, which travel with the eye. A vertex's alpha is how much of it shows through the haze, and its u is
// the number of its ridge, the farthest first.
#include "common.glsl"

VARYING vec3 shown;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Height;

void main() {
    vec3 direction = position * vec3(1.0, _Height, 1.0);
    vec3 rock = _Color.rgb * (ambientSky.rgb * 1.2 + sunLight.rgb * max(dot(normal, toSunAndShadow.xyz), 0.0));
    float clear = color.a * min(Clearness(400.0) * 1.5, 1.0) * (1.0 - 0.5 * skyTurnAndOvercast.z);
    shown = ToScreen(mix(SkyColor(normalize(direction)), rock, clear));
    gl_Position = worldToClip * vec4(direction, 0.0);
    // Behind all else, and each ridge a step in front of those before it: at one depth they would fight.
    gl_Position.z = gl_Position.w * (0.999999 - 1e-6 * uv.x);
}
#else
void main() {
    pixel = vec4(shown, 1.0);
}
#endif
