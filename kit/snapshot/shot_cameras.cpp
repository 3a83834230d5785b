#include "kit/snapshot/shot_cameras.h"

#include <algorithm>
#include <cmath>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Kivo {
namespace {

constexpr int ROLE_LAYER_INDEX = 8;
constexpr int ROLE_OUTLINE_LAYER_INDEX = 9;

/// A long lens, which keeps a large head and an outstretched hand in proportion.
constexpr float FIELD_OF_VIEW = 20;

/// Width over height of the narrowest picture that is taken, the outfit card's.
constexpr float NARROWEST = 280.0f / 510;
/// How much larger than a pose its picture is, at the least. The pose's box is generous already.
constexpr float ROOM = 1.08f;

/// What a camera sees: the middle of it in the avatar's space, and half its height there.
struct Sight {
  Vec3 center;
  float halfHeight;
};

/// In the avatar's own space.
Bounds BoundsOf(Node& avatar) {
  Bounds bounds;
  for (const Ref<Renderer>& renderer : avatar.FindComponents<Renderer>()) bounds.Include(renderer->WorldBounds());
  return bounds.IsEmpty() ? bounds : bounds.Transformed(glm::inverse(avatar.WorldMatrix()));
}

/// Standing poses leave the sight as it is, so that their pictures match. One that reaches out of it, as sitting to
/// one side or lying does, gets a sight that is centred on it and wide enough.
Sight Covering(const Sight& usual, const Bounds& pose) {
  const auto halfHeightFrom = [&pose](const Vec3& center) {
    const Vec3 reach = glm::max(pose.max - center, center - pose.min) * ROOM;
    return std::max(reach.y, reach.x / NARROWEST);
  };
  if (pose.IsEmpty() || halfHeightFrom(usual.center) <= usual.halfHeight) return usual;
  return {pose.Center(), std::max(usual.halfHeight, halfHeightFrom(pose.Center()))};
}

}  // namespace

void RegisterShotCamera(const std::string& name, Framing framing) {
  Resources::RegisterTemplate(name, [framing](Node& root) {
    Sight sight{AXIS_Y * (framing.top + framing.bottom) / 2.0f, (framing.top - framing.bottom) / 2};
    if (const Ref<Node> avatar = root.Parent()) sight = Covering(sight, BoundsOf(*avatar));
    root.SetLocalPosition(sight.center + AXIS_Z * sight.halfHeight / std::tan(glm::radians(FIELD_OF_VIEW / 2)));
    root.SetLocalEuler({0, 180, 0});

    const Ref<Camera> camera = root.AddComponent<Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->nearClip = 1;
    camera->farClip = 100;
    camera->clear = Camera::Clear::Color;
    camera->backgroundColor = {0, 0, 0, 0};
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
