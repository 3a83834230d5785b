#include "engine/render/light.h"

#include <list>

#include "engine/render/gl/device.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/live.h"

namespace Velmor {
namespace {

/// A list, so that references stay good while other scenes come and go.
struct SceneLightings : std::list<std::pair<Ref<Scene>, Lighting>> {};

/// The light from the sky above (`height` 1) or below (-1), down to about 30 degrees from the horizon.
Color LightFromSky(const Material& sky, float height) {
  constexpr int SIDE = 8;
  constexpr float SPREAD = 2;
  const Gl::DeviceScope device;
  Gl::Framebuffer framebuffer({.width = SIDE, .height = SIDE, .depth = false});
  framebuffer.Bind();
  device->SetView(
      {.cameraForward = {0, height, 0, 0}, .cameraRight = {SPREAD, 0, 0, 0}, .cameraUp = {0, 0, SPREAD, 0}});
  device->Cover({sky, sky.GetShader()->passes[0]});

  const std::vector<uint8_t> pixels = framebuffer.Read().pixels;
  Vec3 sum;
  for (size_t i = 0; i < pixels.size(); i += 4) sum += Vec3(pixels[i], pixels[i + 1], pixels[i + 2]);
  const Vec3 average = sum / (255.f * SIDE * SIDE);
  // Light that has bounced is dimmer and greyer than the sky; taken as it is, it would turn every shadow deep blue.
  const Vec3 light = 0.8f * glm::mix(average, Vec3((average.r + average.g + average.b) / 3), 0.6f);
  return {light.r, light.g, light.b, 1};
}

}  // namespace

void Light::OnEnable() { Live<Light>().Add(this); }

void Light::OnDisable() { Live<Light>().Remove(this); }

Lighting& Lighting::Of(Ref<Scene> scene) {
  SceneLightings& lightings = World::Service<SceneLightings>();
  for (auto& [owner, lighting] : lightings) {
    if (owner == scene) return lighting;
  }
  return lightings.emplace_back(scene, Lighting()).second;
}

Lighting& Lighting::Active() { return Of(Scenes::Active()); }

void Lighting::DropThoseOfClosedScenes() {
  World::Service<SceneLightings>().remove_if([](const auto& entry) { return !entry.first; });
}

void Lighting::UpdateFromSky() {
  if (!sky || !sky->GetShader()) return;
  skyLight = LightFromSky(*sky, 1);
  groundLight = LightFromSky(*sky, -1);
}

}  // namespace Velmor
