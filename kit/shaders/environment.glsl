// What EnvironmentFeatures tells the shaders of a scene.
#pragma keywords _USE_WINDAREA _CHARACTER_LIGHT _CUSTOM_TIME
#pragma default _WindNoiseTex black

#include "engine/render/shaders/view.glsl"

#ifdef VERTEX
// z: seconds.
uniform vec4 _CustomTime;
// Force, speed of the gusts, their force, their scale.
uniform vec4 _WindParam;
uniform vec3 _WindForceDir;
uniform sampler2D _WindNoiseTex;

float SceneTime() {
#ifdef _CUSTOM_TIME
  return _CustomTime.z;
#else
  return _Time.x;
#endif
}

// How hard and which way the wind blows at a point of the world.
vec3 Wind(vec3 position) {
#ifdef _USE_WINDAREA
  vec2 uv = position.xz * _WindParam.w - _WindForceDir.xz * (_WindParam.y * SceneTime());
  return _WindForceDir * (_WindParam.x + _WindParam.z * textureLod(_WindNoiseTex, fract(uv), 0.0).r);
#else
  return vec3(0.0);
#endif
}
#else
// 1 when it is on, the distance at which it starts, the least that it leaves.
uniform vec3 _LightDistAttenParams;
uniform vec4 _CharacterSpecialLightColor;
uniform vec3 _CharacterSpecialLightDirAtten;

// The share of the light that is left at this distance from the camera.
float DistanceAttenuation(vec3 position) {
  float falloff = _LightDistAttenParams.y / max(distance(position, _CameraPosition.xyz), 1e-3);
  return mix(1.0, min(max(falloff, _LightDistAttenParams.z), 1.0), _LightDistAttenParams.x);
}

vec3 CharacterLight(vec3 normal) {
#ifdef _CHARACTER_LIGHT
  return _CharacterSpecialLightColor.rgb * max(-dot(normal, _CharacterSpecialLightDirAtten), 0.0);
#else
  return vec3(0.0);
#endif
}
#endif
