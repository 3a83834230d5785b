// The component of "AvatarShotScene", a scene that shows nothing: it holds the avatar that is being photographed, and
// keeps it for as long as the orders are for the same user.
//
// An order's routine is the bridge's and so outlives the scene. That is why the steps are static, and take the scene
// by a Ref: when it is closed or hidden, they clean up and leave the order unanswered.
#pragma once

#include "avatar/model/grole.h"
#include "engine/render/light.h"
#include "engine/render/post_volume.h"
#include "scenes/companion/snapshot/shot_order.h"

namespace Kivo {

class AvatarShotScene : public Component {
public:
  static constexpr char TAG[] = "AvatarShotScene";

  /// Off while the snapshot room lights the avatar. Either may be absent.
  Ref<Light> mainLight;
  Ref<PostVolume> volume;

  /// Answers the order if a picture comes of it. One at a time, and the order must outlast the routine.
  static Routine CarryOut(Ref<AvatarShotScene> scene, ShotOrder* order);

protected:
  void OnCreate() override;

private:
  Ref<GRole> ObtainRole(int64_t uid);
  void DropRole();
  void SetOwnLookEnabled(bool enabled);

  static Routine ShootInRoom(Ref<AvatarShotScene> scene, Ref<GRole> role, ShotOrder* order);
  static Routine LeaveRoom(Ref<AvatarShotScene> scene, Ref<Scene> room);

  /// Whose avatar m_shotRole is; 0 stands for the user.
  int64_t m_lastUid = 0;
  Ref<GRole> m_shotRole;
};

}  // namespace Kivo
