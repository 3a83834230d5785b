// An ImageView: a fitted texture in a rectangle with round corners.
#pragma shader "Custom/ImageHelper"
#pragma queue 3000
#pragma default _UVRect 0 0 1 1
#pragma default _WidthHeightRadius 1 1 0 0

#include "kit/shaders/fit.glsl"

#pragma pass cull=off blend=over depth=test
#ifdef FRAGMENT
uniform vec4 _UVRect;
uniform vec4 _WidthHeightRadius;
// Clockwise from the top left.
uniform vec4 _EachCornerRadius;

// How much of this pixel the corners leave. `point` is from the middle of the rectangle.
float Coverage(vec2 point, vec2 halfSize) {
  vec2 leftAndRight = point.y > 0.0 ? _EachCornerRadius.xy : _EachCornerRadius.wz;
  float radius = min(point.x < 0.0 ? leftAndRight.x : leftAndRight.y, min(halfSize.x, halfSize.y));
  vec2 fromCentre = abs(point) - halfSize + radius;
  float pixel = max(length(dFdx(point)), 1e-6);
  if (min(fromCentre.x, fromCentre.y) <= 0.0) return 1.0;
  return clamp((radius - length(fromCentre)) / pixel + 0.5, 0.0, 1.0);
}

void main() {
  vec2 size = _WidthHeightRadius.xy;
  vec2 point = ((v_uv - _UVRect.xy) / _UVRect.zw - 0.5) * size;
  o_color = SampleInside(Fitted(v_uv)) * v_color * Coverage(point, size * 0.5);
}
#endif
