/*
 * Keeps the enabled lights and the current mask in one shared service and copies them to the
 * global shader values. Lights send through Refresh when one is enabled or disabled, and each time
 * the entries are rebuilt from the list; a colour or direction changed in between waits for the
 * next such call. The mask sends its box and its mask texture when enabled, then its grass
 * strength every frame, and the box again once it has moved.
 */
#include "kit/environment/fake_light_v2.h"

#include <algorithm>

#include "avatar/assets/role_utils.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/shader_values.h"

namespace Kivo {
namespace {

const PropertyId USE_FAKE_LIGHT{"_UseFakeLight"};
const PropertyId FAKE_LIGHT_COUNT{"_FakeLightCount"};
const PropertyId FAKE_DIRECTIONAL_LIGHT{"_FakeDirectionalLight"};
const PropertyId WORLD_UV_AABB{"_World_UV_AABB"};
const PropertyId USE_FAKE_LIGHT_MASK{"_UseFakeLightMask"};
const PropertyId FAKE_LIGHT_MASK{"_FakeLightMask"};
const PropertyId GRASS_OVERLAY_TEX{"_GrassOverlayTex"};
const PropertyId GRASS_OVERLAY_COLOR_ENABLED{"_GrassOverlayColorEnabled"};
const PropertyId GRASS_OVERLAY_INTENSITY{"_GrassOverlayIntensity"};
const PropertyId GRASS_OVERLAY_BALANCE{"_GrassOverlayBalance"};

constexpr Vec4 UNUSED{1, 1, 1, 1};

/// What the lights and the mask share, for the world's lifetime.
struct FakeLighting {
  /// Enabled, in the order in which they were.
  std::vector<Ref<FakeDirectionalLightV2>> lights;
  std::array<Vec4, 2 * FakeDirectionalLightV2::MAX_LIGHTS> entries{};
  Ref<GlobalEnvMaskV2> mask;
};

FakeLighting& Shared() { return World::Service<FakeLighting>(); }

}  // namespace

Ref<GlobalEnvMaskV2> GlobalEnvMaskV2::Current() { return Shared().mask; }

const std::array<Vec4, 2 * FakeDirectionalLightV2::MAX_LIGHTS>& FakeDirectionalLightV2::Entries() {
  return Shared().entries;
}

// The mask

bool GlobalEnvMaskV2::IsFakeLightMaskDirty() {
  const Ref<GlobalEnvMaskV2>& mask = Shared().mask;
  // The cache is moved only by ClearFakeLightMaskDirty, so this stays true after a change of
  // texture until that is called.
  return mask && mask->fakeLightMaskTex != mask->m_fakeLightMaskTexCache;
}

bool GlobalEnvMaskV2::IsGrassOverlayColorTexDirty() {
  const Ref<GlobalEnvMaskV2>& mask = Shared().mask;
  // The flag is needed besides the comparison: the cache starts null, so a mask without a grass
  // texture would look unchanged, and the 0 that turns the tint off would not be sent.
  return !mask || !mask->m_grassSent || mask->grassOverlayColorTex != mask->m_grassOverlayColorTexCache;
}

void GlobalEnvMaskV2::SetFakeLightMaskTex() const {
  if (!fakeLightMaskTex) return;
  GlobalShaderValues().SetFloat(USE_FAKE_LIGHT_MASK, 1);
  GlobalShaderValues().SetTexture(FAKE_LIGHT_MASK, fakeLightMaskTex);
}

void GlobalEnvMaskV2::RefreshAABB() {
  const Vec3 position = GetNode().Position();
  const Vec3 scale = GetNode().LocalScale();
  // The scale counts as half the size: a node at x 10, z 4 with scales 3 and 2 gives (7, 2, 13,
  // 6), a box of 6 by 4.
  m_aabb = {position.x - scale.x, position.z - scale.z, position.x + scale.x, position.z + scale.z};
}

void GlobalEnvMaskV2::UpdateFeatures() {
  ShaderValues& globals = GlobalShaderValues();
  if (IsGrassOverlayColorTexDirty()) {
    m_grassOverlayColorTexCache = grassOverlayColorTex;
    m_grassSent = true;
    globals.SetTexture(GRASS_OVERLAY_TEX, grassOverlayColorTex);
    globals.SetFloat(GRASS_OVERLAY_COLOR_ENABLED, grassOverlayColorTex ? 1 : 0);
  }
  globals.SetFloat(GRASS_OVERLAY_INTENSITY, intensity);
  globals.SetFloat(GRASS_OVERLAY_BALANCE, balance);
}

void GlobalEnvMaskV2::ApplyFakeLightMask() {
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    for (const Ref<FakeDirectionalLightV2>& light : root->FindComponents<FakeDirectionalLightV2>(Inactive::Include)) {
      // Sets the reference alone; the shader values change at the next Refresh.
      light->mask = this;
    }
  }
}

