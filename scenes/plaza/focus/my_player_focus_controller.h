// The post page "MyPlayerFocus": the scene that the host's page for a new state shows above the plaza. It is the host
// module "StateSingleAvatarNativeBridge" while it exists. Once the host has named a user (-1 for the user) and a
// motion, it shows that avatar alone, playing the motion for ever with its one character on the motion's prop, its top
// at the height of the screen that the host keeps for it; the spinner covers it until the motion begins. Pictures and
// the new state go through the plaza's host module, and without a plaza they do nothing, or answer false.
//
// The controller sits on the scene's camera, which looks along -z from (0, 0, 10): the placement takes the view's
// height there from the camera's field of view. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "avatar/model/grole.h"
#include "engine/motion/tween.h"
#include "engine/render/post_volume.h"
#include "engine/ui/element.h"
#include "runtime/bridge/host_methods.h"
#include "runtime/bridge/velmor_callback.h"
#include "scenes/plaza/net/state_plaza_records.h"
#include "scenes/plaza/scene/player_model.h"

namespace Kivo {

class MyPlayerFocusController : public Component {
public:
  static constexpr char TAG[] = "MyPlayerFocusController";
  static constexpr char MODULE[] = "StateSingleAvatarNativeBridge";
  /// The camera stands this far from the avatar.
  static constexpr float VIEW_DISTANCE = 10;
  static constexpr float DEFAULT_TOP_RATIO = 0.4f;
  static constexpr float PLACE_SECONDS = 0.5f;
  /// One turn of the spinner.
  static constexpr float SPIN_SECONDS = 1;

  /// What the host's "getAvatarPosition" answers: where the avatar's box is in its container, in pixels.
  struct AvatarPosition {
    float screenPosYRatio = 0;
    float avatarHeight = 0;
    float containerHeight = 0;
    VELMOR_FIELDS(screenPosYRatio, avatarHeight, containerHeight)
  };

  Ref<Node> avatarContainer;
  Ref<Element> loadingUI;
  /// Its node holds the whole loading view.
  Ref<Element> loadingBg;
  Ref<PostVolume> volume;

  static void Expose(HostMethods<MyPlayerFocusController>& methods);

  // The host's calls
  void SetUid(int64_t uid);
  void SetMotionId(const std::string& motionId, std::string oneCharacter);
  void SetAvatarPos(float screenPosYRatio, float avatarHeight);
  void ShotCurrentRole(const std::string& savePath, int width, int height, VelmorCallback<bool> callback);
  void UpdateStateInfo(const StateUpdateParams& newParams);
  void SelfRoleIsLoadFinishedAnim(VelmorCallback<bool> callback);
  void SetSelfMotionId(int animID);

  Ref<GRole> Role() const { return _gRole; }
  float TopYRatio() const { return _topYRatio; }
  bool IsLoadingShown() const { return loadingBg && loadingBg->GetNode().IsSwitchedOn(); }
  /// The last motion's routine, which waits for the avatar on a runner that outlives the page.
  RoutineHandle MotionRoutine() const { return delayAnimation; }

protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

private:
  Routine WaitForAvatar();
  Routine CreateAvatar(int64_t uid);
  Routine StartMotion(int motionId, std::string oneCharacter);
  void PlaceAvatar(float topRatio, float height);
  void ShowLoading();
  void HideLoading();
  void AnimatorPropCallback(const Ref<Node>& prop, int animID);
  /// The avatar could not be had: the routines that wait for it end, and the spinner stays.
  void OnAvatarFailed();

  Ref<GRole> _gRole;
  float _topYRatio = DEFAULT_TOP_RATIO;
  float _containerHeight = 0;
  float _fieldHeight = 5;
  int64_t _uid = 0;
  int32_t _MotionId = -1;
  std::optional<PlayerAnimationSize> _AnimationSize;
  RoutineHandle delayAnimation;
  RoutineHandle m_waiting;
  Tween _gRoleMoveAnimation;
  std::string m_oneCharacter;
  bool m_avatarFailed = false;
};

}  // namespace Kivo
