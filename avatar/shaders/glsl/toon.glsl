// The avatar's soft toon look. A surface is in the light or in the shade, with a gentle edge between them, and shade
// deepens its colour instead of greying it.
#pragma default _BaseColor 1 1 1 1
#pragma default _Tint_Color_01 1 1 1 1
#pragma default _Tint_Color_02 1 1 1 1
#pragma default _Tint_Color_03 1 1 1 1

#include "engine/render/shaders/surface.glsl"
#include "engine/render/shaders/light.glsl"

#ifdef FRAGMENT
uniform vec4 _BaseColor;
uniform vec4 _Tint_Color_01;
uniform vec4 _Tint_Color_02;
uniform vec4 _Tint_Color_03;
// 1 for skin.
uniform float _Warmth;

// The same colour, darker and richer.
vec3 Deepen(vec3 color, float amount) {
  vec3 hue = color / max(max(color.r, max(color.g, color.b)), 0.01);
  return color * pow(max(hue, 0.05), vec3(amount));
}

// 0 for none.
int ColorArea() { return int((1.0 - v_color.a) * 4.0 + 0.5); }

vec3 Albedo() {
  int area = ColorArea();
  vec4 tint = area == 0 ? vec4(1.0) : area == 1 ? _Tint_Color_01 : area == 2 ? _Tint_Color_02 : _Tint_Color_03;
  // Where the paint is dark the tint deepens, so that painted shadows do not look dirty.
  return v_color.rgb * _BaseColor.rgb * Deepen(tint.rgb, 2.0 * (1.0 - v_color.r));
}

// What the lit side gets. It stops at 1, so that the colour a user picks is the colour they see.
vec3 FullLight() {
  vec3 light = AddLight(Ambient(vec3(0.0, 1.0, 0.0)), _LightColor.rgb);
  return light / max(1.0, max(light.r, max(light.g, light.b)));
}

vec3 Shade(vec3 albedo) { return Deepen(albedo, 0.5) * vec3(0.89, 0.85, 0.9); }

vec3 Toon(vec3 albedo, vec3 normal) {
  // Light that has been under the skin comes back warm, which keeps deep skin tones from looking ashen.
  albedo *= 1.0 + _Warmth * (1.0 - albedo.r) * vec3(0.24, 0.08, -0.22);
  vec3 view = ViewDirection(v_position);
  float facing = dot(normal, _LightDirection.xyz);
  float lit = smoothstep(0.02, 0.5, facing) * mix(0.3, 1.0, Shadow(v_position, normal));
  // A little roundness within each side, and light that the floor throws back into the shade.
  vec3 color = mix(Shade(albedo) * (0.96 + 0.06 * dot(normal, view)), albedo * (0.95 + 0.06 * facing), lit);
  float rim = smoothstep(0.55, 0.95, 1.0 - dot(normal, view)) * smoothstep(-0.4, 0.6, normal.y);
  return (color + rim * 0.13 * mix(albedo, vec3(1.0), 0.5)) * FullLight();
}
#endif
