#pragma shader "Kivo/BaseLit Outline"
#pragma default _OutlineWidth 0.0034

#include "avatar/shaders/glsl/toon.glsl"

#pragma pass
#include "avatar/shaders/glsl/base_lit_pass.glsl"

// The back faces of a slightly larger copy, in a dark tone of the surface's own colour. v scales its width.
#pragma pass SRPDefaultUnlit cull=front
#ifdef VERTEX
uniform float _OutlineWidth;

void main() {
  Vertex vertex = WorldVertex();
  float distanceAhead = mix(1.0, dot(vertex.position - _CameraPosition.xyz, _CameraForward.xyz), _CameraPosition.w);
  float pictureHeight = 2.0 * length(_CameraUp.xyz) * distanceAhead;
  // The line grows with the avatar, but only so far: a close-up keeps it fine.
  float width = min(_OutlineWidth * length(MeshToWorld()[1]), 0.003 * pictureHeight);
  vertex.position += normalize(vertex.normal) * (width * a_uv.y);
  // From afar only the big shapes are outlined: the copy sinks behind straps and locks too thin to see.
  vertex.position -= ViewDirection(vertex.position) * (0.0012 * pictureHeight * min(pictureHeight, 5.0));
  EmitVertex(vertex);
}
#else
void main() { Output(vec4(Deepen(Albedo(), 1.2) * vec3(0.58, 0.5, 0.56) * FullLight(), 1.0)); }
#endif
