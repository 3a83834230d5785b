/*
 * Turns the scene's requests into actions, with one current action for each avatar. Requests wait
 * in `m_requests` until OnFrame finds their avatar ready; the next action is then judged against
 * `CurAction`, and PlayAnimation starts a routine that loads it. Where both avatars must start
 * together, the routine waits for the other one, then hands the action to the avatar's player,
 * whose completion leads back to the lasting state. `m_reqDic` holds an action only until that
 * hand-over, and `token` tells a late completion from a current one.
 */
#include "avatar/model/animation/room_scene_anim.h"

#include <algorithm>

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/assets/role_utils.h"

namespace Kivo {

using enum RoomAnimStateType;

namespace {

constexpr Vec3 OutOfScreenPos{0, -20, 0};
constexpr Vec3 BaseMotionLeftPos{0.44f, 0, 0};
constexpr Vec3 BaseMotionRightPos{-0.44f, 0, 0};
constexpr Vec3 BaseStateActionPos{0, 0, 0};

void Note(std::string_view format, const auto&... args) { RoleUtils::Log(RoomSceneAnim::Tag, Format(format, args...)); }

std::string MotionText(const StateInfo& state) {
  const int id = state.ExtraActionInfo.ActionId;
  return id == 0 ? "" : std::to_string(id);
}

void Answer(const StateInfo& state, bool finished) { CallIfSet(state.ExtraActionInfo.BizCallback, finished); }

/// Null for an id without a bundle: the player refuses that at once, where a download would be retried for a minute.
ResourceRequestPtr<AnimationClip> Preload(int animationId) {
  if (GConfigManager::Instance().GetAnimationUrl(std::to_string(animationId)).empty()) return nullptr;
  return ResManager::Instance().LoadAnimationAsync(animationId);
}

// A destroyed avatar also ends the wait, so that the routine goes on to HandToPlayer, which
// answers false. Waiting for readiness alone would never end.
Until ReadyOrGone(Ref<GRole> role) {
  return {[role] { return !role || role->isReady(); }};
}

}  // namespace

/// Answers once, and false when it is dropped unused. A motion's answer is passed from queue to routine to player, and
/// each of those can be destroyed with the scene or the avatar.
class RoomSceneAnim::OwedAnswer {
public:
  explicit OwedAnswer(VelmorCallback<bool> callback) : m_callback(std::move(callback)) {}
  OwedAnswer(const OwedAnswer&) = delete;
  ~OwedAnswer() { Give(false); }

  // The callback is taken out before it is called, so a second Give, the destructor or a call from
  // within the callback finds nothing left to answer.
  void Give(bool finished) { CallIfSet(std::exchange(m_callback, nullptr), finished); }

private:
  VelmorCallback<bool> m_callback;
};

struct RoomSceneAnim::RoleState {
  std::string uin;
  Ref<GRole> Role;
  RolePosition Position;
  ContinuousStateRecord StateValueRecord;
  CurActionRecord CurAction;
  /// Counts its actions. Ids cannot tell them apart: one may come round again before its last play has ended.
  uint64_t token = 0;
  /// Its first action has loaded.
  bool FirstActionReady = false;
  /// Its poke has loaded.
  bool DoubleActionReady = false;
  std::optional<Vec3> m_motionPos;
  std::optional<Vec3> m_stateActionPos;

  bool IsLeftPos() const { return Position == RolePosition::Left; }
  StateInfo LastingState() const { return {StateValueRecord.Foremost()}; }
};

/// One play of one animation.
struct RoomSceneAnim::Action {
  std::shared_ptr<RoleState> role;
  StateInfo state;
  int id;
  uint64_t token;
  RoutineHandle routine;

