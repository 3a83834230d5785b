// Lenses: nearly clear, and milkier the more they are seen from the side. u is how opaque they are from the front.
#pragma shader "Kivo/Glass"
#pragma queue 3000

#include "avatar/shaders/glsl/toon.glsl"

#pragma pass cull=off depth=test blend=over
#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
void main() {
  float glancing = 1.0 - abs(dot(normalize(v_normal), ViewDirection(v_position)));
  Output(vec4(Albedo() * FullLight(), mix(v_uv.x, 0.6, glancing * glancing)));
}
#endif
