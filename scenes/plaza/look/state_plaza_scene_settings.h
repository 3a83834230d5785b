// How the plaza looks at a time of day, as data: `StatePlazaSceneSettings` applies its assets to the scene when the
// day-phase driver hands it a time (0 to 1 over the day, the same look at 1 as at 0) and the sun, and holds the
// plaza's two post-processing volumes, the near one with the depth of field of a close-up.
// `StatePlazaShadowStrengthSettings` does the same for the sun's shadow. Neither keeps a time of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/newest.h"
#include "engine/render/curve.h"
#include "engine/render/post_volume.h"
#include "kit/time_of_day/material_params.h"
#include "kit/time_of_day/params_diver.h"
#include "kit/time_of_day/time_settings.h"

namespace Kivo {

/// The kit's time-of-day asset with the plaza's sky gradient and glowing signs.
class StatePlazaSceneParams final : public ObjectSettingMaterialByTime {
public:
  void SetMaterialProperty(float time, Ref<Light> light) override;

  /// The sky behind the plaza.
  std::shared_ptr<Material> gradientMaterial;
  std::vector<ColorProperty> backGroundColors;
  /// The ambient light.
  Gradient environmentColor;

  /// The signs and lamps that glow.
  std::shared_ptr<Material> ledMaterial;
  std::string ledPropertyName = "_EmissionColor";
  Gradient ledColor;
  Curve ledIntensity = Curve::EaseInOut(0, 1, 1, 1);
  std::string ledBaseColorName = "_BaseColor";
  Gradient ledBaseColor;
  std::string ledShadowSaturateName = "_ShadowSaturate";
  Curve ledShadowSaturate = Curve::EaseInOut(0, 1, 1, 1);

  bool setSunColor = false;
  Gradient sunColor = Gradient::Between(Color{1, 0.9568627f, 0.8392157f, 1}, Color{1, 0.9568627f, 0.8392157f, 1});
  /// Without keys the sun goes out.
  Curve directionalLightIntensity;
  /// With two keys or more, maps the time handed in onto the time of the gradients and curves.
  Curve timeCurve;
  /// The last time applied, after the mapping.
  float _time = 0;
};

class StatePlazaSceneSettings : public ParamsDiver {
public:
  static constexpr char TAG[] = "StatePlazaSceneSettings";

  /// The open plaza's.
  static Ref<StatePlazaSceneSettings> Instance() { return s_instance; }

  /// Each asset, in order.
  void SetSceneParamsByTime(float time, Ref<Light> mainLight);
  /// The near volume gets the weight, clamped to [0, 1], and the far one the rest. Needs both.
  void BlendPostProcessing(float weight);
  /// A shallower, finer blur at night.
  void SetDOFMode(bool isNightMode);

  std::vector<std::shared_ptr<ObjectSettingMaterialByTime>> settingsByTimes;
  Ref<PostVolume> volumeForCameraNear;
  Ref<PostVolume> volumeForCameraFar;

protected:
  void OnCreate() override;
  void OnDisable() override;

private:
  static inline Newest<StatePlazaSceneSettings> s_instance;
  /// The near volume, when it has depth of field.
  Ref<PostVolume> m_depthOfField;
};

class StatePlazaShadowStrengthSettings : public Component {
public:
  static Ref<StatePlazaShadowStrengthSettings> Instance() { return s_instance; }

  void SetSceneParamsByTime(float time, Ref<Light> mainLight);

  std::shared_ptr<ObjectSettingMaterialByTime> shadowStrengthSettingByTimes;

protected:
  void OnCreate() override { s_instance.Add(this); }

private:
  static inline Newest<StatePlazaShadowStrengthSettings> s_instance;
};

}  // namespace Kivo
