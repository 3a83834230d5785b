// Animates two avatars that stand side by side, in the chat window or in the room: the other user on the left, the
// user on the right. The scene tells it what each user is doing; it plays the action that pair_states.h picks, and
// says when one begins, so that the scene can place the avatar. The two start their first actions together, and every
// poke. Users go by GRole::uin. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatar/model/animation/aio_animation_model.h"
#include "avatar/model/animation/foreground_animator.h"
#include "avatar/model/animation/pair_states.h"
#include "avatar/model/grole.h"
#include "engine/core/ordered_map.h"

namespace Kivo {

class RoomSceneAnim : public Component {
public:
  using StatePriority = Kivo::StatePriority;
  using RolePosition = Kivo::RolePosition;
  using ActionPlayCallback = std::function<void(const std::string& uin, int actionId, bool isMotion)>;

  static constexpr char Tag[] = "RoomSceneAnim";

  /// The left user starts offline and the right one online. The last two may be empty.
  void Init(int sceneId, GRole& leftRole, GRole& rightRole, Ref<ForegroundAnimator> foregroundAnimator,
            ActionPlayCallback callback);

  /// Init, and each avatar is put in its place as its action begins, or at its motion spot `placeAnyway` seconds from
  /// now should none have begun by then.
  void InitPlacing(int sceneId, GRole& leftRole, GRole& rightRole, Ref<ForegroundAnimator> foregroundAnimator,
                   float placeAnyway);

  /// Takes effect in the next frame in which the user's avatar is ready. Only a motion has `extraInfo`.
  void SetStateType(const std::string& uin, RoomAnimStateType stateType, ExtraAnimationInfo extraInfo = {});
  /// Has both avatars play the poke, and calls back with `uin` at once.
  void PlayPoke(const std::string& uin, const std::function<void(const std::string&)>& callback);
  /// Answers once: true when the motion has played to its end, false when it is refused, replaced or cannot be had,
  /// or when the pair is destroyed under it.
  void PlayAnimationByAction(const AIOAnimationModel& animationModel, VelmorCallback<bool> callback);
  /// Only logged: a motion plays to its end.
  void StopAnimationByAction(const AIOAnimationModel& animationModel, RoomAnimStateType animStateType);
  /// Answers false for every motion that has not been answered, wherever it is on its way. The motions go on, and
  /// answer nothing more.
  void RefuseMotions();

  /// Puts the user's avatar where motions are played, or else where states are.
  void RefreshRolePos(const std::string& uin, bool isMotion);
  /// Those places allow for the height of the shoes. This has them worked out anew.
  void ResetRolePos(const std::string& uin);

  static void MoveOutOfScreen(GRole& role);
  static bool OnOutOfScreenPos(const GRole& role);

protected:
  void OnEnable() override;
  void OnFrame() override;

private:
  struct RoleState;
  struct Action;
  class OwedAnswer;

  struct Request {
    std::shared_ptr<RoleState> role;
    StateInfo state;
  };

  std::shared_ptr<RoleState> FindState(const std::string& uin) const;
  void SetStateTypeInner(const std::shared_ptr<RoleState>& role, const StateInfo& state);
  static bool RefreshTransientState(const RoleState& role, const StateInfo& state);
  void CheckAndPlayNextStateAnimation(const std::shared_ptr<RoleState>& role, const StateInfo& target);
  void PlayAnimation(const std::shared_ptr<Action>& action);
  Routine LoadAndPlay(std::shared_ptr<Action> action);
  Until Both(bool RoleState::* flag) const;
  void HandToPlayer(const std::shared_ptr<Action>& action);
  void OnActionComplete(const Action& action, bool finished);

  OrderedMap<std::string, std::shared_ptr<RoleState>> m_roleState;
  /// Waiting for their avatars, oldest first.
  std::vector<Request> m_requests;
  /// Each user's action that has yet to reach the avatar's player.
  std::map<std::string, std::shared_ptr<Action>> m_reqDic;
  /// The answers of the motions that are on their way.
  std::vector<std::weak_ptr<OwedAnswer>> m_owedAnswers;
  ActionPlayCallback m_actionPlayCallback;
  Ref<ForegroundAnimator> m_foregroundAnimator;
};

}  // namespace Kivo
