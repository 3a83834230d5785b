/*
 * Applies the time of day to the sun, its shadows, the ambient light and the sky.
 * SetMaterialProperty passes time and light to the active entries, and Init gives the entries the
 * driver that the sky needs for its delayed refresh.
 */
#include "kit/time_of_day/rendering_params.h"

namespace Kivo {

void DirectionalLightParams::SetParams(float time, Ref<Light> light) {
  _time = time;
  if (!light) return;
  light->color = directionalLightColor.Evaluate(time);
  light->intensity = directionalLightIntensity.Evaluate(time);
}

void EnvironmentColorParams::SetParams(float time, Ref<Light> /*light*/) {
  Lighting::Active().ambientColor = environmentColor.Evaluate(time);
}

void ShadowStrengthParams::SetParams(float time, Ref<Light> light) {
  _time = time;
  if (light) light->shadowStrength = shadowStrength.Evaluate(time);
}

void SkyboxParams::SetParams(float time, Ref<Light> /*light*/) {
  if (!skybox) return;
  skybox->SetColor(propertyName, color.Evaluate(time));
  if (Diver) Diver->DelayUpdateEnvironment();
}

void TimeToRenderingParams::SetMaterialProperty(float time, Ref<Light> light) {
  for (const auto& params : renderingParams) {
    if (params && params->isActive) params->SetParams(time, light);
  }
}

void TimeToRenderingParams::Init(Ref<ParamsDiver> driver) {
  diver = driver;
  // Inactive entries get the driver too, so they have it when switched on later.
  for (const auto& params : renderingParams) {
    if (params) params->Diver = driver;
  }
}

}  // namespace Kivo
