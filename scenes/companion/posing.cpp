#include "scenes/companion/posing.h"

namespace Kivo {
namespace {

/// Only the last pose is wanted, so the animation starts near its end.
constexpr float FILL_START = 0.9f;

}  // namespace

Task<bool> AwaitDressed(Ref<GRole> role) {
  co_await Until{[role] { return !IsPresent(role) || (role->isReady() && role->isPhysicsReady()); }};
  co_await NextFrame{};  // A new avatar is shown a frame after it is ready.
  co_return IsPresent(role);
}

Task<bool> AwaitLastPose(Ref<GRole> role, int animationId) {
  if (animationId != 0) {
    const auto isOver = std::make_shared<bool>(false);
    role->animator->PlayFillAnimation(animationId, FILL_START, nullptr, [isOver](bool) { *isOver = true; });
    co_await Until{[=] { return *isOver || !IsPresent(role); }};
  } else if (role->animator->CurrentAnimationId() != 0) {
    role->animator->StopAnimation();  // It still holds the pose of an earlier picture.
    co_await NextFrame{};
  }
  co_return IsPresent(role);
}

}  // namespace Kivo
