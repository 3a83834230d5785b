/*
 * Runs the page for an avatar or for a mascot. Where an override tests ShowsAvatar, an avatar goes
 * to the base class and any other identity takes the mascot's path. A mascot request uses two
 * routines: one instantiates the model, the other waits for it and answers the host. Motions reach
 * the mascot's animator by their female ids. The ends of its clips come back to
 * OnAnimationComplete, which starts the follow-up motion, and m_curPlayLoopAnimId tells both sides
 * which motion is current.
 */
#include "scenes/companion/profile/user_center_manager_with_npc.h"

#include "avatar/assets/res_manager.h"
#include "avatar/model/animation/completion_events.h"
#include "runtime/log/log.h"
#include "scenes/companion/profile/mascot_controller.h"
#include "scenes/companion/profile/user_center_npc_anim_event.h"

namespace Kivo {
namespace {

using enum AnimationWarpType;

}  // namespace

void UserCenterManagerWithNpc::OnStart() { Log::x(Tag, "", "OnStart"); }

void UserCenterManagerWithNpc::OnFrame() {
  // The mascot needs no work per frame: its state moves on when a clip ends.
  if (!ShowsAvatar()) return;
  KeepIdling();
  NoteGestureTimes();
}

void UserCenterManagerWithNpc::OnDisable() {
  if (ShowsAvatar()) return UserCenterManager::OnDisable();
  LeavePage();
  // A cover holds the mascot's load where it is, and the host's InitAvatarNew waits for it.
  if (!GetNode().IsCovered()) _loadNpcAvatarCoroutine.Stop();
}

// Loading

void UserCenterManagerWithNpc::InternalInitAvatar(uint64_t uin, IdentityType identity, VelmorCallback<bool> callback) {
  // An earlier mascot load must not go on to instantiate its model under the new request.
  _loadNpcAvatarCoroutine.Stop();
  BeginRequest(uin, identity, std::move(callback));
  if (identity == IdentityType::NPC) return StartLoad(InitAvatarCoroutine(uin));
  // A mark left from the previous character would keep KeepIdling from ever starting the new
  // avatar's first idle.
  _isPlayingCasualAction = false;
  // Named with its class to bypass the override below, which would build a mascot.
  StartLoad(UserCenterManager::InitAvatarCoroutine(uin));
}

Routine UserCenterManagerWithNpc::InitAvatarCoroutine(uint64_t uin) {
  Log::d(Tag, "start init npc uin: {0}", uin);
  ReleaseUnlessShown(Tag);
  // A mascot that is already there is kept, and no new load starts.
  if (_npcObj) {
    ReInitAvatar(uin);
  } else {
    CreateAvatar(uin);
  }
  // Puts the answer at least a frame later, even when there is nothing to load.
  co_await NextFrame{};
  // Waits for the routine to end, not for the model to appear, so a failed load or one that never
  // started ends the wait too. After a good load, the resting motion has been asked for before the
  // host hears of success.
  co_await Until{[this] { return !_loadNpcAvatarCoroutine.IsRunning(); }};
  if (!_npcObj) co_return FinishRequest(false);

  Log::d(Tag, "_npcObj is ready");
  MarkLoaded();
  FinishRequest(true);
}

void UserCenterManagerWithNpc::ReInitAvatar(uint64_t uid) {
  if (ShowsAvatar()) return UserCenterManager::ReInitAvatar(uid);
  Log::d(Tag, "_npcObj is {0}, skip create avatar, init avatar uin: {1}", _npcObj ? _npcObj->Name() : "", uid);
}

void UserCenterManagerWithNpc::InitAvatar(uint64_t uid) {
  if (ShowsAvatar()) return UserCenterManager::InitAvatar(uid);
  Log::d(Tag, "init avatar");
}

void UserCenterManagerWithNpc::CreateAvatar(uint64_t uid) {
  if (ShowsAvatar()) return UserCenterManager::CreateAvatar(uid);
  if (!_isSceneActive) return Log::d(Tag, "_isSceneActive is false,return");
  Log::d(Tag, "create a new avatar with uid: {0}", uid);
  _loadNpcAvatarCoroutine = StartRoutine(LoadNpcAvatarCoroutine());
}

Routine UserCenterManagerWithNpc::LoadNpcAvatarCoroutine() {
  m_npcRequest = ResManager::Instance().LoadAvatarAsync(MASCOT_ID);
  co_await m_npcRequest.Get();
  const std::shared_ptr<Template> model = m_npcRequest->AssetFor(Format("mascot {0}", MASCOT_ID));
  if (!model) {
    // With the request dropped and _npcObj still null, the waiting routine answers false, and a
    // later request can load again.
    m_npcRequest = {};
    co_return;
  }

  _npcObj = model->Instantiate();
  Adopt(*_npcObj);
  _npcObj->GetOrAddComponent<UserCenterNpcAnimEvent>()->SetGRoleAnimator(*this);
  _npcAnimator = _npcObj->GetOrAddComponent<Animator>();
  // The new animator plays nothing yet. An id left from an earlier mascot would make
  // PlayNpcAvatarAnim skip that same motion.
  m_curPlayLoopAnimId = 0;
  if (!_npcAnimator->Controller()) Log::i(Tag, "LoadNpcAvatarCoroutine _npcAnimator.runtimeAnimatorController is null");
  CallIfSet(onAvatarLoaded, *_npcObj);

  co_await NextFrame{};
  PlayNpcAvatarAnim(FemaleIdleActionID, Fill);
}

// The page's motions

bool UserCenterManagerWithNpc::HasIdentity(std::string_view operation) const {
  if (m_identityType == IdentityType::NONE) Log::d(Tag, "{0} m_identityType == IdentityType.NONE", operation);
  return m_identityType != IdentityType::NONE;
}

// For a mascot, true means only that an identity is set: the motion may still be skipped. The
// follow-ups that the base class passes as callbacks do not run here, so OnAnimationComplete takes
// their place.
bool UserCenterManagerWithNpc::PlayAvatarAnimation(ProfileMotion motion, int loopCount, Answer begin, Answer complete) {
  if (ShowsAvatar()) return UserCenterManager::PlayAvatarAnimation(motion, loopCount, begin, complete);
  if (!HasIdentity("PlayAvatarAnimation")) return false;
  PlayNpcAvatarAnim(motion.femaleAnimationId, Loop);
  return true;
}

bool UserCenterManagerWithNpc::PlayAvatarFillAnimation(ProfileMotion motion, Answer begin, Answer complete) {
  if (ShowsAvatar()) return UserCenterManager::PlayAvatarFillAnimation(motion, begin, complete);
  if (!HasIdentity("PlayAvatarFillAnimation")) return false;
  PlayNpcAvatarAnim(motion.femaleAnimationId, Fill);
  return true;
}

bool UserCenterManagerWithNpc::PlayAvatarManualAnimation(ProfileMotion motion, float radio, Answer complete) {
  if (ShowsAvatar()) return UserCenterManager::PlayAvatarManualAnimation(motion, radio, complete);
  if (!HasIdentity("PlayAvatarManualAnimation")) return false;
  PlayManualAnim(motion.femaleAnimationId, radio);
  return true;
}

/// An avatar is left moving, so that it is in its pose when the page comes back.
void UserCenterManagerWithNpc::StopAvatarAnimation() {
  if (ShowsAvatar()) return;
  if (!_npcObj) Log::d(Tag, "_npcObj is null, return");
  PlayNpcAvatarAnim(FemaleIdleActionID, Fill);
}

// The mascot's states. The page may move before the mascot is there.

void UserCenterManagerWithNpc::PlayNpcAvatarAnim(int animId, AnimationWarpType warpType) {
  // A motion that is already current is not restarted, so repeated changes of height do not make
  // it jump. Its warp type stays as well: an idle running as Fill remains Fill when asked for as
  // Loop.
  if (!_npcAnimator || animId == m_curPlayLoopAnimId) return;
  ResetCompletionEvents(*_npcAnimator, warpType);
  _npcAnimator->Advance(0);
  _npcAnimator->Play(MascotController::StateOf(animId));
  // A finished Fill and a scrub both leave the speed at 0, and the new state would stand still.
  _npcAnimator->speed = 1;
  m_curPlayLoopAnimId = animId;
  m_animationWarpType = warpType;
}

void UserCenterManagerWithNpc::PlayManualAnim(int animId, float radio) {
  if (!_npcAnimator) return;
  ResetCompletionEvents(*_npcAnimator, Manual);
  _npcAnimator->Advance(0);
  // Only the two transitions can be scrubbed. Any other id just freezes the mascot in its present
  // pose.
  if (animId == FemaleLyingToIdleActionID || animId == FemaleIdleToLyingActionID) {
    _npcAnimator->Play(MascotController::StateOf(animId), radio);
  }
  _npcAnimator->speed = 0;
  // Lets the next PlayNpcAvatarAnim start whatever it is given, even the motion that ran before
  // the scrub. It also leaves OnAnimationComplete nothing to follow up.
  m_curPlayLoopAnimId = 0;
}

void UserCenterManagerWithNpc::OnAnimationComplete(int /*seq*/) {
  // Holds the last pose of a Fill. It must come before the switch, where a follow-up motion sets
  // the speed back to 1.
  if (m_animationWarpType == Fill && _npcAnimator) _npcAnimator->speed = 0;
  switch (m_curPlayLoopAnimId) {
    case FemaleIdleActionID:
    case FemaleCasualActionID:
      // Counts idles and casual motions alike, and wraps: with a limit of 3 it goes 0, 1, 2, 3, 0.
      _idleActionNum = _idleActionNum < IDLES_BEFORE_CASUAL ? _idleActionNum + 1 : 0;
      _isPlayingCasualAction = false;
      m_isCanPlayCasual = true;
      break;
    case FemaleIdleToLyingActionID: PlayNpcAvatarAnim(FemaleIdleActionID, Loop); break;
    case FemaleLyingToIdleActionID: PlayNpcAvatarAnim(FemaleZoomInActionID, Loop); break;
    default: break;
  }
}

}  // namespace Kivo
