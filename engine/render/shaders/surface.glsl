// Both ends of a shader for meshes.
#include "engine/render/shaders/view.glsl"
#include "engine/render/shaders/skinning.glsl"

VARYING vec3 v_position;
VARYING vec3 v_normal;
VARYING vec2 v_uv;
VARYING vec4 v_color;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

struct Vertex {
  vec3 position;
  vec3 normal;
};

Vertex WorldVertex() {
  mat4x3 meshToWorld = MeshToWorld();
  return Vertex(meshToWorld * vec4(a_position, 1.0), TransformNormal(meshToWorld, a_normal));
}

void EmitVertex(Vertex vertex) {
  v_position = vertex.position;
  v_normal = vertex.normal;
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = _ViewProjection * vec4(vertex.position, 1.0);
}
#else
// Turned round on the back of a double-sided surface.
vec3 FacingNormal() { return normalize(gl_FrontFacing ? v_normal : -v_normal); }

// Takes straight alpha. A pass that is not blended is opaque whatever its alpha.
void Output(vec4 color) {
#ifdef TRANSPARENT
  o_color = vec4(color.rgb * color.a, color.a);
#else
  o_color = vec4(color.rgb, 1.0);
#endif
}
#endif
