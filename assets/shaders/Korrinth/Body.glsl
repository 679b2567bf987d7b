// Paint, then the baked wraps, then the applied wrap, wherever the vertices are tinted.
#include "vehicle.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _PaintColor;
uniform float _ReflectionStrength;
uniform sampler2D _BakedWrap;
uniform sampler2D _Wrap;
uniform vec4 _WrapColor;
uniform vec4 _Wrap_ST;

void Coat(inout vec3 base, inout float gloss) {
    vec4 baked = texture(_BakedWrap, tile);
    vec4 wrap = texture(_Wrap, tile * _Wrap_ST.xy + _Wrap_ST.zw);
    vec3 paint = mix(_Color.rgb, _PaintColor.rgb, _PaintColor.a);
    paint = mix(paint, ToLinear(baked.rgb), baked.a);
    paint = mix(paint, ToLinear(wrap.rgb) * _WrapColor.rgb, wrap.a * _WrapColor.a);
    base *= mix(vec3(1.0), paint, surface.w);
    gloss *= mix(1.0, _ReflectionStrength, surface.w);
}
#endif
