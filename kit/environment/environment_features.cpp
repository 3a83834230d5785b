/*
 * Writes the component's settings to the global shader values, which all instances share, so the
 * last writer wins. Enabling sends the whole set; after that a frame only advances the clock, and
 * a changed light or wind setting shows once SetFeatures() runs again.
 */
#include "kit/environment/environment_features.h"

#include "engine/core/time.h"
#include "engine/render/shader_values.h"

namespace VornaPellix::Rendering::GlobalFeatures {

void EnvironmentFeatures::SetFeatures() {
  SetLightDistAtten();
  SetWindAreaParam();
  SetCharacterLight();
  SwitchCustomTime();
}

void EnvironmentFeatures::SetLightDistAtten() const {
  GlobalShaderValues().SetVector("_LightDistAttenParams", {lightDistAttenFeature ? 1 : 0, startDist, minIntensity, 0});
}

void EnvironmentFeatures::SetWindAreaParam() const {
  ShaderValues& globals = GlobalShaderValues();
  globals.SetKeyword("_USE_WINDAREA", windAreaEnable);
  // With the wind off, zeroes and a black texture replace whatever was sent before.
  globals.SetVector("_WindParam",
                    windAreaEnable ? Vec4(windForce, windRollSpeed, windNoiseForce, windNoiseScale) : Vec4());
  globals.SetVector("_WindForceDir", windAreaEnable && windForceDirObj ? Vec4(windForceDirObj->Forward(), 0) : Vec4());
  globals.SetTexture("_WindNoiseTex", windAreaEnable ? windNoiseLayer : Texture::Black());
}

void EnvironmentFeatures::SetCharacterLight() {
  ShaderValues& globals = GlobalShaderValues();
  globals.SetKeyword("_CHARACTER_LIGHT", characterSpecialLightEnable);
  if (!characterSpecialLightEnable) return;
  m_characterSpecialLightDir = GetNode().Forward();
  globals.SetColor("_CharacterSpecialLightColor", characterSpecialLightColor);
  globals.SetVector("_CharacterSpecialLightDirAtten", {m_characterSpecialLightDir, 0});
}

void EnvironmentFeatures::SwitchCustomTime() const {
  // The total starts from the engine's clock, and OnFrame() adds to it from there.
  CustomTime.z = static_cast<float>(Time::Now());
  GlobalShaderValues().SetKeyword("_CUSTOM_TIME", customTimeScaleEnable);
}

void EnvironmentFeatures::OnFrame() {
  static const PropertyId customTime("_CustomTime");
  const float scale = customTimeScaleEnable ? timeScale : Time::Scale();
  // The unscaled delta makes the custom scale replace the engine's instead of multiplying it: at
  // 0.5, a frame of 0.02 seconds adds 0.01.
  CustomTime.x = scale * Time::UnscaledDelta();
  CustomTime.y = scale * Time::FIXED_STEP;
  CustomTime.z += CustomTime.x;
  GlobalShaderValues().SetVector(customTime, CustomTime);
}

void EnvironmentFeatures::OnDisable() {
  GlobalShaderValues().SetVector("_LightDistAttenParams", {0, 10, 0.15f, 0});
  GlobalShaderValues().SetKeyword("_CHARACTER_LIGHT", false);
}

}  // namespace VornaPellix::Rendering::GlobalFeatures
