#include "scenes/plaza/focus/plaza_focus_resources.h"

#include <cmath>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "scenes/plaza/focus/boarder_detect_shot_camera.h"

namespace Kivo {
namespace {

/// A long lens on the middle of a standing avatar, with room above the head for what a motion holds up.
constexpr float FIELD_OF_VIEW = 24;
constexpr float SIGHT_MIDDLE = 0.8f;
constexpr float SIGHT_HALF_HEIGHT = 1.0f;

void BuildShotStateCamera(Node& root) {
  const float distance = SIGHT_HALF_HEIGHT / std::tan(glm::radians(FIELD_OF_VIEW / 2));
  root.SetLocalPosition({0, SIGHT_MIDDLE, distance});
  root.SetLocalEuler({0, 180, 0});
  const Ref<Camera> camera = root.AddComponent<Camera>();
  camera->fieldOfView = FIELD_OF_VIEW;
  camera->nearClip = 0.5f;
  camera->farClip = 60;
  camera->clear = Camera::Clear::Color;
  camera->backgroundColor = {0, 0, 0, 0};
  root.AddComponent<BoarderDetectShotCamera>()->_Camera = camera;
}

}  // namespace

void RegisterPlazaFocusResources() { Resources::RegisterTemplate(SHOT_STATE_CAMERA, BuildShotStateCamera); }

}  // namespace Kivo
