// Reveals a picture of an avatar, from "_StartTime" on. A ring lights up on the floor and a hologram appears in it; a
// second ring then rises, and leaves the avatar in its own colours. Lengths are metres in the avatar's plane.
#pragma shader "Kivo/RobotReveal"
#pragma queue 3000
#pragma default _GlowColor 0.36 0.72 1 1

#include "engine/render/shaders/flat.glsl"

#pragma pass cull=off blend=over depth=off
#ifdef FRAGMENT
uniform float _StartTime;
// The heights that the picture's bottom and top edges show.
uniform vec2 _Framing;
uniform vec4 _GlowColor;

const float RING_RADIUS = 0.46;
// A level ring is seen as an ellipse this flat.
const float FLATNESS = 0.2;
const float SCAN_TOP = 1.55;

// From 0 to 1 between these seconds of the reveal.
float Progress(float from, float to) { return smoothstep(from, to, _Time.x - _StartTime); }

vec4 Over(vec4 front, vec4 back) { return front + back * (1.0 - front.a); }

vec4 Glow(float strength, float whiteness) { return vec4(mix(_GlowColor.rgb, vec3(1.0), whiteness), 1.0) * strength; }

// 1 on a level ring around the origin.
float RingDistance(vec2 point, float radius) { return length(point / vec2(radius, radius * FLATNESS)); }

vec4 Ring(vec2 point, float radius) {
  float away = RingDistance(point, radius);
  float pixels = abs(away - 1.0) / max(length(vec2(dFdx(away), dFdy(away))), 1e-6);
  return Over(Glow(1.0 - smoothstep(1.0, 2.5, pixels), 0.8), Glow(0.6 * exp(-pixels / 9.0), 0.0));
}

vec4 Platform(vec2 point) {
  float grown = Progress(0.0, 0.45);
  float radius = RING_RADIUS * max(grown, 0.01);
  float away = RingDistance(point, radius);
  vec4 disc = Glow(0.3 * (1.0 - smoothstep(0.98, 1.0, away)) * (0.4 + 0.6 * away), 0.2);
  return Over(Ring(point, radius), disc) * grown;
}

vec4 Hologram(vec4 picture, float height) {
  float brightness = dot(picture.rgb, vec3(0.3, 0.59, 0.11)) / max(picture.a, 0.001);
  float lines = 0.75 + 0.25 * sin(height * 420.0 - _Time.x * 8.0);
  return Glow(picture.a * lines * 0.6, 0.7 * brightness * brightness);
}

void main() {
  vec2 size = vec2(textureSize(_MainTex, 0));
  float span = _Framing.y - _Framing.x;
  vec2 point = vec2((v_uv.x - 0.5) * span * size.x / size.y, _Framing.x + v_uv.y * span);
  vec4 picture = texture(_MainTex, v_uv);

  float scan = Progress(0.4, 2.0);
  float line = mix(-0.1, SCAN_TOP, scan);
  float scanning = Progress(0.4, 0.7) * (1.0 - Progress(1.6, 2.0));
  // Whatever lies above the line's last height, such as a raised hand, turns solid as the line fades.
  float solid = max(1.0 - smoothstep(line - 0.01, line + 0.01, point.y), Progress(1.8, 2.0)) * step(0.001, scan);
  vec4 avatar = mix(Hologram(picture, point.y) * Progress(0.15, 0.6), picture, solid);
  avatar = Over(Glow(picture.a * scanning * exp(-abs(point.y - line) * 22.0), 0.75), avatar);

  // The far half of the rising ring passes behind the avatar.
  vec4 ring = Ring(point - vec2(0.0, line), RING_RADIUS) * scanning;
  vec4 color = point.y > line ? Over(avatar, ring) : Over(ring, avatar);
  o_color = Over(color, Platform(point)) * v_color;
}
#endif
