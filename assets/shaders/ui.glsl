// Screens and HUD: vertex colour times a texture, in pixels, blended as stored.
precision highp float;
precision highp sampler2D;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec4 _ToClip;
out vec2 place;
out vec4 tint;

void main() {
    gl_Position = vec4(position.xy * _ToClip.xy + _ToClip.zw, 0.0, 1.0);
    place = uv;
    tint = color;
}
#else
uniform sampler2D _Picture;
in vec2 place;
in vec4 tint;
out vec4 pixel;

void main() {
#ifdef PLAIN
    pixel = tint;
#else
    vec4 texel = texture(_Picture, place);
    pixel = place.x < -4.0 ? tint : tint * texel;
#endif
}
#endif
