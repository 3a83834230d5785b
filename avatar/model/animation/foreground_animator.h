// Moves the scenery in front of a pair of avatars in time with what they do. A scene adds it to its
// "Foreground_props" node and hands it to RoomSceneAnim. Each avatar has a channel, which plays one clip at a time;
// both start over when the node is shown again.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "avatar/model/animation/animation_types.h"
#include "engine/animation/animator.h"

namespace Kivo {

class ForegroundAnimator : public Component {
public:
  static constexpr char Tag[] = "ForegroundAnimator";
  static constexpr char ForegroundController[] = "DoubleNest/Anim/ForegroundAnimController";

  /// The built-in resource of that name.
  static std::shared_ptr<AnimationController> MakeController();

  /// `animationId` is that of the avatar's action which brought the clip. A null clip leaves the side at rest.
  void PlayAnimation(int animationId, std::shared_ptr<AnimationClip> clipAction, bool isLeft, int loopCount,
                     float startNormalizedTime);
  void StopAllAnimation();
  /// Whether both channels have been played since the last stop; a clip's end does not count.
  bool IsPlaying() const { return LeftAnimationinfo.IsPlaying && RightAnimationinfo.IsPlaying; }

  void Pause();
  void Resume();
  void SetCullingMode(AnimatorCulling mode);

  /// Called for a play on another thread than the main one, or without a controller.
  void SetErrorCallback(std::function<void(Ref<Node>, bool isLeft)> callback) { m_errCallback = std::move(callback); }

protected:
  void OnCreate() override;
  void OnEnable() override;

private:
  struct ForegroundAnimationInfo {
    bool IsLeft;
    int AnimationId = 0;
    std::shared_ptr<AnimationClip> ActionClip;
    AnimationWarpType WarpType = AnimationWarpType::None;
    float StartNormalizedTime = 0;
    bool IsPlaying = false;
  };

  static bool CanPlay();
  void Play(ForegroundAnimationInfo& channel);
  void Stop(ForegroundAnimationInfo& channel);

  Ref<Animator> m_animator;
  AnimatorCulling m_cullingMode = AnimatorCulling::Never;
  ForegroundAnimationInfo LeftAnimationinfo{.IsLeft = true};
  ForegroundAnimationInfo RightAnimationinfo{.IsLeft = false};
  std::function<void(Ref<Node>, bool)> m_errCallback;
};

}  // namespace Kivo
