// Pass 0 copies a target, and pass 1 grades it on the way.
#pragma shader "Velmor/Copy"

#include "engine/render/shaders/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
#endif

#pragma pass Copy depth=off
#ifdef FRAGMENT
void main() { o_color = texture(_MainTex, v_uv); }
#endif

#pragma pass Grade depth=off
#ifdef FRAGMENT
uniform vec3 _ColorFilter;
uniform float _Contrast;
uniform float _Saturation;
uniform float _Vignette;

void main() {
  vec4 source = texture(_MainTex, v_uv);
  // The colours are premultiplied, so middle grey is half of alpha.
  vec3 color = mix(vec3(0.5 * source.a), source.rgb * _ColorFilter, _Contrast);
  color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation);
  vec2 offset = v_uv - 0.5;
  color *= 1.0 - _Vignette * 2.0 * dot(offset, offset);
  o_color = vec4(clamp(color, 0.0, source.a), source.a);
}
#endif
