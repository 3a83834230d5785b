#pragma shader "Kivo/RadarWave"
#pragma queue 3000
#pragma default _Color 1 1 1 1
#pragma default _transparency 1

// A wave of the friend radar on the ground: a bright rim on a square's inscribed circle, with a glow that fades
// towards the middle. The vertex colour fades it over its life; "_transparency" suits it to the time of day.

#include "engine/render/shaders/surface.glsl"

#pragma pass cull=off depth=test blend=over
#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
uniform vec4 _Color;
uniform float _transparency;

void main() {
  float r = length(v_uv * 2.0 - 1.0);
  float rim = smoothstep(0.86, 0.95, r) * (1.0 - smoothstep(0.96, 1.0, r));
  float glow = 0.3 * smoothstep(0.3, 0.95, r) * (1.0 - smoothstep(0.95, 1.0, r));
  // Bright enough that a wave still shows at the night's transparency.
  float alpha = min(2.4 * (rim + glow), 1.0) * _Color.a * v_color.a * _transparency;
  Output(vec4(_Color.rgb * v_color.rgb, alpha));
}
#endif
