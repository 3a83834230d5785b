/*
 * Takes the host's requests for avatar pictures and carries them out one at a time, in order of
 * arrival. The host methods pack their arguments into a ShotOrder and queue it, and RunOrders
 * hands the front order to the active scene's AvatarShotScene and waits for it. An order stays
 * queued while it is worked on, so a queue that is not empty also means that the routine is
 * running.
 */
#include "scenes/companion/snapshot/avatar_shot_bridge.h"

#include "engine/core/engine_log.h"
#include "runtime/objects/alive_factory.h"
#include "scenes/companion/host_calls.h"

namespace Kivo {
namespace {

constexpr int USUAL_WIDTH = 400;
constexpr int USUAL_HEIGHT = 660;
constexpr int QR_CODE_MALE_ANIMATION = 100135;
constexpr int QR_CODE_FEMALE_ANIMATION = 100134;

}  // namespace

void AvatarShotBridge::Init() {
  // Further calls keep the first instance, and with it the queue.
  if (!s_instance) s_instance = AliveFactory::KeepAlive<AvatarShotBridge>();
}

void AvatarShotBridge::Expose(HostMethods<AvatarShotBridge>& methods) {
  methods.Add("ShotAvatar", &AvatarShotBridge::ShotAvatar);
  methods.Add("ShotAvatarWithCamera", &AvatarShotBridge::ShotAvatarWithCamera);
  methods.Add("ShotAvatarWithCameraAndGender", &AvatarShotBridge::ShotAvatarWithCameraAndGender);
  methods.Add("ShotAvatarWithCameraInQRCode", &AvatarShotBridge::ShotAvatarWithCameraInQRCode);
}

void AvatarShotBridge::ShotAvatar(int64_t uid, int animationId, VelmorCallback<std::string> callback) {
  // The one id fills both the male and the female place, so gender makes no difference here.
  Enqueue({ShotKind::ShotAvatar, uid, animationId, animationId, "", USUAL_WIDTH, USUAL_HEIGHT, std::move(callback)});
}

void AvatarShotBridge::ShotAvatarWithCamera(int64_t uid, int animationId, std::string cameraPath, int width, int height,
                                            VelmorCallback<std::string> callback) {
  Enqueue({ShotKind::ShotAvatarWithCamera, uid, animationId, animationId, std::move(cameraPath), width, height,
           std::move(callback)});
}

void AvatarShotBridge::ShotAvatarWithCameraAndGender(int64_t uid, int maleAnimationId, int femaleAnimationId,
                                                     std::string cameraPath, int width, int height,
                                                     VelmorCallback<std::string> callback) {
  Enqueue({ShotKind::ShotAvatarWithCameraAndGender, uid, maleAnimationId, femaleAnimationId, std::move(cameraPath),
           width, height, std::move(callback)});
}

void AvatarShotBridge::ShotAvatarWithCameraInQRCode(int64_t uid, int width, int height,
                                                    VelmorCallback<std::string> callback) {
  Enqueue({ShotKind::ShotAvatarWithCameraInQRCode, uid, QR_CODE_MALE_ANIMATION, QR_CODE_FEMALE_ANIMATION, "", width,
           height, std::move(callback)});
}

void AvatarShotBridge::Enqueue(ShotOrder order) {
  m_orders.push_back(std::move(order));
  // Only an order that finds the queue empty starts the routine. A second one makes the size 2 and
  // is picked up by the loop already running.
  if (m_orders.size() == 1) StartRoutine(RunOrders());
}

Routine AvatarShotBridge::RunOrders() {
  for (; !m_orders.empty(); m_orders.pop_front()) {
    // Held across the wait, while Enqueue may add orders at the back. The container must keep
    // references to its front valid then, as a deque does.
    ShotOrder& order = m_orders.front();
    try {
      // Without such a scene the order is not kept for later: it falls through to the empty
      // answer.
      if (const auto shotScene = FindInActiveScene<AvatarShotScene>(targetSceneName, TAG)) {
        co_await AvatarShotScene::CarryOut(shotScene, &order);
      }
    } catch (...) {  // One failed order must not close the queue for good.
      EngineLog::Exception(std::current_exception());
    }
    // Reached after a failure as well, so the host is not left waiting.
    order.Answer("");  // Unless it has its picture.
  }
}

}  // namespace Kivo
