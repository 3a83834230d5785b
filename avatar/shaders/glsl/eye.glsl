// The whites and the irises. In _BaseMap, red is the tone that the tint colours in, and green is light on top.
#pragma shader "Kivo/Eye"
#pragma queue 2100

#include "avatar/shaders/glsl/face_layer.glsl"

#pragma pass cull=off depth=test blend=over
#ifdef FRAGMENT
uniform sampler2D _BaseMap;

void main() {
  vec4 iris = texture(_BaseMap, v_uv);
  vec3 color = mix(Deepen(Albedo(), 3.6 * (1.0 - iris.r)) * iris.r, vec3(1.0), iris.g);
  vec4 eye = ColorArea() == 0 ? vec4(Albedo(), 1.0) : vec4(color, iris.a);
  Output(vec4(eye.rgb * FullLight(), eye.a));
}
#endif
