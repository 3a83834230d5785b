// What a player is asked to do, and the answers it gives. Loading and starting are in grole_animator_playback.cpp.
#include "avatar/model/animation/grole_animator.h"

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/model/animation/grole_anim_event_componet.h"
#include "avatar/model/animation/role_controller.h"
#include "avatar/model/grole.h"
#include "engine/core/thread.h"
#include "runtime/log/log.h"

namespace Pellix {

using namespace Kivo;
using namespace RoleController;
using enum AnimationWarpType;

namespace {

bool IsIdle(const Animator& animator, const Layer& layer) { return animator.CurrentState(layer.index) == IDLE_STATE; }

}  // namespace

void GRoleAnimator::InitFirst(GRole& role) { m_grole = role; }

// Until this has run, m_animator is empty and CanPlay refuses every play. Culling and speed may
// have been set earlier, so their stored values are applied here.
void GRoleAnimator::InitByRole() {
  m_animator = GetNode().FindComponent<Animator>(Inactive::Include);
  m_animator->GetNode().GetComponent<GRoleAnimEventComponet>()->SetGRoleAnimator(*this);
  m_animator->SetController(Resources::Load<AnimationController>(RESOURCE));
  AnimLog("InitByRole. set animatorOverrideController " + m_animator->Controller()->name);
  InitIdleAnimation();
  m_animator->culling = m_cullingMode;
  m_animator->SetFloat(SPEED, m_speed);
  m_animator->Advance(0);
}

void GRoleAnimator::InitIdleAnimation() {
  AnimLog("InitIdleAnimation");
  const std::shared_ptr<Bundle> clips = ResManager::Instance().CommonBundle();
  if (!clips) return;
  // Anything but Female takes the male clips, such as "maleIdle" and "maleEmoIdle".
  const std::string gender = m_grole->GetGender() == Gender::Female ? "female" : "male";
  m_animator->SetClip(BODY.idleSlot, clips->Find<AnimationClip>(gender + "Idle"));
  m_animator->SetClip(WALK_SLOT, clips->Find<AnimationClip>(gender + "Walk"));
  m_animator->SetClip(RUN_SLOT, clips->Find<AnimationClip>(gender + "Run"));
  m_animator->SetClip(EMO.idleSlot, clips->Find<AnimationClip>(gender + "EmoIdle"));
}

void GRoleAnimator::OnEnable() {
  // A cover has held the clip and its load where they were, unless the load ended with a switch-off meanwhile.
  const bool held = std::exchange(m_covered, false) && (!m_loadingWhenCovered || m_loadRoutine.IsRunning());
  if (held || !CanPlay()) return;
  // Not RemoveProp, which would also drop m_propCallback, and the play that starts over needs it
  // for its new prop.
  DestroyProp();
  if (m_currentAnimationId != 0) InnerPlayAnimation();
}

void GRoleAnimator::OnDisable() {
  m_covered = GetNode().IsCovered();
  // Read before the load is stopped below. The id and the answers stay, so OnEnable can start the
  // play over.
  m_loadingWhenCovered = m_loadRoutine.IsRunning();
  if (!m_covered) m_loadRoutine.Stop();
}

bool GRoleAnimator::CanPlay() const {
  if (IsMainThread()) return m_animator && m_grole->GetFriendGo();
  AnimLog("is not in mainThread");
  return false;
}

// Playing

void GRoleAnimator::PlayAnimation(int animationId, int loopCount, float startNormalizedTime, Answer begin,
                                  Answer complete, PropCallback propCallback, PlayCallback onPlay) {
  if (!Prepare(animationId, WarpTypeOf(loopCount), startNormalizedTime, {std::move(begin), std::move(complete)}))
    return;
  AnimLog(Format("PlayAnimation id: {0} loopCount:{1}", m_currentAnimationId, loopCount));
  // These follow Prepare, since ending the old play sets m_loopCount back to 1 and may clear
  // m_propCallback. They precede InnerPlayAnimation, since a bundle at hand plays inside that call
  // and uses them.
  m_loopCount = loopCount;
  m_propCallback = std::move(propCallback);
  m_play = std::move(onPlay);
  InnerPlayAnimation();
}

void GRoleAnimator::PlayFillAnimation(int animationId, float startNormalizedTime, Answer begin, Answer complete) {
  if (!Prepare(animationId, Fill, startNormalizedTime, {std::move(begin), std::move(complete)})) return;
  AnimLog(Format("PlayFillAnimation id: {0}", m_currentAnimationId));
  InnerPlayAnimation();
}

void GRoleAnimator::ManualPlayAnimation(int animationId, float radio, Answer begin, Answer complete,
                                        PropCallback propCallback, PlayCallback onPlay) {
  // `radio` travels as the start time: 0.5 shows the middle of the clip, where a speed of 0 then
  // holds it.
  if (!Prepare(animationId, Manual, radio, {std::move(begin), std::move(complete)})) return;
  AnimLog(Format("ManualPlayAnimation id: {0}", m_currentAnimationId));
  m_propCallback = std::move(propCallback);
  m_play = std::move(onPlay);
  InnerPlayAnimation();
}

/// Ends the current play and makes this one current. False when it cannot be played, which it has then been told.
bool GRoleAnimator::Prepare(int animationId, AnimationWarpType mode, float startNormalizedTime, Answers answers) {
  const bool couldPlay = CanPlay();
  if (couldPlay) InnerStopAnimation("StopAnimation");
  if (!couldPlay || !CanPlay()) {  // An answer to the old play may have destroyed the avatar.
    ReportError();
    CallIfSet(answers.complete, false);
    return false;
  }
  m_currentAnimationId = ForOwnGender(animationId);
  m_warpType = mode;
  m_startNormalizedTime = startNormalizedTime;
  m_answers = std::move(answers);
  // StopFillAnimation can leave this trigger set for a loop. Its transition leads to idle from
  // whichever state the layer is in, which would take away the held pose.
  if (mode == Fill || mode == Manual) m_animator->ResetTrigger(BODY.idleTrigger);
  return true;
}

// A male avatar asked for an animation recorded as female gets the record's peerAnimId. An id with
// no record, or one for NoGender, stays as it is.
int GRoleAnimator::ForOwnGender(int animationId) const {
  const auto record = GConfigManager::Instance().GetAnimConfig(animationId);
  if (!record || record->gender == Gender::NoGender || record->gender == m_grole->GetGender()) return animationId;
  AnimLog(Format("change anim gender. origin: {0} new: {1}", animationId, record->peerAnimId));
  return record->peerAnimId;
}

void GRoleAnimator::ManualUpdateAnimation(int animationId, float radio) {
  // The id is compared after the change to the twin, so callers pass what CurrentAnimationId
  // returns. After a stop the mode is None and nothing moves.
  if (m_warpType == None || animationId != m_currentAnimationId) return;
  m_animator->speed = 0;
  m_animator->Play(BODY.once.state, radio, BODY.index);
}

void GRoleAnimator::OnAnimationStart() {
  // The start event sits at time 0 of the clip and comes again on each round of a loop; by then a
  // completion has been counted.
  if (m_completeCount != 0) return;
  AnimLog(Format("OnAnimationStart {0}", m_currentAnimationId));
  // Emptied before the call, so that the answer comes once even if the callback stops or replaces
  // this play.
  CallIfSet(std::exchange(m_answers.begin, {}), true);
}

void GRoleAnimator::OnAnimationComplete() {
  // A single play or a fill has m_loopCount 1, so its first event makes the count 1 and passes.
  if (++m_completeCount != m_loopCount) return;
  AnimLog(Format("OnAnimationComplete {0}", m_currentAnimationId));
  if (m_warpType == Fill) {
    m_animator->speed = 0;
  } else {
    RemoveProp();
  }
  // The state is settled before the answer goes out, because the callback may start the next play
  // and nothing here may overwrite that.
  m_completeCount = 0;
  m_isPlaying = false;
  CallIfSet(std::exchange(m_answers.complete, {}), true);
}

// Stopping

void GRoleAnimator::StopAnimation() {
  if (!CanPlay()) return ReportError();
  // The id and the mode are needed here, before InnerStopAnimation resets them to 0 and None.
  if (m_currentAnimationId != 0) m_animator->Rebind();
  if (m_warpType == Fill || m_warpType == Manual) m_animator->speed = 1;  // Or it would idle like a statue.
  if (!IsIdle(*m_animator, EMO)) m_animator->SetTrigger(EMO.idleTrigger);
  InnerStopAnimation("StopAnimation");
}

void GRoleAnimator::StopFillAnimation() {
  if (!CanPlay()) return ReportError();
  // A single clip fades to idle by itself at its end, and a fill or manual pose is to stay, so
  // only a loop needs the trigger.
  if (m_warpType == Loop && !IsIdle(*m_animator, BODY)) m_animator->SetTrigger(BODY.idleTrigger);
  InnerStopAnimation("StopFillAnimation");
}

void GRoleAnimator::InnerStopAnimation(std::string_view stopName) {
  // As AnimLog, without a text of its own: a stroller stops before each walk.
  Log::d(TAG, "instance:{0} info:{1} id: {2}", GetNode().GetHandle().Key(), stopName, m_currentAnimationId);
  EndPlay().Refuse();
  // The caller's wish outranks a play that those answers have started, so that is refused in its turn. A third is
  // dropped unanswered: a callback that always plays again would otherwise never let go.
  EndPlay().Refuse();
  EndPlay();
}

// Hands the open answers back instead of calling them, so that they run once all fields are reset.
// The new serial tells a load or callback under way that its play is over.
GRoleAnimator::Answers GRoleAnimator::EndPlay() {
  ++m_playSerial;
  m_loadRoutine.Stop();
  // The old clip runs on while the next one loads, and must not answer for it.
  if (m_animator) m_animator->ClearEvents();
  RemoveProp();
  m_currentAnimationId = 0;
  m_warpType = None;
  m_loopCount = 1;
  m_completeCount = 0;
  m_isPlaying = false;
  return std::exchange(m_answers, {});
}

void GRoleAnimator::Answers::Refuse() const {
  CallIfSet(begin, false);
  CallIfSet(complete, false);
}

// Settings

void GRoleAnimator::SetSpeed(float speed) {
  m_speed = speed;
  if (m_animator) m_animator->SetFloat(SPEED, speed);
}

// The rate is not stored: StartPlayAnimation sets the skeleton's speed anew, to 0 for Manual and 1
// otherwise.
void GRoleAnimator::SetPlaybackRate(float rate) {
  for (const Ref<Animator>& animator : {m_animator, PropAnimator()}) {
    if (animator) animator->speed = rate;
  }
}

void GRoleAnimator::ReStart() {
  if (m_animator) m_animator->Rebind();
}

void GRoleAnimator::SetCullingMode(AnimatorCulling mode) {
  // Kept because each new prop takes it in StartPlayAnimation.
  m_cullingMode = mode;
  for (const Ref<Animator>& animator : {m_animator, PropAnimator()}) {
    if (animator) animator->culling = mode;
  }
}

void GRoleAnimator::ForceLod(int index) {
  m_forLodIndex = index;
  if (m_propLod) m_propLod->forcedLevel = index;
}

void GRoleAnimator::AnimLog(const std::string& text) const {
  Log::d(TAG, "instance:{0} info:{1}", GetNode().GetHandle().Key(), text);
}

void GRoleAnimator::AnimErrLog(const std::string& text) const {
  Log::e(TAG, "instance:{0} info:{1}", GetNode().GetHandle().Key(), text);
}

}  // namespace Pellix