void GlobalEnvMaskV2::OnCreate() { RoleUtils::Log(Tag, "GlobalEnvMaskV2 created on " + GetNode().Name()); }

void GlobalEnvMaskV2::OnEnable() {
  RoleUtils::Log(Tag, "GlobalEnvMaskV2 enabled on " + GetNode().Name());
  SetFakeLightMaskTex();
  RefreshAABB();
  m_aabbCache = m_aabb;
  GlobalShaderValues().SetVector(WORLD_UV_AABB, m_aabb);
  Shared().mask = this;
}

void GlobalEnvMaskV2::OnFrame() {
  UpdateFeatures();
  RefreshAABB();
  const Vec4 difference = m_aabb - m_aabbCache;
  // The limit is on the squared difference, so it stands for a shift of 0.00001. The cache holds
  // the box last sent, not last frame's, so slow drift adds up and is sent in the end.
  if (glm::dot(difference, difference) < 1e-10f) return;
  GlobalShaderValues().SetVector(WORLD_UV_AABB, m_aabb);
  m_aabbCache = m_aabb;
}

void GlobalEnvMaskV2::OnDisable() {
  ShaderValues& globals = GlobalShaderValues();
  globals.SetFloat(USE_FAKE_LIGHT_MASK, 0);
  // Forgets what was sent, since the grass values are overwritten below; once enabled again, the
  // mask sends even an unchanged texture anew.
  m_grassSent = false;
  m_grassOverlayColorTexCache = nullptr;
  globals.SetTexture(GRASS_OVERLAY_TEX, Texture::Black());
  globals.SetFloat(GRASS_OVERLAY_COLOR_ENABLED, 0);
  globals.SetFloat(GRASS_OVERLAY_INTENSITY, 1);
  globals.SetFloat(GRASS_OVERLAY_BALANCE, 0);
  // A mask enabled later may have taken the place, and must keep it.
  if (Shared().mask == this) Shared().mask = nullptr;
}

// The lights

void FakeDirectionalLightV2::Refresh(const FakeDirectionalLightV2& light) {
  FakeLighting& shared = Shared();
  const std::vector<Ref<FakeDirectionalLightV2>>& lights = shared.lights;
  std::array<Vec4, 2 * MAX_LIGHTS>& entries = shared.entries;
  // Lights move down a slot when an earlier one leaves, so the old entries are wiped first.
  entries.fill(UNUSED);
  const bool masked = light.mask && light.mask->IsFakeLightMaskTexValid();
  for (size_t i = 0; i < lights.size() && i < MAX_LIGHTS; ++i) {
    const Ref<FakeDirectionalLightV2>& each = lights[i];
    if (!each) continue;
    const Vec3 forward = each->GetNode().Forward();
    entries[i] = {-forward, 0};
    // Channels count from R as 0, so None is 4, the same number that stands here without a mask.
    const float channel = masked ? static_cast<float>(each->maskChannel) : 4;
    // The second light's colour lands in entry 4: (1, 0.5, 0) at intensity 2 with channel B gives
    // (2, 1, 0, 2).
    entries[i + MAX_LIGHTS] = {Vec3(each->color.r, each->color.g, each->color.b) * each->intensity, channel};
  }
  ShaderValues& globals = GlobalShaderValues();
  if (masked) {
    globals.SetFloat(USE_FAKE_LIGHT_MASK, 1);
    globals.SetTexture(FAKE_LIGHT_MASK, light.mask->fakeLightMaskTex);
  }
  globals.SetFloat(FAKE_LIGHT_COUNT, static_cast<float>(lights.size()));
  globals.SetFloats(FAKE_DIRECTIONAL_LIGHT, {&entries[0].x, entries.size() * 4});
}

void FakeDirectionalLightV2::OnEnable() {
  std::vector<Ref<FakeDirectionalLightV2>>& lights = Shared().lights;
  lights.emplace_back(this);
  if (lights.size() > MAX_LIGHTS) return;
  intensity = std::max(intensity, 0.0f);
  Refresh(*this);
  GlobalShaderValues().SetFloat(USE_FAKE_LIGHT, 1);
}

void FakeDirectionalLightV2::OnDisable() {
  std::vector<Ref<FakeDirectionalLightV2>>& lights = Shared().lights;
  std::erase(lights, Ref<FakeDirectionalLightV2>(this));
  if (lights.size() > 2) return;
  Refresh(*this);
  if (!lights.empty()) return;
  GlobalShaderValues().SetFloat(USE_FAKE_LIGHT, 0);
  lights.clear();
  lights.shrink_to_fit();
}

}  // namespace Kivo
