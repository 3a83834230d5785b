// The vertex stage for interface geometry and sprites.
#pragma premultiplied _MainTex
#pragma default _Color 1 1 1 1

#include "engine/render/shaders/view.glsl"

VARYING vec2 v_local;
VARYING vec2 v_uv;
VARYING vec4 v_color;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 _Model;
uniform vec4 _Color;

void main() {
  vec4 color = a_color * _Color;
  v_local = a_position.xy;
  v_uv = a_uv;
  v_color = vec4(color.rgb * color.a, color.a);
  gl_Position = _ViewProjection * (_Model * vec4(a_position, 1.0));
}
#else
uniform sampler2D _MainTex;
#endif
