/*
 * Checks how directional lights share one table of six entries, three directions followed by three
 * colours, and how the mask sends its box and its overlay to the global shader values. Places in
 * the table follow the order in which the lights were enabled. A light sends its fields when it is
 * switched on, so the tests change them while it is off.
 */
#include "kit/environment/fake_light_v2.h"

#include <gmock/gmock.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/shader_values.h"

namespace Kivo {
namespace {

// What the table holds at a place that no light fills.
constexpr Vec4 UNUSED{1, 1, 1, 1};

class FakeLightsV2 : public testing::Test {
protected:
  static Ref<FakeDirectionalLightV2> AddLight(const Vec3& euler = {0, 0, 0}) {
    const Ref<Node> node = Node::Create("Light");
    node->SetEuler(euler);
    return node->AddComponent<FakeDirectionalLightV2>();
  }

  static float Global(std::string_view name) { return GlobalShaderValues().GetFloat(PropertyId(name)); }
  static const std::array<Vec4, 6>& Entries() { return FakeDirectionalLightV2::Entries(); }

  World world;
};

TEST_F(FakeLightsV2, ALightSendsItsDirectionAndItsColourByItsIntensity) {
  const auto light = AddLight();
  EXPECT_EQ(Global("_UseFakeLight"), 1);
  light->SetEnabled(false);
  light->color = {1, 0.5f, 0, 1};
  light->intensity = 2;
  light->SetEnabled(true);
  // The entry points against the light's forward axis, which is positive z for an unturned node.
  EXPECT_EQ(Entries()[0], Vec4(0, 0, -1, 0));
  // Colour times intensity: 1, 0.5 and 0 become 2, 1 and 0. The fourth value tells the mask's
  // channel.
  EXPECT_EQ(Entries()[3], Vec4(2, 1, 0, 4)) << "no mask";
  for (const size_t unused : {1, 2, 4, 5}) EXPECT_EQ(Entries()[unused], UNUSED) << unused;
  EXPECT_EQ(Global("_FakeLightCount"), 1);
  // Six entries of four floats.
  EXPECT_EQ(GlobalShaderValues().GetFloats(PropertyId("_FakeDirectionalLight")).size(), 24u);
}

TEST_F(FakeLightsV2, AMaskWithATextureGivesTheChannel) {
  const auto mask = Node::Create("Mask")->AddComponent<GlobalEnvMaskV2>();
  mask->fakeLightMaskTex = std::make_shared<Texture>(2, 2);
  const auto light = AddLight();
  light->SetEnabled(false);
  light->mask = mask;
  light->maskChannel = GlobalEnvMaskV2::Channel::G;
  light->SetEnabled(true);
  EXPECT_EQ(Entries()[3].w, 1);
  EXPECT_EQ(Global("_UseFakeLightMask"), 1);
}

TEST_F(FakeLightsV2, AFourthIsCountedButHasNoEntryAndTheLastOneOffSwitchesThemOff) {
  std::vector<Ref<FakeDirectionalLightV2>> lights;
  // Turned by 0, 90, 180 and 270 degrees, so that a direction tells which light sent it.
  for (int i = 0; i < 4; ++i) lights.push_back(AddLight({0, 90.0f * i, 0}));
  lights[0]->SetEnabled(false);
  lights[0]->SetEnabled(true);  // Now fourth in order.
  EXPECT_EQ(Global("_FakeLightCount"), 3) << "a fourth enabled sends nothing";
  lights[1]->SetEnabled(false);
  EXPECT_EQ(Global("_FakeLightCount"), 3) << "three remain, so nothing is sent";
  lights[2]->SetEnabled(false);
  EXPECT_EQ(Global("_FakeLightCount"), 2);
  // The order is now lights[3], lights[0]. The latter is not turned, so its entry is 0, 0, -1,
  // while lights[3] would lie along x.
  EXPECT_NEAR(Entries()[1].x, 0, 1e-5) << "the one enabled last is second now";
  EXPECT_NEAR(Entries()[1].z, -1, 1e-5);
  lights[3]->SetEnabled(false);
  lights[0]->SetEnabled(false);
  EXPECT_EQ(Global("_UseFakeLight"), 0);
}

TEST_F(FakeLightsV2, TheMaskSendsItsBoxOnlyWhenItMovesEnough) {
  const auto mask = Node::Create("Mask")->AddComponent<GlobalEnvMaskV2>();
  mask->GetNode().SetPosition({1, 5, 2});
  mask->GetNode().SetLocalScale({3, 1, 4});
  world.Frame(0.1f);
  const PropertyId box("_World_UV_AABB");
  // The smallest x and z, then the largest: 1 - 3, 2 - 4, 1 + 3 and 2 + 4. The scale counts as
  // half the size, and the height plays no part.
  EXPECT_EQ(GlobalShaderValues().GetVector(box), Vec4(-2, -2, 4, 6));
  // A move of about three millionths is too small to send the box again.
  mask->GetNode().SetPosition({1 + 3e-6f, 5, 2});
  world.Frame(0.1f);
  EXPECT_EQ(GlobalShaderValues().GetVector(box), Vec4(-2, -2, 4, 6));
  mask->GetNode().SetPosition({2, 5, 2});
  world.Frame(0.1f);
  EXPECT_EQ(GlobalShaderValues().GetVector(box), Vec4(-1, -2, 5, 6));

  mask->grassOverlayColorTex = std::make_shared<Texture>(2, 2);
  world.Frame(0.1f);
  EXPECT_EQ(Global("_GrassOverlayColorEnabled"), 1);
  mask->SetEnabled(false);
  // Switching the mask off withdraws the overlay, sets its intensity to 1 and leaves no current
  // mask.
  EXPECT_EQ(Global("_GrassOverlayColorEnabled"), 0);
  EXPECT_EQ(Global("_GrassOverlayIntensity"), 1);
  EXPECT_FALSE(GlobalEnvMaskV2::Current());
}

}  // namespace
}  // namespace Kivo
