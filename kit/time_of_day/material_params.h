// The time of day in the named values of chosen materials.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/curve.h"
#include "engine/render/renderer.h"
#include "kit/time_of_day/time_settings.h"

namespace Kivo {

// One gradient and the name of the material property that it drives.
struct ColorProperty {
  std::string propertyName;
  Gradient color;
};

// Every gradient goes into every material of the list. When two entries share a name, the later
// one's colour remains.
class TimeToColorParams final : public ObjectSettingMaterialByTime {
public:
  void SetMaterialProperty(float time, Ref<Light> light) override;

  MaterialList materials;
  std::vector<ColorProperty> gradientColors;
};

// An entry that writes one property. TimeToValueParams checks isActive before it calls
// SetMaterial, so implementations do not check it themselves.
class ValueProperty : public TimeSettingsComponent {
public:
  virtual void SetMaterial(Material& material, float time) const = 0;

  std::string propertyName;
};

class ColorMaterialProperty final : public ValueProperty {
public:
  std::string_view DisplayName() const override { return "Color_Property"; }
  void SetMaterial(Material& material, float time) const override;

  Gradient color;
};

/// The colour times the intensity, always opaque.
class ColorWithIntensityMaterialProperty final : public ValueProperty {
public:
  std::string_view DisplayName() const override { return "Color_Intensity_Property"; }
  void SetMaterial(Material& material, float time) const override;

  Gradient color;
  // Stays at 1 from time 0 to time 1 by default, which leaves the gradient's colour unscaled.
  Curve intensity = Curve::EaseInOut(0, 1, 1, 1);
};

class FloatMaterialProperty final : public ValueProperty {
public:
  std::string_view DisplayName() const override { return "Float_Property"; }
  void SetMaterial(Material& material, float time) const override;

  Curve value = Curve::EaseInOut(0, 1, 1, 1);
};

/// For a colour whose channels may exceed 1.
class HdrColorMaterialProperty final : public ValueProperty {
public:
  std::string_view DisplayName() const override { return "HDR_Color_Property"; }
  void SetMaterial(Material& material, float time) const override;

  // Its alpha is passed on as evaluated, unlike that of the entry with an intensity.
  Gradient hdrColor;
};

class VectorMaterialProperty final : public ValueProperty {
public:
  std::string_view DisplayName() const override { return "Vector_Property"; }
  void SetMaterial(Material& material, float time) const override;

  // Each component has its own curve, and all four are read at the same time. By default they stay
  // at 0, which gives (0, 0, 0, 0) all day.
  Curve vectorX = Curve::EaseInOut(0, 0, 1, 0);
  Curve vectorY = Curve::EaseInOut(0, 0, 1, 0);
  Curve vectorZ = Curve::EaseInOut(0, 0, 1, 0);
  Curve vectorW = Curve::EaseInOut(0, 0, 1, 0);
};

// Mixes entries of different kinds, which is why the list holds pointers to their base. They are
// applied in list order.
class TimeToValueParams final : public ObjectSettingMaterialByTime, public ICompentList<ValueProperty> {
public:
  void SetMaterialProperty(float time, Ref<Light> light) override;
  // Gives out the list itself, so a change made through it changes the asset.
  std::vector<std::shared_ptr<ValueProperty>>& ParamsList() override { return valueProperties; }

  MaterialList materials;
  std::vector<std::shared_ptr<ValueProperty>> valueProperties;
};

}  // namespace Kivo