  int LoopCount() const { return state.Priority() == StatePriority::Transient ? 1 : LOOP_FOREVER; }
  std::string ToString() const { return Format("{0}, {1}, {2}, {3}", role->uin, state.Type, id, LoopCount()); }
};

void RoomSceneAnim::Init(int sceneId, GRole& leftRole, GRole& rightRole, Ref<ForegroundAnimator> foregroundAnimator,
                         ActionPlayCallback callback) {
  Note("Init, {0}", sceneId);
  m_actionPlayCallback = std::move(callback);
  m_foregroundAnimator = foregroundAnimator;
  m_roleState.clear();
  m_roleState[leftRole.uin] = std::make_shared<RoleState>(leftRole.uin, leftRole, RolePosition::Left);
  m_roleState[rightRole.uin] = std::make_shared<RoleState>(rightRole.uin, rightRole, RolePosition::Right);
  SetStateType(leftRole.uin, OffLine);
  SetStateType(rightRole.uin, OnLine);
}

void RoomSceneAnim::InitPlacing(int sceneId, GRole& leftRole, GRole& rightRole,
                                Ref<ForegroundAnimator> foregroundAnimator, float placeAnyway) {
  for (const GRole* role : {&leftRole, &rightRole}) {
    // Its position cannot tell whether it has been placed: a change of size moves that too.
    CancelCalls(role->uin);
    // `uin` is copied because the avatar may be gone when the call is due. The call is filed under
    // it as well, so that `place` can cancel one user's without the other's.
    CallAfter(placeAnyway, [this, uin = role->uin] { RefreshRolePos(uin, true); }, role->uin);
  }
  const auto place = [this](const std::string& uin, int /*actionId*/, bool isMotion) {
    CancelCalls(uin);
    RefreshRolePos(uin, isMotion);
  };
  Init(sceneId, leftRole, rightRole, std::move(foregroundAnimator), place);
}

std::shared_ptr<RoomSceneAnim::RoleState> RoomSceneAnim::FindState(const std::string& uin) const {
  const auto found = m_roleState.find(uin);
  return found == m_roleState.end() ? nullptr : found->second;
}

// Requests

void RoomSceneAnim::SetStateType(const std::string& uin, RoomAnimStateType stateType, ExtraAnimationInfo extraInfo) {
  const StateInfo state{stateType, std::move(extraInfo)};
  Note("SetStateType: {0}, {1}, {2}", uin, stateType, MotionText(state));
  const auto role = FindState(uin);
  // A user who is not in this pair, or a type without a priority, is answered at once and never
  // queued.
  if (!role || !PriorityOf(stateType)) {
    Note(role ? "SetStateType: stateInfo is null" : "SetStateType: roleState is null");
    return Answer(state, false);
  }
  m_requests.push_back({role, state});
}

void RoomSceneAnim::PlayPoke(const std::string& uin, const std::function<void(const std::string&)>& callback) {
  // Both must be asked, since a poke's routine waits until every avatar in the map has its poke
  // loaded or has none to play.
  for (const auto& [user, role] : m_roleState) SetStateType(user, Poke);
  callback(uin);
}

void RoomSceneAnim::PlayAnimationByAction(const AIOAnimationModel& animationModel, VelmorCallback<bool> callback) {
  Note("PlayAnimationByAction, {0}", animationModel);
  if (animationModel.actionType != AIOAnimationModel::MOTION) {
    Note("PlayAnimationByAction, type isn't 1, ignore");
    return CallIfSet(callback, false);
  }
  const auto role = FindState(std::to_string(animationModel.uid));
  const int id = role && role->Role ? animationModel.TargetGenderActionId(role->Role->GetGender()) : 0;
  if (id == 0) return CallIfSet(callback, false);
  // Shared by the copies of the callback below, but held weakly by `m_owedAnswers`: were that list
  // an owner, dropping the request would no longer destroy the answer and so send its false.
  const auto answer = std::make_shared<OwedAnswer>(std::move(callback));
  std::erase_if(m_owedAnswers, [](const auto& owed) { return owed.expired(); });
  m_owedAnswers.push_back(answer);
  SetStateType(role->uin, Motion, {id, [answer](bool finished) { answer->Give(finished); }});
}

void RoomSceneAnim::RefuseMotions() {
  // The list is taken out first, so a callback that asks for another motion adds it to a fresh
  // list, and it is not refused along with the old ones.
  for (const auto& owed : std::exchange(m_owedAnswers, {})) {
    if (const auto answer = owed.lock()) answer->Give(false);
  }
}

void RoomSceneAnim::StopAnimationByAction(const AIOAnimationModel& animationModel, RoomAnimStateType animStateType) {
  Note("StopAnimationByAction, {0}, {1}", animationModel, animStateType);
}

// Choosing an action

void RoomSceneAnim::OnFrame() {
  // Taken out as a whole because the loop adds to `m_requests`: a request whose avatar is not
  // ready goes back for the next frame, and one that a callback makes meanwhile waits there too.
  for (Request& request : std::exchange(m_requests, {})) {
    const Ref<GRole> avatar = request.role->Role;
    if (!avatar) {
      Answer(request.state, false);
    } else if (avatar->isReady()) {
      SetStateTypeInner(request.role, request.state);
    } else {
      m_requests.push_back(std::move(request));
    }
  }
}

void RoomSceneAnim::SetStateTypeInner(const std::shared_ptr<RoleState>& role, const StateInfo& state) {
  Note("SetStateTypeInner: {0}, {1}, {2}", role->uin, state.Type, MotionText(state));
  // This comes before the choice, because a state that is not transient is not played directly:
  // what plays is the foremost in the record, which may differ from the one just asked for.
  role->StateValueRecord.Refresh(state.Type);
  if (!RefreshTransientState(*role, state)) {
    Answer(state, false);
    return CheckAndPlayNextStateAnimation(role, role->LastingState());
  }
  CheckAndPlayNextStateAnimation(role, state);
}

/// Whether the state is a transient one that is to be played now.
bool RoomSceneAnim::RefreshTransientState(const RoleState& role, const StateInfo& state) {
  const char* kind = state.Type == Poke ? "poke" : "motion";
  switch (JudgeTransient(state, role.CurAction)) {
    case TransientVerdict::Accepted: Note("RefreshTransientState, put {0}, {1}", kind, role.uin); return true;
    case TransientVerdict::DuringPoke:
      Note("RefreshTransientState, {0}, cur is poke, ignore, {1}", kind, role.uin);
      break;
    case TransientVerdict::SameMotion: Note("RefreshTransientState, motion, same, ignore, {0}", role.uin); break;
    case TransientVerdict::NotTransient: break;
  }
  return false;
}

void RoomSceneAnim::CheckAndPlayNextStateAnimation(const std::shared_ptr<RoleState>& role, const StateInfo& target) {
  const CurActionRecord next{target.Type, target.TargetAction(role->Role->GetGender(), role->Position)};
  Note("CheckAndPlayNextStateAnimation, actionId: {0}, {1}, {2}", next.ActionId, next.Type, target.Priority());
  const ActionVerdict verdict = JudgeAction(next, role->CurAction);
  if (verdict == ActionVerdict::PriorityLess) Note("CheckAndPlayNextStateAnimation, priority less, ignore");
  if (verdict == ActionVerdict::SameAction) Note("CheckAndPlayNextStateAnimation, same ActionId, ignore");
  // A poke that is not played has nothing to load, and must not keep the other avatar waiting.
  if (target.Type == Poke) role->DoubleActionReady = verdict != ActionVerdict::Play;
  // Nor must an avatar without a gender, which has no action for any state.
  if (verdict == ActionVerdict::NoAction && target.Type != Motion) role->FirstActionReady = true;
  if (verdict != ActionVerdict::Play) return Answer(target, false);

  // Set before anything has loaded, so a request that comes during the loading is judged against
  // this action and not the one before it.
  role->CurAction = next;
  PlayAnimation(std::make_shared<Action>(role, target, next.ActionId, ++role->token));
}

void RoomSceneAnim::OnActionComplete(const Action& action, bool finished) {
  Note("CheckAndPlayNextStateAnimation, Action complete: {0}, {1}", finished, action.id);
  Answer(action.state, finished);
  RoleState& role = *action.role;
  // Another token means that a newer action has been chosen, and another state object that Init
  // has run again; either way `CurAction` is not this action's to clear. If token 3 ends after 4
  // was chosen, its answer is given and nothing else changes.
  if (action.token != role.token || FindState(role.uin) != action.role) return;
  // Emptied first, or the lasting state would be judged against the action that has just ended.
  role.CurAction = {};
  // A loop ends only by failing, and would fail again: it waits for the next request.
  if (action.LoopCount() != LOOP_FOREVER && role.Role) CheckAndPlayNextStateAnimation(action.role, role.LastingState());
}

// Playing it

void RoomSceneAnim::PlayAnimation(const std::shared_ptr<Action>& action) {
  Note("PlayAnimation, {0}", *action);
  // An action still in the map has not reached the player, so no completion will come for it: its
  // routine is stopped and it is answered here. One already handed over is answered through its
  // completion callback.
  const std::shared_ptr<Action> replaced = std::exchange(m_reqDic[action->role->uin], action);
  if (replaced) {
    replaced->routine.Stop();
    Answer(replaced->state, false);
  }
  // Otherwise the action stays in the map, and OnEnable starts it.
  if (IsLive()) action->routine = StartRoutine(LoadAndPlay(action));
}

/// Switching the node off has ended the routines of actions that were still loading; a cover only holds them.
void RoomSceneAnim::OnEnable() {
  // Loops over a copy, because a routine erases its own entry from `m_reqDic`.
  for (const auto& [uin, action] : std::map(m_reqDic)) {
    if (!action->routine.IsRunning()) action->routine = StartRoutine(LoadAndPlay(action));
  }
}

// Takes the pointer by value, since a reference could dangle while the routine is suspended. The
// copy also keeps `role` valid throughout.
Routine RoomSceneAnim::LoadAndPlay(std::shared_ptr<Action> action) {
  RoleState& role = *action->role;
  Note("PlayAnimation start, {0}", *action);
  co_await ReadyOrGone(role.Role);
  // Held to the end of the routine, so the bundle stays retained while the other avatar is loading
  // and during the hand-over.
  const RetainedRequest bundle(Preload(action->id));
  co_await bundle.Get();

  Note("PlayAnimation resReady, {0}", *action);
  // Set whatever came of the load, so a failed bundle does not hold up the other avatar.
  role.FirstActionReady = true;
  co_await Both(&RoleState::FirstActionReady);
  Note("PlayAnimation firstReady, {0}", *action);
  if (action->state.Type == Poke) {
    role.DoubleActionReady = true;
    co_await Both(&RoleState::DoubleActionReady);
    Note("PlayAnimation doubleReady, {0}", *action);
  }
  // From here on the player's completion answers for the action. Left in the map, it would be
  // answered by PlayAnimation as replaced, and loaded again by OnEnable.
  m_reqDic.erase(role.uin);
  HandToPlayer(action);
}

Until RoomSceneAnim::Both(bool RoleState::* flag) const {
  const auto isSet = [flag](const auto& entry) { return (*entry.second).*flag; };
  return {[this, isSet] { return std::ranges::all_of(m_roleState, isSet); }};
}

void RoomSceneAnim::HandToPlayer(const std::shared_ptr<Action>& action) {
  const RoleState& role = *action->role;
  // No player is left to report the end, so the completion is called directly; it answers false
  // and, without an avatar, chooses nothing further.
  if (!role.Role) return OnActionComplete(*action, false);

  const auto begin = [this, action](bool begun) {
    Note("Begin play: {0}, {1}", action->id, begun);
    CallIfSet(m_actionPlayCallback, action->role->uin, action->id, action->state.Type == Motion);
  };
  const auto complete = [this, action](bool finished) { OnActionComplete(*action, finished); };
  const auto onPlay = [this, action](std::shared_ptr<AnimationClip> clip) {
    Note("onPlay, {0}, {1}", !m_foregroundAnimator, *action);
    if (!m_foregroundAnimator) return;
    m_foregroundAnimator->PlayAnimation(action->id, std::move(clip), action->role->IsLeftPos(), action->LoopCount(), 0);
  };
  role.Role->animator->PlayAnimation(action->id, action->LoopCount(), 0, Guarded(this, begin), Guarded(this, complete),
                                     nullptr, Guarded(this, onPlay));
}

// Places

void RoomSceneAnim::RefreshRolePos(const std::string& uin, bool isMotion) {
  const auto role = FindState(uin);
  if (!role || !role->Role) return;
  std::optional<Vec3>& place = isMotion ? role->m_motionPos : role->m_stateActionPos;
  if (!place) {
    const Vec3 motionPos = role->IsLeftPos() ? BaseMotionLeftPos : BaseMotionRightPos;
    // For a left avatar with a shoe offset of 0.05, a motion's place is (0.44, -0.05, 0) and a
    // state's is (0, -0.05, 0).
    place = (isMotion ? motionPos : BaseStateActionPos) - AXIS_Y * role->Role->GetShoeOffset();
  }
  role->Role->GetNode().SetPosition(*place);
}

void RoomSceneAnim::ResetRolePos(const std::string& uin) {
  if (const auto role = FindState(uin)) role->m_motionPos = role->m_stateActionPos = std::nullopt;
}

void RoomSceneAnim::MoveOutOfScreen(GRole& role) { role.GetNode().SetPosition(OutOfScreenPos); }

bool RoomSceneAnim::OnOutOfScreenPos(const GRole& role) { return role.GetNode().Position() == OutOfScreenPos; }

}  // namespace Kivo
