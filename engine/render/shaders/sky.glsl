#pragma shader "Velmor/Sky"
#pragma default _SkyColor 0.36 0.58 0.9 1
#pragma default _HorizonColor 0.84 0.91 0.97 1
#pragma default _GroundColor 0.5 0.48 0.46 1
#pragma default _Tint 1 1 1 1

#include "engine/render/shaders/fullscreen.glsl"

#pragma pass depth=off
#ifdef FRAGMENT
uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform vec4 _Tint;

void main() {
  vec2 offset = v_uv * 2.0 - 1.0;
  float height = normalize(_CameraForward.xyz + offset.x * _CameraRight.xyz + offset.y * _CameraUp.xyz).y;
  float haze = 1.0 - abs(height);
  haze *= haze;
  vec3 color = mix(height > 0.0 ? _SkyColor.rgb : _GroundColor.rgb, _HorizonColor.rgb, haze * haze);
  o_color = vec4(color * _Tint.rgb, 1.0);
}
#endif
