// Lays up to twelve wraps over one another. Each has "_Wrap", "_WrapColor" and "_Wrap_ST" with its number in the name.
#include "cover.glsl"

#ifdef FRAGMENT
uniform sampler2D _Wrap0; uniform vec4 _WrapColor0, _Wrap0_ST;
uniform sampler2D _Wrap1; uniform vec4 _WrapColor1, _Wrap1_ST;
uniform sampler2D _Wrap2; uniform vec4 _WrapColor2, _Wrap2_ST;
uniform sampler2D _Wrap3; uniform vec4 _WrapColor3, _Wrap3_ST;
uniform sampler2D _Wrap4; uniform vec4 _WrapColor4, _Wrap4_ST;
uniform sampler2D _Wrap5; uniform vec4 _WrapColor5, _Wrap5_ST;
uniform sampler2D _Wrap6; uniform vec4 _WrapColor6, _Wrap6_ST;
uniform sampler2D _Wrap7; uniform vec4 _WrapColor7, _Wrap7_ST;
uniform sampler2D _Wrap8; uniform vec4 _WrapColor8, _Wrap8_ST;
uniform sampler2D _Wrap9; uniform vec4 _WrapColor9, _Wrap9_ST;
uniform sampler2D _Wrap10; uniform vec4 _WrapColor10, _Wrap10_ST;
uniform sampler2D _Wrap11; uniform vec4 _WrapColor11, _Wrap11_ST;

vec4 stack = vec4(0.0);  // Premultiplied.

void Lay(sampler2D picture, vec4 color, vec4 tiling) {
    vec4 ink = texture(picture, place * tiling.xy + tiling.zw) * vec4(pow(color.rgb, vec3(1.0 / 2.2)), color.a);
    stack = mix(stack, vec4(ink.rgb, 1.0), ink.a);
}

void main() {
    Lay(_Wrap0, _WrapColor0, _Wrap0_ST);
    Lay(_Wrap1, _WrapColor1, _Wrap1_ST);
    Lay(_Wrap2, _WrapColor2, _Wrap2_ST);
    Lay(_Wrap3, _WrapColor3, _Wrap3_ST);
    Lay(_Wrap4, _WrapColor4, _Wrap4_ST);
    Lay(_Wrap5, _WrapColor5, _Wrap5_ST);
    Lay(_Wrap6, _WrapColor6, _Wrap6_ST);
    Lay(_Wrap7, _WrapColor7, _Wrap7_ST);
    Lay(_Wrap8, _WrapColor8, _Wrap8_ST);
    Lay(_Wrap9, _WrapColor9, _Wrap9_ST);
    Lay(_Wrap10, _WrapColor10, _Wrap10_ST);
    Lay(_Wrap11, _WrapColor11, _Wrap11_ST);
    pixel = vec4(stack.rgb / max(stack.a, 0.001), stack.a);
}
#endif
