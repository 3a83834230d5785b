// The settings of lights that are painted rather than cast: a mask over the ground, and lights that each read one of
// its channels. Scenes carry them; they send nothing to the shaders themselves.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/texture.h"
#include "runtime/namespaces.h"

namespace Kivo {

class GlobalEnvMask : public Component {
public:
  enum class Channel { R, G, B, A, None };

  static constexpr std::string_view Tag = "GlobalEnvMask";

  bool IsFakeLightMaskTexValid() const { return fakeLightMaskTex != nullptr; }

  std::shared_ptr<Texture> fakeLightMaskTex;
  std::shared_ptr<Texture> grassOverlayColorTex;
  float intensity = 0;
  float balance = 0;
  VELMOR_FIELDS(fakeLightMaskTex, grassOverlayColorTex, intensity, balance)
};

class FakeDirectionalLight : public Component {
public:
  Color color = Color::White();
  float intensity = 1;
  Ref<GlobalEnvMask> mask;
  GlobalEnvMask::Channel maskChannel = GlobalEnvMask::Channel::None;
  VELMOR_FIELDS(color, intensity, mask, maskChannel)
};

}  // namespace Kivo
