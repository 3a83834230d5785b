/*
 * In the Cameras phase a service moves and then turns the node of each enabled virtual camera, and
 * hands the last one walked to the directors. A director blends from the view it last showed to
 * the live one, and writes the result to its own node and Camera. Both kinds of component join and
 * leave the service's lists as they are enabled and disabled.
 */
#include "engine/motion/virtual_camera.h"

#include <cmath>

#include "engine/core/active_list.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace Velmor {

class VirtualCameraSystem {
public:
  VirtualCameraSystem() {
    World::On(Phase::Cameras).Add([this] { Direct(); });
  }

  ActiveList<VirtualCamera> cameras;
  ActiveList<CameraDirector> directors;

private:
  static void Aim(VirtualCamera& camera) {
    Node& node = camera.GetNode();
    const Vec3 toTarget = camera.aim->Position() - node.Position();
    if (glm::dot(toTarget, toTarget) < 1e-10f) return;
    // Above the middle, the view looks down from the target by the angle at which the target then shows.
    const float above = 1 - 2 * Clamp01(camera.aimScreenY);
    // Height in the picture grows with the tangent of the angle, not with the angle. With
    // aimScreenY 0.25 and a field of 40 degrees, `above` is 0.5 and the slant atan(0.5 * tan 20°),
    // about 10.3 degrees.
    const float slant = glm::degrees(std::atan(above * std::tan(glm::radians(camera.fieldOfView) / 2)));
    // The slant stands on the right so that it turns about the view's own x axis; on the left it
    // would turn about the world's.
    node.SetRotation(FacingRotation(toTarget, AXIS_Y) * AngleAxis(slant, AXIS_X));
  }

  void Direct() {
    VirtualCamera* live = nullptr;
    cameras.ForEach([&live](VirtualCamera& camera) {
      if (camera.follow) camera.GetNode().SetPosition(camera.follow->Position() + camera.followOffset);
      if (camera.aim) Aim(camera);
      live = &camera;
    });
    // With no virtual camera enabled the directors are not called, and their nodes stay where they
    // are.
    if (live) directors.ForEach([live](CameraDirector& director) { director.Follow(*live); });
  }
};

void VirtualCamera::OnEnable() { World::Service<VirtualCameraSystem>().cameras.Add(this); }
void VirtualCamera::OnDisable() { World::Service<VirtualCameraSystem>().cameras.Remove(this); }

void CameraDirector::OnEnable() { World::Service<VirtualCameraSystem>().directors.Add(this); }

void CameraDirector::OnDisable() {
  World::Service<VirtualCameraSystem>().directors.Remove(this);
  // Without a shown view, Follow has nothing to blend from, so a director that is enabled again
  // cuts.
  m_shown.reset();
  m_blendFrom.reset();
}

void CameraDirector::Follow(VirtualCamera& live) {
  if (m_target != Ref(live)) {
    m_target = live;
    m_blendFrom = m_shown;
    m_blendTime = 0;
  }
  m_blendTime += Time::Delta();
  // This also keeps a `blendSeconds` of 0 from reaching the division below.
  if (m_blendTime >= blendSeconds - 1e-5f) m_blendFrom.reset();

  // The live view is read anew each frame, so a blend ends on a moving camera without a jump.
  View view{live.GetNode().Position(), live.GetNode().Rotation(), live.fieldOfView};
  if (m_blendFrom) {
    const float t = Eased(blendEase, m_blendTime / blendSeconds);
    view = {LerpUnclamped(m_blendFrom->position, view.position, t), Slerp(m_blendFrom->rotation, view.rotation, t),
            LerpUnclamped(m_blendFrom->fieldOfView, view.fieldOfView, t)};
  }
  m_shown = view;
  GetNode().SetPosition(view.position);
  GetNode().SetRotation(view.rotation);
  if (const auto camera = GetNode().GetComponent<Camera>()) camera->fieldOfView = view.fieldOfView;
}

}  // namespace Velmor
