/*
 * Evaluates the day's gradients and curves at one time and writes the results to the sky and lamp
 * materials, the ambient light and the sun. StatePlazaSceneSettings passes the time on to its
 * assets, which hold the tables. The blend of the two volumes and the night focus are set by calls
 * of their own, apart from that time.
 */
#include "scenes/plaza/look/state_plaza_scene_settings.h"

#include "engine/core/math.h"
#include "runtime/log/log.h"

namespace Kivo {

void StatePlazaSceneParams::SetMaterialProperty(float time, Ref<Light> light) {
  // A single key would turn every time into the same one, so the curve counts only from two keys
  // on.
  if (timeCurve.keys.size() >= 2) time = timeCurve.Evaluate(time);
  _time = time;
  if (gradientMaterial) {
    for (const ColorProperty& property : backGroundColors) {
      gradientMaterial->SetColor(property.propertyName, property.color.Evaluate(time));
    }
  }
  if (ledMaterial) {
    const Color glow = ledColor.Evaluate(time);
    const float intensity = ledIntensity.Evaluate(time);
    // The intensity scales the colour channels only; alpha stays 1.
    ledMaterial->SetColor(ledPropertyName, {glow.r * intensity, glow.g * intensity, glow.b * intensity, 1});
    ledMaterial->SetColor(ledBaseColorName, ledBaseColor.Evaluate(time));
    ledMaterial->SetFloat(ledShadowSaturateName, ledShadowSaturate.Evaluate(time));
  }
  Lighting::Active().ambientColor = environmentColor.Evaluate(time);
  if (light) {
    if (setSunColor) light->color = sunColor.Evaluate(_time);
    light->intensity = directionalLightIntensity.Evaluate(_time);
  }
}

void StatePlazaSceneSettings::OnCreate() {
  s_instance.Add(this);
  // Switched on or not, the near volume's depth of field is there to be set for the night.
  if (volumeForCameraNear) m_depthOfField = volumeForCameraNear;
  // Starts with the far volume at full weight and the near one at 0.
  BlendPostProcessing(0);
  for (const auto& settings : settingsByTimes) {
    if (settings) settings->Init(this);
  }
}

void StatePlazaSceneSettings::OnDisable() { ClearUpdateEnvironment(); }

void StatePlazaSceneSettings::SetSceneParamsByTime(float time, Ref<Light> mainLight) {
  for (const auto& settings : settingsByTimes) {
    if (settings) settings->SetMaterialProperty(time, mainLight);
  }
}

void StatePlazaSceneSettings::BlendPostProcessing(float weight) {
  if (!volumeForCameraNear || !volumeForCameraFar) return;
  weight = Clamp01(weight);
  // The two weights add up to 1: 0.3 gives 0.3 and 0.7, and 1.4 is clamped to 1 and 0.
  volumeForCameraNear->weight = weight;
  volumeForCameraFar->weight = 1 - weight;
}

void StatePlazaSceneSettings::SetDOFMode(bool isNightMode) {
  if (!m_depthOfField) return;
  Log::i(TAG, "SetDOFMode() isNightMode = {0}", isNightMode);
  DepthOfField& focus = m_depthOfField->profile.depthOfField;
  // gaussianStart is left alone. With the layout's 8.5, the blur builds up over 10.5 units by day
  // and 0.5 at night, so the night end must stay beyond the start.
  focus.gaussianEnd = isNightMode ? 9 : 19;
  focus.highQualitySampling = isNightMode;
  focus.gaussianMaxRadius = isNightMode ? 0.7f : 1.5f;
}

void StatePlazaShadowStrengthSettings::SetSceneParamsByTime(float time, Ref<Light> mainLight) {
  if (shadowStrengthSettingByTimes) shadowStrengthSettingByTimes->SetMaterialProperty(time, mainLight);
}

}  // namespace Kivo
