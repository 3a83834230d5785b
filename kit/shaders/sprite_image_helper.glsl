// A sprite whose texture is fitted, and then turned about its middle by the rows of _Matrix.
#pragma shader "Custom/SpriteImageHelper"
#pragma queue 3000
#pragma default _Matrix 1 0 0 1

#include "kit/shaders/fit.glsl"

#pragma pass cull=off blend=over depth=test
#ifdef FRAGMENT
uniform vec4 _Matrix;

void main() {
  vec2 shown = Fitted(v_uv) - 0.5;
  o_color = SampleInside(vec2(dot(_Matrix.xy, shown), dot(_Matrix.zw, shown)) + 0.5) * v_color;
}
#endif
