// Sets the scene-wide shader values that kit/shaders/environment.glsl reads: light that fades with distance, wind, an
// extra light for characters, and a clock of the scene's own. The values outlast the component, but for the fading
// and the extra light, which end when it is disabled.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace VornaPellix::Rendering::GlobalFeatures {

using namespace Velmor;

class EnvironmentFeatures : public Component {
public:
  /// Scaled seconds: x of this frame, y of a fixed step, z in all. Every enabled instance advances it.
  static inline Vec4 CustomTime{0};

  /// Sends the settings as they are now. Enabling the component does this.
  void SetFeatures();

  bool lightDistAttenFeature = false;
  float startDist = 0;
  float minIntensity = 0;

  bool windAreaEnable = false;
  std::shared_ptr<Texture> windNoiseLayer;
  /// The wind blows along its forward axis.
  Ref<Node> windForceDirObj;
  float windForce = 0;
  float windNoiseForce = 0;
  float windNoiseScale = 0;
  float windRollSpeed = 0;

  /// It shines along this component's forward axis.
  bool characterSpecialLightEnable = false;
  Color characterSpecialLightColor;

  bool customTimeScaleEnable = false;
  float timeScale = 1;

  VELMOR_FIELDS(lightDistAttenFeature, startDist, minIntensity, windAreaEnable, windNoiseLayer, windForceDirObj,
                windForce, windNoiseForce, windNoiseScale, windRollSpeed, characterSpecialLightEnable,
                characterSpecialLightColor, customTimeScaleEnable, timeScale)

protected:
  void OnEnable() override { SetFeatures(); }
  void OnFrame() override;
  void OnDisable() override;

private:
  void SetLightDistAtten() const;
  void SetWindAreaParam() const;
  void SetCharacterLight();
  void SwitchCustomTime() const;

  Vec3 m_characterSpecialLightDir;
};

}  // namespace VornaPellix::Rendering::GlobalFeatures
