// Fits a texture into a quad; see kit/images/fit.h.
#pragma default _FitParams 1 0 1 0

#include "engine/render/shaders/flat.glsl"

#ifdef FRAGMENT
uniform vec4 _FitParams;

vec2 Fitted(vec2 uv) { return uv * _FitParams.xz + _FitParams.yw; }

// Empty beyond the texture's edges.
vec4 SampleInside(vec2 uv) {
  vec2 inside = step(abs(uv - 0.5), vec2(0.5001));
  return texture(_MainTex, uv) * inside.x * inside.y;
}
#endif
