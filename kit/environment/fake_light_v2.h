// The room's painted lighting, which its shaders read as global values. FakeDirectionalLightV2: up to three lights,
// each a direction and a colour, in "_FakeDirectionalLight" (directions in entries 0 to 2, colours in 3 to 5, whose w
// names the mask channel that dims the light, 4 for none). GlobalEnvMaskV2: a box in the x-z plane, its position and
// half its local scale, that lays a mask texture and a grass tint over the floor. Lights count in the order in which
// they were enabled; a fourth is counted in "_FakeLightCount" but has no entry. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/texture.h"
#include "runtime/namespaces.h"

namespace Kivo {

class GlobalEnvMaskV2 : public Component {
public:
  enum class Channel { R, G, B, A, None };

  static constexpr char Tag[] = "GlobalEnvMask";

  bool IsFakeLightMaskTexValid() const { return fakeLightMaskTex != nullptr; }
  /// False without an enabled mask.
  static bool IsFakeLightMaskDirty();
  /// True without an enabled mask.
  static bool IsGrassOverlayColorTexDirty();
  /// The enabled mask, or none.
  static Ref<GlobalEnvMaskV2> Current();

  void SetFakeLightMaskTex() const;
  void RefreshAABB();
  void UpdateFeatures();
  /// Makes this the mask of every light in the open scenes.
  void ApplyFakeLightMask();
  void ClearFakeLightMaskDirty() { m_fakeLightMaskTexCache = fakeLightMaskTex; }

  /// Min x, min z, max x, max z.
  const Vec4& AABB() const { return m_aabb; }

  std::shared_ptr<Texture> fakeLightMaskTex;
  std::shared_ptr<Texture> grassOverlayColorTex;
  float intensity = 0;
  float balance = 0;
  VELMOR_FIELDS(fakeLightMaskTex, grassOverlayColorTex, intensity, balance)

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

private:
  Vec4 m_aabb{0};
  Vec4 m_aabbCache{0};
  std::shared_ptr<Texture> m_fakeLightMaskTexCache;
  std::shared_ptr<Texture> m_grassOverlayColorTexCache;
  bool m_grassSent = false;
};

class FakeDirectionalLightV2 : public Component {
public:
  static constexpr size_t MAX_LIGHTS = 3;

  /// What the shaders are given: three directions, then their three colours.
  static const std::array<Vec4, 2 * MAX_LIGHTS>& Entries();

  Color color = Color::White();
  float intensity = 1;
  Ref<GlobalEnvMaskV2> mask;
  GlobalEnvMaskV2::Channel maskChannel = GlobalEnvMaskV2::Channel::None;
  VELMOR_FIELDS(color, intensity, mask, maskChannel)

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  static void Refresh(const FakeDirectionalLightV2& light);
};

}  // namespace Kivo
