// Shows one character on the host's profile page: loads it, keeps it at the edge of the host's card, and moves it as
// the page is pulled and zoomed. The page's scene owns it, in the form of UserCenterManagerWithNpc.
//
// The host describes its page by a height ratio, the share of the screen above the card. Counted from the ratio at
// rest:
//
//   up to 0.001   the avatar leans on the card: three idles, then a casual motion
//   up to 0.1     the pull band: it stands up, or leans down again, as far as the page is pulled
//   up to 0.3     it stands free, and the camera closes in and brings it to the middle
//
// Every request for a character is answered once. The newest wins: one still open for another character gets false, as
// it does when its load fails or the page closes. Loads go on while the page is hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "avatar/model/grole.h"
#include "avatar/model/npc_role.h"
#include "avatar/records/identity_type.h"
#include "engine/render/camera.h"
#include "runtime/bridge/velmor_callback.h"
#include "scenes/companion/profile/profile_motions.h"

namespace naxel::kivo::useravatar {
class GetOtherAvatarRsp;
}

namespace Kivo {

class UserCenterManager : public Component {
public:
  static constexpr char Tag[] = "UserCenterManager";

  /// The parent of whichever character is shown.
  Ref<Node> avatarContainer;

  /// `uin` 0 is the user. This form shows avatars alone, and leaves the identity as it is.
  virtual void InternalInitAvatar(uint64_t uin, IdentityType identity, VelmorCallback<bool> callback);

  /// Sets the ratio at rest, and moves there. Until it is known a character stays out of sight.
  void SetInitAvatarHeight(float heightRatio);
  void SetAvatarHeight(float heightRatio);

  void InternalZoomAvatar(bool isZoomIn);
  /// The finger is moving the page again, so the height chooses the motion and a zoom's own has to give way.
  void InternalZoomAvatarStep() { m_isPlayZoomAvatarAnim = false; }
  void InternalResetAvatarRotate();

  /// The end of one of the mascot's clips.
  virtual void OnAnimationComplete(int /*seq*/) {}

protected:
  using Answer = GRoleAnimator::Answer;

  static constexpr int64_t NO_UID = -1;
  static constexpr float REST_TOLERANCE = 0.001f;
  static constexpr float PULL_BAND = 0.1f;
  static constexpr int IDLES_BEFORE_CASUAL = 3;

  // user_center_manager.cpp
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LeavePage();

  // user_center_manager_loading.cpp
  /// Ends the load under way, and makes this request the one that FinishRequest answers.
  void BeginRequest(uint64_t uin, IdentityType identity, VelmorCallback<bool> callback);
  void FinishRequest(bool success);
  void StartLoad(Routine load);
  /// Releases the characters unless they are the ones that are asked for again.
  void ReleaseUnlessShown(const char* tag);
  void MarkLoaded();
  /// Puts a character into the container, facing the camera, for the user to turn.
  void Adopt(Node& character);
  void RealseAvatarObject();
  virtual Routine InitAvatarCoroutine(uint64_t uin);
  virtual void ReInitAvatar(uint64_t uid);
  virtual void CreateAvatar(uint64_t uid);
  virtual void ReCreateAvatar(uint64_t uid);
  virtual void InitAvatar(uint64_t uid);

  // user_center_manager_motions.cpp. Without a loaded avatar a play is false, and its callbacks are not called.
  virtual bool PlayAvatarAnimation(ProfileMotion motion, int loopCount, Answer begin, Answer complete);
  /// Plays once and holds the last pose.
  virtual bool PlayAvatarFillAnimation(ProfileMotion motion, Answer begin, Answer complete);
  /// Holds the motion at `radio`, from 0 to 1.
  virtual bool PlayAvatarManualAnimation(ProfileMotion motion, float radio, Answer complete);
  virtual void StopAvatarAnimation();
  // For each frame in which an avatar is shown.
  void KeepIdling();
  void NoteGestureTimes();

  IdentityType m_identityType = IdentityType::NONE;
  Ref<Node> _npcObj;
  bool _isSceneActive = false;
  /// Motions are refused without it.
  bool _isLoaded = false;

  /// An idle or a casual motion is running.
  bool _isPlayingCasualAction = false;
  /// Cleared by a pull, until the avatar has come to rest again.
  bool m_isCanPlayCasual = true;
  /// Idles completed since the last casual motion.
  int _idleActionNum = 0;

private:
  // user_center_manager_loading.cpp
  template <class Callback>
  auto UnlessSuperseded(Callback callback);
  Routine CreateAvatarWithGender(uint64_t uid, Gender newGender, Gender currentGender);
  Routine AwaitAvatar();
  void OnExternalNpcDescribed(const naxel::kivo::useravatar::GetOtherAvatarRsp& reply);
  void OnExternalNpcAvatarSuc();
  void ReExternalNpc();
  void OnInitAvatarSuc();

  // user_center_manager_framing.cpp
  void InitViewLookSetting();
  void SetGRoleHeight(float heightRatio);
  float GetRoleHandHeightScale(float lerpRatio) const;
  float GetScale(float roleHeightScale) const;
  float GetShoeOffset() const { return _gRole ? _gRole->GetShoeOffset() : 0; }

  // user_center_manager_motions.cpp
  bool IsAtRest() const { return _heightRatio - m_initHeightRatio <= REST_TOLERANCE; }
  void PlayAvatarAnimByHeight(const Answer& beginAction);
  void ScrubPull(const Answer& beginAction);
  bool PlayZoomIn();
  bool PlayZoomOut();
  /// Counts an idle that has played to its end, and makes room for the next.
  void CountIdle(bool completed);
  bool CheckIsCanPlayAnim() const;
  /// None for an avatar without a gender.
  std::optional<int> AnimationIdFor(ProfileMotion motion) const;
  void SetPlayAnimationErrorCallback();

  static constexpr char RETRY_CALL[] = "ReExternalNpc";

  Ref<Camera> _mainCamera;
  Ref<GRole> _gRole;
  Ref<NPCRole> m_externalNpc;

  // The latest request
  int64_t m_curUid = NO_UID;
  std::vector<VelmorCallback<bool>> m_openCallbacks;
  RoutineHandle m_loadRoutine;
  /// Moves on with each request, which tells a late reply that it is no longer wanted.
  uint64_t m_requestSerial = 0;
  int64_t m_startChangeTime = 0;

  // Whom the characters were loaded for. NO_UID until their load has completed.
  int64_t _lastUid = NO_UID;
  IdentityType m_lastIdentityType = IdentityType::NONE;

  float m_initHeightRatio = 0;
  float _heightRatio = 0;
  float m_noZoomInView = 17.7f;
  float m_zooInView = 16.3f;
  /// Place the character again: in this frame, and in every frame.
  bool m_needRefreshHeight = false;
  bool m_needRefreshHeighting = false;

  bool _isZoomIn = false;
  /// A zoom is playing its transition, which the height must not interrupt.
  bool m_isPlayZoomAvatarAnim = false;
  /// When the page was last seen at rest, and last seen fully zoomed in.
  double m_countPushDownTime = 0;
  double m_countPushUpTime = 0;
};

}  // namespace Kivo
