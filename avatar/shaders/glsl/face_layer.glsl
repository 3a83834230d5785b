// The face is painted onto the head in layers that write no depth and are drawn in the order of their queues. Each is
// drawn a little nearer than it is, which keeps it above the skull however sliders and expressions bend the two.
#include "avatar/shaders/glsl/toon.glsl"

#ifdef VERTEX
void main() {
  Vertex vertex = WorldVertex();
  EmitVertex(vertex);
  float lift = 0.005 * length(MeshToWorld()[1]) + 0.0003 * distance(vertex.position, _CameraPosition.xyz);
  gl_Position = _ViewProjection * vec4(vertex.position + ViewDirection(vertex.position) * lift, 1.0);
}
#endif
