// The time of day in the sun, its shadows, the ambient light and the sky.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/curve.h"
#include "kit/time_of_day/time_settings.h"

namespace Kivo {

class RenderingParams : public TimeSettingsComponent {
public:
  /// `light` may be empty.
  virtual void SetParams(float time, Ref<Light> light) = 0;

  Ref<ParamsDiver> Diver;
};

class DirectionalLightParams final : public RenderingParams {
public:
  std::string_view DisplayName() const override { return "Directional_Light_Params"; }
  void SetParams(float time, Ref<Light> light) override;

  Gradient directionalLightColor = Gradient::Between(Color::Hex(0xfff4d6), Color::Hex(0xfff4d6));
  Curve directionalLightIntensity = Curve::EaseInOut(0, 1, 1, 1);
  /// The last that was applied.
  float _time = 0;
};

class EnvironmentColorParams final : public RenderingParams {
public:
  std::string_view DisplayName() const override { return "Environment_Color_Params"; }
  void SetParams(float time, Ref<Light> light) override;

  Gradient environmentColor;
};

class ShadowStrengthParams final : public RenderingParams {
public:
  std::string_view DisplayName() const override { return "Shadow_Strength_Params"; }
  void SetParams(float time, Ref<Light> light) override;

  Curve shadowStrength = Curve::EaseInOut(0, 1, 1, 1);
  /// The last that was applied.
  float _time = 0;
};

/// Colours the sky, and has the driver let the ambient light follow a second later.
class SkyboxParams final : public RenderingParams {
public:
  std::string_view DisplayName() const override { return "Sky_Box_Params_Params"; }
  void SetParams(float time, Ref<Light> light) override;

  std::shared_ptr<Material> skybox;
  std::string propertyName = "_Tint";
  Gradient color;
};

class TimeToRenderingParams final : public ObjectSettingMaterialByTime, public ICompentList<RenderingParams> {
public:
  void SetMaterialProperty(float time, Ref<Light> light) override;
  /// Hands the driver on to every entry.
  void Init(Ref<ParamsDiver> driver) override;
  std::vector<std::shared_ptr<RenderingParams>>& ParamsList() override { return renderingParams; }

  std::vector<std::shared_ptr<RenderingParams>> renderingParams;
};

}  // namespace Kivo
