// The jump-flood outline. The flood's pixels hold the place of the nearest covered pixel found so far.
#pragma shader "Hidden/Outline"

const vec2 NOWHERE = vec2(-1e6);

#pragma pass Mark cull=off depth=off stencil=mark
#include "engine/render/shaders/surface.glsl"
#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
void main() { o_color = vec4(0.0); }
#endif

#pragma pass Silhouette cull=off depth=off
#include "engine/render/shaders/surface.glsl"
#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
void main() { o_color = vec4(1.0); }
#endif

#pragma pass Seed depth=off
#include "engine/render/shaders/fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
  bool covered = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).a > 0.5;
  o_color = vec4(covered ? gl_FragCoord.xy : NOWHERE, 0.0, 1.0);
}
#endif

#pragma pass Flood depth=off
#include "engine/render/shaders/fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec2 _AxisWidth;

vec2 PointAt(ivec2 offset) {
  return texelFetch(_MainTex, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), ivec2(_TargetSize.xy) - 1), 0).xy;
}

vec2 Nearer(vec2 a, vec2 b) {
  vec2 toA = a - gl_FragCoord.xy;
  vec2 toB = b - gl_FragCoord.xy;
  return dot(toA, toA) <= dot(toB, toB) ? a : b;
}

void main() {
  ivec2 jump = ivec2(_AxisWidth);
  o_color = vec4(Nearer(PointAt(ivec2(0)), Nearer(PointAt(jump), PointAt(-jump))), 0.0, 1.0);
}
#endif

#pragma pass Paint blend=over depth=off stencil=unmarked
#include "engine/render/shaders/fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;

void main() {
  float gap = distance(texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).xy, gl_FragCoord.xy);
  // The gap is from centre to centre, so a pixel at the full width is still wholly inside.
  float alpha = _OutlineColor.a * clamp(_OutlineWidth * _TargetSize.z + 1.0 - gap, 0.0, 1.0);
  o_color = vec4(_OutlineColor.rgb * alpha, alpha);
}
#endif
