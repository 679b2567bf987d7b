// One triangle behind everything.
#include "common.glsl"

VARYING vec4 farPoint;

#ifdef VERTEX
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    farPoint = clipToWorld * vec4(gl_Position.xy, 0.9, 1.0);
}
#else
void main() {
    vec3 direction = normalize(farPoint.xyz / farPoint.w - eyeAndTime.xyz);
    float nearSun = max(dot(direction, toSunAndShadow.xyz), 0.0);
    float sun = smoothstep(0.9993, 0.9996, nearSun) * 3.0 + pow(nearSun, 48.0) * 0.12;
    pixel = vec4(ToScreen(SkyColor(direction) + sunLight.rgb * sun), 1.0);
}
#endif
