// The host module "AvatarShotForAiRobot", a component of the page on which a robot is created. It has the user's avatar
// strike its entry pose, freezes it into a picture as large as the screen, and lets the picture's material reveal it.
// None of its methods answers.
#pragma once

#include "avatar/model/grole.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"
#include "runtime/bridge/velmor_bridge.h"

namespace Kivo {

inline constexpr char ROBOT_CAMERA[] = "Role/GRoleShotCameraForRobotCreate";

class AvatarShotForAiRobot : public Component {
public:
  static constexpr char Tag[] = "AvatarShotForAiRobot";

  /// Shows the picture. Its material's "_StartTime" says when the reveal began.
  Ref<TextureView> m_rawImage;

  static void Expose(HostMethods<AvatarShotForAiRobot>& methods);

  /// An avatar that already stands in the scene is revealed as it is. `animId` is only logged: the motion goes by
  /// gender.
  void StartEnter(int animId);
  void Register() { VelmorBridge::RegisterModule(Tag, this); }
  void Unregister() { VelmorBridge::UnregisterModule(Tag, this); }

protected:
  void OnCreate() override { Register(); }
  void OnDestroy() override { Unregister(); }

private:
  Routine CreateRole();
  void Reveal();
  void AddCamera();
  Routine ShowEnterAnim();

  Ref<GRole> m_shotRole;
  Ref<Camera> m_camera;
  /// From the avatar's creation until it holds its pose.
  RoutineHandle m_entry;
};

}  // namespace Kivo
