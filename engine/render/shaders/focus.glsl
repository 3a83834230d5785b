// How far out of focus each point of a picture is, for depth of field: 0 where it is sharp, 1 where it is fully
// blurred, growing over the distance from the camera between _Focus.x and _Focus.y.
#pragma shader "Velmor/Focus Distance"

#include "engine/render/shaders/surface.glsl"

#pragma pass cull=off
#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
uniform vec2 _Focus;

void main() {
  float distance = dot(v_position - _CameraPosition.xyz, _CameraForward.xyz);
  o_color = vec4(clamp((distance - _Focus.x) / max(_Focus.y - _Focus.x, 1e-4), 0.0, 1.0));
}
#endif
