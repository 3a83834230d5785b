#include "kit/snapshot/shot_cameras.h"

#include <cmath>

#include "engine/core/resources.h"
#include "engine/render/camera.h"

namespace Kivo {
namespace {

constexpr int ROLE_LAYER_INDEX = 8;
constexpr int ROLE_OUTLINE_LAYER_INDEX = 9;

/// A long lens, which keeps a large head and an outstretched hand in proportion.
constexpr float FIELD_OF_VIEW = 20;

}  // namespace

void RegisterShotCamera(const std::string& name, Framing framing) {
  Resources::RegisterTemplate(name, [framing](Node& root) {
    const float halfHeight = (framing.top - framing.bottom) / 2;
    const float distance = halfHeight / std::tan(glm::radians(FIELD_OF_VIEW / 2));
    root.SetLocalPosition({0, framing.bottom + halfHeight, distance});
    root.SetLocalEuler({0, 180, 0});

    const Ref<Camera> camera = root.AddComponent<Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->nearClip = 1;
    camera->farClip = 100;
    camera->clear = Camera::Clear::Color;
    camera->backgroundColor = {0, 0, 0, 0};
    camera->postProcessing = false;
  });
}

void RegisterShotResources() {
  Layers::Define(ROLE_LAYER_INDEX, ROLE_LAYER);
  Layers::Define(ROLE_OUTLINE_LAYER_INDEX, ROLE_OUTLINE_LAYER);

  RegisterShotCamera(ShotCameras::DEFAULT, {.bottom = -0.2f, .top = 1.75f});
  RegisterShotCamera(ShotCameras::AVATAR, {.bottom = -0.15f, .top = 1.65f});
  RegisterShotCamera(ShotCameras::OOTD, {.bottom = -0.15f, .top = 1.7f});
}

}  // namespace Kivo
