/*
 * Plays one clip on the left and one on the right, each on its own layer of a single animator.
 * PlayAnimation records the play in that side's channel, and Play puts the clip into the layer's
 * slot and starts its state. The channels outlast a disabling, so OnEnable can start them again.
 * Stop clears only the record; StopAllAnimation also sends the animator back to idle. A play or
 * stop off the main thread changes nothing and goes to the error callback.
 */
#include "avatar/model/animation/foreground_animator.h"

#include "avatar/assets/role_utils.h"
#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/core/thread.h"

namespace Kivo {
namespace {

constexpr char LeftPlayActionState[] = "LeftPlayAction";
constexpr char RightPlayActionState[] = "RightPlayAction";
constexpr char LeftMotionKey[] = "ForegroundLeftMotion";
constexpr char RightMotionKey[] = "ForegroundRightMotion";
/// The name of each layer's first state, and of the trigger that leads there.
constexpr char IdleState[] = "Idle";

// No transition leads to the action state: Play enters it by name. The one transition leads back
// to idle and needs the trigger.
AnimationLayer MakeLayer(std::string name, const char* state, const char* slot) {
  return {.name = std::move(name),
          .states = {{.name = IdleState}, {.name = state, .slot = slot}},
          .transitions = {{.to = IdleState, .trigger = IdleState}}};
}

void Note(const std::string& text) { RoleUtils::Log(ForegroundAnimator::Tag, text); }

}  // namespace

// Play uses the same state and slot constants, so both places must agree on which side has which.
std::shared_ptr<AnimationController> ForegroundAnimator::MakeController() {
  return std::make_shared<AnimationController>("ForegroundAnimController",
                                               std::vector{MakeLayer("Left", LeftPlayActionState, LeftMotionKey),
                                                           MakeLayer("Right", RightPlayActionState, RightMotionKey)});
}

void ForegroundAnimator::OnCreate() {
  auto controller = Resources::Load<AnimationController>(ForegroundController);
  // Leaves m_animator null, which the other methods test for; a play then ends in the error
  // callback.
  if (!controller) return;
  m_animator = GetNode().GetOrAddComponent<Animator>();
  m_animator->SetController(std::move(controller));
  m_animator->culling = m_cullingMode;
}

void ForegroundAnimator::OnEnable() {
  Note("CheckAndPlayAction, from:OnEnable");
  if (!m_animator) return;
  // An id of 0 marks an empty channel. A recorded play starts again at its StartNormalizedTime,
  // not where it was interrupted.
  if (LeftAnimationinfo.AnimationId != 0) Play(LeftAnimationinfo);
  if (RightAnimationinfo.AnimationId != 0) Play(RightAnimationinfo);
}

bool ForegroundAnimator::CanPlay() {
  if (!IsMainThread()) Note("is not in mainThread");
  return IsMainThread();
}

void ForegroundAnimator::PlayAnimation(int animationId, std::shared_ptr<AnimationClip> clipAction, bool isLeft,
                                       int loopCount, float startNormalizedTime) {
  const bool canPlay = CanPlay();
  Note(Format("{0} PlayAnimation id: {1}, isLeft: {2}, {3}, loopCount:{4}, canPlay:{5}", GetHandle().Key(), animationId,
              isLeft, ThisThreadId(), loopCount, canPlay));
  if (!canPlay) return CallIfSet(m_errCallback, &GetNode(), isLeft);

  ForegroundAnimationInfo& channel = isLeft ? LeftAnimationinfo : RightAnimationinfo;
  // Resets the whole channel, so it must come before the new values are set.
  Stop(channel);
  channel.AnimationId = animationId;
  channel.ActionClip = std::move(clipAction);
  // Only a count of -1 loops; any other, such as 3, becomes Once.
  channel.WarpType = WarpTypeOf(loopCount);
  channel.StartNormalizedTime = startNormalizedTime;
  Play(channel);
}

void ForegroundAnimator::Play(ForegroundAnimationInfo& channel) {
  if (!m_animator) return CallIfSet(m_errCallback, &GetNode(), channel.IsLeft);
  const char* slot = channel.IsLeft ? LeftMotionKey : RightMotionKey;
  // Clip and looping are set before the state starts, so that it starts with them.
  m_animator->SetClip(slot, channel.ActionClip);
  m_animator->SetLooping(slot, channel.WarpType == AnimationWarpType::Loop);
  channel.IsPlaying = true;
  m_animator->Advance(0);  // Spends the trigger that a stop has left, which would end this play.
  m_animator->Play(channel.IsLeft ? LeftPlayActionState : RightPlayActionState, channel.StartNormalizedTime);
}

void ForegroundAnimator::Stop(ForegroundAnimationInfo& channel) {
  if (!CanPlay()) return CallIfSet(m_errCallback, &GetNode(), channel.IsLeft);
  Note(Format("{0} StopAnimation id: {1}", GetHandle().Key(), channel.AnimationId));
  // Keeps only the side and puts the other fields back to their defaults, which also lets go of
  // the clip. The animator itself is not touched here.
  channel = {.IsLeft = channel.IsLeft};
}

void ForegroundAnimator::StopAllAnimation() {
  if (!m_animator) return Note("StopAnimation animator is null");
  Stop(LeftAnimationinfo);
  Stop(RightAnimationinfo);
  // Each Stop has by then reported the wrong thread for its side; this keeps the animator
  // untouched as well.
  if (!IsMainThread()) return;
  m_animator->Rebind();
  m_animator->SetTrigger(IdleState);
}

void ForegroundAnimator::Pause() {
  // The speed belongs to the animator, so both sides freeze together, and a new play does not set
  // it back.
  if (m_animator) m_animator->speed = 0;
}

void ForegroundAnimator::Resume() {
  if (m_animator) m_animator->speed = 1;
}

void ForegroundAnimator::SetCullingMode(AnimatorCulling mode) {
  // Remembered, so that a mode set before OnCreate is applied there.
  m_cullingMode = mode;
  if (m_animator) m_animator->culling = mode;
}

}  // namespace Kivo
