// The directional light, its shadow, and the ambient light.
#include "engine/render/shaders/view.glsl"

#ifdef FRAGMENT
vec3 Ambient(vec3 normal) { return mix(_GroundLight.rgb, _SkyLight.rgb, normal.y * 0.5 + 0.5); }

#ifdef SHADOWS
uniform highp sampler2DShadow _ShadowMap;

// 1 where the light arrives, down to 1 - strength where it does not.
float Shadow(vec3 position, vec3 normal) {
  // Looking the shadow up a little above the surface keeps the surface from shadowing itself.
  vec3 at = (_WorldToShadow * vec4(position + normal * (2.0 * _ShadowParams.z), 1.0)).xyz;
  vec3 across = vec3(0.9, 0.4, 0.0) * _ShadowParams.y;
  vec3 along = vec3(-across.y, across.x, 0.0);
  float lit = 0.25 * (texture(_ShadowMap, at + across) + texture(_ShadowMap, at - across) +
                      texture(_ShadowMap, at + along) + texture(_ShadowMap, at - along));
  float fade = clamp(10.0 - 10.0 * distance(position, _CameraPosition.xyz) / _ShadowParams.w, 0.0, 1.0);
  return mix(1.0, lit, _ShadowParams.x * fade);
}
#else
float Shadow(vec3 position, vec3 normal) { return 1.0; }
#endif

// The directional light that falls on a surface.
vec3 Direct(vec3 position, vec3 normal) {
  return _LightColor.rgb * (max(dot(normal, _LightDirection.xyz), 0.0) * Shadow(position, normal));
}

// Two lights together. They add up as energy does, which the squares of sRGB values are close to.
vec3 AddLight(vec3 a, vec3 b) { return sqrt(a * a + b * b); }

// All the light that falls on a matt surface.
vec3 Diffuse(vec3 position, vec3 normal) { return AddLight(Ambient(normal), Direct(position, normal)); }
#endif
