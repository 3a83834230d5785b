// What every character on the plaza has: its plaza record in two copies (the latest received, and the one shown),
// its slot, its own overlay canvas with a name label and a state bubble, its loading state, the events that the scene
// and the load queue listen to, and the box collider that taps hit. The kinds differ in the virtual operations.
//
// The scene makes a character from the template of its kind, calls InitPlayer and hands its record to the load
// queue, which calls UpdateState. Records are copied in, never shared. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "scenes/plaza/camera/focus_player.h"
#include "scenes/plaza/characters/plaza_types.h"
#include "scenes/plaza/characters/user_name.h"
#include "scenes/plaza/characters/user_state.h"
#include "scenes/plaza/net/state_plaza_records.h"
#include "scenes/plaza/scene/player_model.h"

namespace Velmor {
class BoxCollider;
}

namespace Kivo {

class BaseController : public Component, public IFocusPlayer {
public:
  static constexpr char TAG[] = "BaseController ";

  /// The character's own overlay canvas, on whose node the label and the bubble are made.
  Ref<CanvasGroup> canvasGroup;
  /// Templates, which may lie anywhere.
  Ref<UserName> prefabUserName;
  Ref<UserState> prefabUserState;

  bool isShow = true;
  bool isRadarScaleIn = false;
  /// The record as shown, and the latest received.
  std::shared_ptr<AvatarState> stateData;
  std::shared_ptr<AvatarState> serverStateData;
  /// The slot.
  Vec3 originalPosition{0};
  UserType userType = UserType::Player;
  int positionIndex = -1;
  bool isHide = false;
  bool isMySelf = false;
  bool isInView = false;
  bool isFirstState = false;
  bool isFocus = false;
  bool isHideInfo = false;
  bool isPlayRandomAnim = false;
  bool isPauseAnim = false;
  bool isDeferredRemove = false;
  FriendType friendType = FriendType::None;
  bool isLoadedAvatar = false;
  /// The state's pictures, as the host reads them, or none.
  std::optional<VelmorMediaModel> Media;

  Event<const AvatarState&> OnGRoleFinish;
  /// A load could not go on: it was put off, cut short, or had nothing to dress in. A record that comes while a load
  /// runs is kept for that load and raises nothing: the load's own end follows.
  Event<const AvatarState&> OnGRoleFinishBreak;
  Event<const AvatarState&> OnGRoleAvatarFinish;
  Event<bool> OnGRoleLoadingAnim;

  // Set-up and records

  virtual void InitPlayer(const AvatarState& state, UserType type);
  virtual void InitInfo();
  virtual void InitPrefab() {}
  /// Takes a copy of the record and builds the model for it. What the building throws is logged.
  void UpdateState(const AvatarState& state, bool isForce, bool isNeedRecreate);
  /// Shows this record without building anything, and hides the name.
  void SetState(const AvatarState& state);
  void SetPosition(const Vec3& position);
  void RefreshBoxCollider(int motionId);

  // What the kinds do

  virtual void UpdateAnim() {}
  virtual void CreateAvatar(const AvatarState& /*state*/, bool /*isNeedRecreate*/) {}
  virtual void SetCharacterUIHeight(float height);
  virtual void OnSetGRoleLoadingAnim(bool isLoading) { OnGRoleLoadingAnim(isLoading); }
  virtual void SetUserName(const std::string& name);
  virtual void SetUnreadState() {}
  virtual void DestroyRole() {}
  virtual void UpdateGuiPosition();
  virtual void OnClickBubble();
  /// The host reports a click on the focused character's bubble.
  virtual void OnNativeClickBubble();
  /// A close-up of this friend or of the user has begun, or ended.
  virtual void OnFocus(bool /*isFocus*/) {}
  virtual void ChangeAvatarSucceed();
  virtual void UpdateBubble();
  virtual void OnSetPlayAnimation() {}
  virtual void CheckIsPlayIdleMotionId() {}
  virtual void SetIdleMotionId() {}
  virtual void OnblurPlayer() {}
  virtual void PlayAnimation(int /*animationID*/, bool /*isForce*/) {}
  virtual void SetIsPauseAnim(bool pause) { isPauseAnim = pause; }

  // Labels

  void Show();
  void Hide(float time);
  void ActiveGui(bool active);
  void PlayFadeUserName(bool shown);
  void AnimateState(float target, float duration);
  void SetDarkMode(StatePlazaTimeType t);
  void SwitchBubble(float cameraY);
  void PlayBubbleAnim(bool shown);
  /// The radar's entrance and exit: the character grows out of the ground, or shrinks into it. A tween of the
  /// character's node, not an animator on the avatar's: the avatar looks for its body's animator from its own node
  /// down when it is first dressed, which may be after the entrance, and would take that one for it.
  virtual void ScaleIn();
  virtual void ScaleOut();

  // What the scene and the host read

  LoadType GetLoadType() const { return _loadType; }
  uint64_t GetUserId() const { return _playerID; }
  std::string GetStateId() const;
  int GetMotionId() const;
  std::string GetMotionName() const;
  int32_t GetCommentCount() const;
  int32_t GetLikeCount() const;
  virtual std::string GetStateText() const;
  std::string GetUserIcon() const;
  std::string GetUserName() const;
  UserType GetUserType() const;
  std::string GetPoiName() const;
  const std::string& GetOneCharacter() const { return _oneCharacter; }
  float GetAnimationHeight() const { return _animSize.y; }
  float GetAnimationLength() const { return _animSize.x; }
  float GetAnimationWidth() const { return _animSize.z; }
  void SetStateId(const std::string& stateId);
  void SetOnGRoleFinishBreak();
  /// Media read for the post that `post` (by default the server copy of the record) holds now: rebuilds keep it until
  /// that post changes.
  void SetCurrentMedia(std::optional<VelmorMediaModel> media, const AvatarState* post = nullptr);
  /// Whether the record's media are those that Media was read from.
  bool MediaIsCurrent() const;

  // The camera's view of it
  Vec3 FocusPosition() const override { return GetNode().Position(); }
  void OnFocusAnimEnd(bool isFocus) override;

  UserName& Label() const { return *_userName; }
  UserState& Bubble() const { return *_userState; }

protected:
  void OnFrame() override { UpdateAnim(); }
  void OnDestroy() override;

  /// Makes the labels and gives the bubble its look: a friend's small and white one, or the mascot's wide one with
  /// its marks.
  void InitStyledInfo(bool asMascot);

  /// Gives both records this idle motion (a record without a server copy, a state of its own); true when the shown
  /// record's motion changed or its state was made. For the characters that are not dressed.
  bool SetIdleMotion(uint32_t motion);

  /// Asks the scene to focus this character, as a tap on it does.
  void AskFocus();

  /// The main camera's screen point of a point above the character.
  std::optional<Vec3> ScreenPointAbove(const Vec3& offset) const;

  uint64_t _playerID = 0;
  bool _isForce = false;
  LoadType _loadType = LoadType::None;
  std::string _oneCharacter;
  Ref<UserName> _userName;
  Ref<UserState> _userState;
  PlayerAnimationSize _animSize{.animid = 0, .y = 1.26f, .x = 0.95f, .z = 0.55f};
  Ref<Velmor::BoxCollider> _boxCollider;
  /// The state id and media bytes that Media was read from.
  std::string m_mediaStateId;
  std::string m_mediaBytes;
  Tween m_groupFade;
  Tween m_scaleTween;
};

}  // namespace Kivo
