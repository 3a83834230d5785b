// Plays animations on one avatar, by id. An id names a bundle with a body clip ("anim") and, if it likes, an
// expression ("bsEmo"), a clip for the scenery ("prop") and something to hold ("Prop"). Every avatar has one player,
// as GRole::animator; it can play once the avatar has been dressed for the first time.
//
// A play replaces the one before it, and each of its two answers comes once:
//
//   begin      true when the clip is played from its very start
//   complete   true at 95% of the clip, or at 99% for a fill; never for a loop
//
// Those still open get false when the play is replaced or stopped, or cannot be loaded. Any callback may start the
// next play, take a snapshot or destroy the avatar. A hidden avatar stands still, and starts over when it is shown; one
// that a cover of its scene hides goes on from where it stood, as the rest of the scene does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "avatar/assets/resource_request.h"
#include "avatar/model/animation/animation_types.h"
#include "engine/animation/animator.h"
#include "engine/render/lod_group.h"

namespace Kivo {
class GRole;
}

namespace Pellix {

class GRoleAnimator : public Component {
public:
  using Answer = std::function<void(bool)>;
  /// Gets the animation's prop when that is made, and again just before the avatar takes it.
  using PropCallback = std::function<void(Ref<Node> prop, int animationId)>;
  /// Gets the clip for the scenery, or null, as playback starts.
  using PlayCallback = std::function<void(std::shared_ptr<AnimationClip>)>;

  static constexpr char TAG[] = "GRoleAnimator";

  // For the avatar: when it is created, and when its first dressing has loaded.
  void InitFirst(Kivo::GRole& role);
  void InitByRole();

  // Playing. An animation that is meant for the other gender gives way to its twin. Before the first dressing, and on
  // any thread but the main one, a play changes nothing and completes with false at once.

  /// `loopCount` is 1 or LOOP_FOREVER.
  void PlayAnimation(int animationId, int loopCount, float startNormalizedTime = 0, Answer begin = {},
                     Answer complete = {}, PropCallback propCallback = {}, PlayCallback onPlay = {});
  /// Holds the last pose, and the prop, until the next play or stop.
  void PlayFillAnimation(int animationId, float startNormalizedTime = 0, Answer begin = {}, Answer complete = {});
  /// Shows the animation frozen at `radio`, from 0 to 1.
  void ManualPlayAnimation(int animationId, float radio, Answer begin = {}, Answer complete = {},
                           PropCallback propCallback = {}, PlayCallback onPlay = {});
  /// Scrubs the current animation; any other id is ignored.
  void ManualUpdateAnimation(int animationId, float radio);

  /// Cuts body and face back to idle.
  void StopAnimation();
  /// Stops without touching the face or a held pose. A loop fades back to idle.
  void StopFillAnimation();

  /// From the start of playback until its completion or a stop.
  bool IsPlaying() const { return m_isPlaying; }
  /// After the change to the twin; 0 for none. It stays when the animation has completed.
  int CurrentAnimationId() const { return m_currentAnimationId; }

  /// Hands the prop to the prop callback once more, for when it has something else to show.
  void UpdateRoleAnimatorProp();

  /// How fast the idle avatar seems to move: 0 stands, WALK_SPEED walks and RUN_SPEED runs.
  void SetSpeed(float speed);
  void Pause() { SetPlaybackRate(0); }
  void Resume() { SetPlaybackRate(1); }
  /// Finds bones and meshes anew, and shows the idle pose.
  void ReStart();
  void SetCullingMode(AnimatorCulling mode);
  /// The level of detail of props; -1 is automatic.
  void ForceLod(int index);

  /// Called whenever a play or a stop cannot be carried out.
  void SetErrorCallback(std::function<void(Ref<Kivo::GRole>)> callback) { m_errCallback = std::move(callback); }

  // The body clip's events, by way of GRoleAnimEventComponet.
  void OnAnimationStart();
  void OnAnimationComplete();

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { DestroyProp(); }

private:
  using Request = std::shared_ptr<Kivo::GResourceRequest<AnimationClip>>;
  struct Contents;

  /// The answers that a play still owes.
  struct Answers {
    Answer begin;
    Answer complete;

    void Refuse() const;
  };

  // grole_animator.cpp
  bool CanPlay() const;
  bool Prepare(int animationId, AnimationWarpType mode, float startNormalizedTime, Answers answers);
  int ForOwnGender(int animationId) const;
  void InnerStopAnimation(std::string_view stopName);
  Answers EndPlay();
  void SetPlaybackRate(float rate);
  void InitIdleAnimation();
  void ReportError() { CallIfSet(m_errCallback, m_grole); }
  void AnimLog(const std::string& text) const;
  void AnimErrLog(const std::string& text) const;

  // grole_animator_playback.cpp
  void InnerPlayAnimation();
  Routine LoadAnimation();
  Request Retain(Request request);
  void PlayAnimationClip(const Contents& contents);
  void SetCurrentAnimation(const Contents& contents);
  void StartPlayAnimation(const Contents& contents);
  void SettleCloth();
  void AddProp();
  void RemoveProp();
  void DestroyProp();
  Ref<Animator> PropAnimator() const;

  Ref<Kivo::GRole> m_grole;
  Ref<Animator> m_animator;  // The skeleton's. Empty until the first dressing has loaded.
  AnimatorCulling m_cullingMode = AnimatorCulling::Never;
  int m_forLodIndex = LodGroup::AUTOMATIC;
  float m_speed = 0;
  std::function<void(Ref<Kivo::GRole>)> m_errCallback;
  /// Every bundle that has been played stays loaded for as long as the avatar lives.
  std::vector<Kivo::RetainedRequest<AnimationClip>> m_reqs;

  // The current play
  int m_currentAnimationId = 0;
  AnimationWarpType m_warpType = AnimationWarpType::None;
  float m_startNormalizedTime = 0;
  int m_loopCount = 1;
  int m_completeCount = 0;
  bool m_isPlaying = false;
  Answers m_answers;
  PropCallback m_propCallback;
  PlayCallback m_play;
  RoutineHandle m_loadRoutine;
  Ref<Node> m_prop;
  Ref<LodGroup> m_propLod;
  /// Moves on whenever a play ends or starts over, so whoever has made a callback can tell whether to carry on.
  uint64_t m_playSerial = 0;
  /// Hidden by a cover of its scene, which holds the play where it is; and whether its load was under way then.
  bool m_covered = false;
  bool m_loadingWhenCovered = false;
};

}  // namespace Pellix
