// The vertex stage of a pass that covers its target: one triangle, made from the vertex numbers.
#include "engine/render/shaders/view.glsl"

VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
  v_uv = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2);
  gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
