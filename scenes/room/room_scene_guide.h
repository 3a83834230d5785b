// The camera guide of a first visit: the room camera flies to one side, sweeps along a curve through its start to the
// other side and comes back, while the swing is locked. When it has flown, the host hears where the wall calendar and
// the last album frame stand on the screen ("cameraFinish"), to lay its own hints over them, and the swing is let go
// 4 s later, or at once when the host says that its own guide has ended.
//
// It lives on the room component's object. A new flight cancels whatever the one before left pending. A scene that
// opens over the room holds the flight where it is, and it goes on when the room is shown again, "cameraFinish" as much
// later as the cover lasted. When the guide is switched off mid-flight, the camera is put back where it started, and
// the host hears "cameraFinish" as soon as the guide is enabled again. Main thread only.
#pragma once

#include <optional>

#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "scenes/room/room_scene_config.h"

namespace Kivo {

class RoomScene;

class RoomSceneGuide : public Component {
public:
  static constexpr char Tag[] = "RoomSceneGuide";
  /// From the flight's start to the host's "cameraFinish".
  static constexpr float FLIGHT_SECONDS = 3.1f;
  /// From "cameraFinish" to the swing's release, unless the host's guide ends sooner.
  static constexpr float UNLOCK_SECONDS = 4;
  /// How far the camera flies to each side, in metres, and how far it turns, in degrees.
  static constexpr float SIDE_STEP = 3.4f;
  static constexpr float SIDE_TURN = 30;

  void Init(Ref<RoomScene> scene, Ref<Velmor::Camera> camera, Ref<RoomSceneConfigV2> roomSceneConfig);

  void PlayCameraAnimation();
  /// The host's own guide has ended: the swing is let go now.
  void OnNativeGuideFinish();
  void EnableGuideDebug(bool enable) { m_debugEnable = enable; }
  void EnableRotate(bool enable);

  /// From the start of a flight to its "cameraFinish".
  bool IsFlying() const { return m_flying; }
  /// Whether the swing's release is still to come.
  bool IsUnlockPending() const { return m_unlockPending; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void OnAnimStart();
  void OnAnimComplete();
  /// Stops the flight where it is, without completing it.
  void ClearAnimation();
  void CancelPending();
  /// "cameraFinish" in that many seconds.
  void ArmCompletion(float seconds);
  void BeginDelayedUnlock();
  /// Where a point of the world stands on the screen, 0 to 1 from the top left, kept within the screen.
  Vec2 ScreenShare(const Vec3& point) const;
  void MoveDebugMarker(Ref<Node>& marker, const char* name, const Vec3& point);

  Ref<Velmor::Camera> m_camera;
  Ref<RoomSceneConfigV2> m_roomSceneConfig;
  Ref<RoomScene> m_roomScene;
  Tween m_sequence;
  /// Where the flight set out from, to go back to when it is cut short.
  Vec3 m_startPosition{0};
  Quat m_startRotation{1, 0, 0, 0};
  bool m_flying = false;
  /// A flight was cut short by a disable, and the host is still owed its "cameraFinish".
  bool m_completionOwed = false;
  double m_completeAt = 0;
  /// While a cover holds the flight: how long it had still to go.
  std::optional<float> m_heldFor;
  bool m_unlockPending = false;
  bool m_debugEnable = false;
  Ref<Node> m_debugTimeObj;
  Ref<Node> m_debugPicObj;
};

}  // namespace Kivo
