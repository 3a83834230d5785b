/*
 * Evaluates gradients and curves at a given time and writes the results into materials by property
 * name. TimeToColorParams writes its gradients itself, while TimeToValueParams hands each material
 * to its active entries, whose SetMaterial writes one value. Empty slots in the lists of materials
 * and entries are passed over.
 */
#include "kit/time_of_day/material_params.h"

namespace Kivo {

void TimeToColorParams::SetMaterialProperty(float time, Ref<Light> /*light*/) {
  for (const auto& material : materials) {
    if (!material) continue;
    for (const ColorProperty& property : gradientColors) {
      material->SetColor(property.propertyName, property.color.Evaluate(time));
    }
  }
}

void ColorMaterialProperty::SetMaterial(Material& material, float time) const {
  material.SetColor(propertyName, color.Evaluate(time));
}

void ColorWithIntensityMaterialProperty::SetMaterial(Material& material, float time) const {
  // Alpha is set after the multiplication, so neither the gradient's alpha nor the intensity can
  // make the result transparent.
  material.SetColor(propertyName, (color.Evaluate(time) * intensity.Evaluate(time)).WithAlpha(1));
}

void FloatMaterialProperty::SetMaterial(Material& material, float time) const {
  material.SetFloat(propertyName, value.Evaluate(time));
}

void HdrColorMaterialProperty::SetMaterial(Material& material, float time) const {
  material.SetColor(propertyName, hdrColor.Evaluate(time));
}

void VectorMaterialProperty::SetMaterial(Material& material, float time) const {
  material.SetVector(propertyName,
                     {vectorX.Evaluate(time), vectorY.Evaluate(time), vectorZ.Evaluate(time), vectorW.Evaluate(time)});
}

void TimeToValueParams::SetMaterialProperty(float time, Ref<Light> /*light*/) {
  for (const auto& material : materials) {
    if (!material) continue;
    for (const auto& property : valueProperties) {
      if (property && property->isActive) property->SetMaterial(*material, time);
    }
  }
}

}  // namespace Kivo
