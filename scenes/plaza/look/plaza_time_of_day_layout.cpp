/*
 * Builds the plaza's day as data: tables of colours and values over time, two post-processing
 * volumes, and the components that hold them. BuildPlazaTimeOfDay makes one sky material and gives
 * it both to the scene's lighting and to the look, so colours set through the look appear in the
 * sky. The look and the shadow run on different time scales, which is why they sit in separate
 * components. Nothing is evaluated here; the tables are read when the settings are handed a time.
 */
#include "scenes/plaza/look/plaza_time_of_day_layout.h"

#include <initializer_list>
#include <utility>

#include "engine/core/scene.h"
#include "engine/render/post_volume.h"
#include "engine/render/shader.h"
#include "kit/time_of_day/rendering_params.h"
#include "scenes/plaza/look/gradient_backgournd_persp.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"

namespace Kivo {
namespace {

// The scene's time: morning at 0, sunset at 0.25, night at 0.5, and night turns back into morning by 1, which looks
// as 0 does. Dawn, at 0.75, is only passed through.
using Stops = std::initializer_list<std::pair<float, uint32_t>>;

Gradient Colours(Stops stops) {
  Gradient gradient;
  for (const auto& [time, hex] : stops) gradient.colorKeys.push_back({time, Color::Hex(hex)});
  // Two keys of 1 keep the alpha full at every time.
  gradient.alphaKeys = {{0, 1}, {1, 1}};
  return gradient;
}

/// Flat at every key, so each change eases in and out.
Curve Values(std::initializer_list<std::pair<float, float>> stops) {
  Curve curve;
  for (const auto& [time, value] : stops) curve.keys.push_back({time, value});
  return curve;
}

std::shared_ptr<StatePlazaSceneParams> Look(const std::shared_ptr<Material>& sky, std::shared_ptr<Material> lamps) {
  auto look = std::make_shared<StatePlazaSceneParams>();
  look->name = "StatePlazaSceneParams";
  look->gradientMaterial = sky;
  look->backGroundColors = {
      {"_SkyColor", Colours({{0, 0x86c8ff}, {0.25f, 0xf3a07e}, {0.5f, 0x17204a}, {0.75f, 0xb8a6d8}, {1, 0x86c8ff}})},
      {"_HorizonColor",
       Colours({{0, 0xdaf1ff}, {0.25f, 0xffd3a2}, {0.5f, 0x34407a}, {0.75f, 0xffd7c4}, {1, 0xdaf1ff}})},
      {"_GroundColor", Colours({{0, 0x98cf86}, {0.25f, 0xb59a78}, {0.5f, 0x243246}, {0.75f, 0x8e9a8a}, {1, 0x98cf86}})},
  };
  look->environmentColor =
      Colours({{0, 0xb2b8ca}, {0.25f, 0xb8a4a8}, {0.5f, 0x3e4b82}, {0.75f, 0xa89cb4}, {1, 0xb2b8ca}});
  look->ledMaterial = std::move(lamps);
  look->ledBaseColor = Colours({{0, 0xf4ead0}, {0.25f, 0xffe3a6}, {0.5f, 0xfff4c4}, {0.75f, 0xffe9bc}, {1, 0xf4ead0}});
  // The colour is constant, so ledIntensity alone lights the lamps: nothing in the morning, and
  // 1.2 at night, which lifts a full red channel above 1.
  look->ledColor = Colours({{0, 0xffe6a8}, {1, 0xffe6a8}});
  look->ledIntensity = Values({{0, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.2f}, {0.75f, 0.4f}, {1, 0.0f}});
  look->setSunColor = true;
  look->sunColor = Colours({{0, 0xfff4e2}, {0.25f, 0xffc99c}, {0.5f, 0x9cb2ff}, {0.75f, 0xffd6b4}, {1, 0xfff4e2}});
  look->directionalLightIntensity = Values({{0, 0.78f}, {0.25f, 0.7f}, {0.5f, 0.4f}, {0.75f, 0.55f}, {1, 0.78f}});
  return look;
}

/// The shadow's own cycle: 0 at 8 o'clock, 0.2 at 20, 0.4 at 23, 0.6 at 2, 0.8 at 5, and 1 at 8 again.
std::shared_ptr<TimeToRenderingParams> Shadow() {
  auto strength = std::make_shared<ShadowStrengthParams>();
  // The first fifth covers twelve hours and the others three each, so times can't be carried over
  // from Look: 0.25 is sunset there, but lies between 20 and 23 o'clock here.
  strength->shadowStrength =
      Values({{0, 0.55f}, {0.2f, 0.32f}, {0.4f, 0.26f}, {0.6f, 0.26f}, {0.8f, 0.4f}, {1, 0.55f}});
  auto shadow = std::make_shared<TimeToRenderingParams>();
  shadow->name = "StatePlazaShadowStrength";
  shadow->renderingParams = {strength};
  return shadow;
}

}  // namespace

void BuildPlazaTimeOfDay(Scene& scene, Node& root, const Ref<Light>& sun, Camera& camera,
                         std::shared_ptr<Material> lamps) {
  auto sky = std::make_shared<Material>(SKY_SHADER);
  sky->name = "StatePlazaSky";
  Lighting::Of(scene).sky = sky;
  camera.clear = Camera::Clear::Sky;

  // Far, the whole plaza, a little framed; near, a close-up that blurs what lies behind its friend.
  const auto far = root.AddChild("VolumeFar")->AddComponent<PostVolume>();
  far->profile.vignette.intensity = 0.14f;
  const auto near = root.AddChild("VolumeNear")->AddComponent<PostVolume>();
  near->profile.vignette.intensity = 0.22f;
  // The end and the radius are also the day values that SetDOFMode writes back, so a change here
  // has to be made there too.
  near->profile.depthOfField = {.gaussianStart = 8.5f, .gaussianEnd = 19, .gaussianMaxRadius = 1.5f};

  Node& day = *root.AddChild("TimeOfDay");
  const auto settings = day.AddComponent<StatePlazaSceneSettings>();
  settings->settingsByTimes = {Look(sky, std::move(lamps))};
  settings->volumeForCameraNear = near;
  settings->volumeForCameraFar = far;
  day.AddComponent<StatePlazaShadowStrengthSettings>()->shadowStrengthSettingByTimes = Shadow();
  const auto phases = day.AddComponent<GradientBackgourndPersp>();
  // The sun is dereferenced, so it must not be null.
  phases->directionalLight = sun->GetNode();
  phases->mainLight = sun;
}

}  // namespace Kivo
