// The colour of a plain surface before light, as the lit and the unlit shader have it.
#pragma keywords _ALPHA_CLIP
#pragma default _BaseColor 1 1 1 1
#pragma default _Cutoff 0.5

#include "engine/render/shaders/surface.glsl"

#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
uniform float _Cutoff;

vec4 BaseColor() {
  vec4 color = texture(_BaseMap, v_uv) * _BaseColor * v_color;
#ifdef _ALPHA_CLIP
  if (color.a < _Cutoff) discard;
#endif
  return color;
}
#endif
