/*
 * Runs the camera flight as a tween sequence and, beside it, two named delayed calls: one
 * completes the flight, the other releases the swing. PlayCameraAnimation needs the camera from
 * Init and clears what an earlier flight left before it starts. OnAnimStart locks the swing,
 * OnAnimComplete reports the screen points and then starts the release timer. OnDisable and
 * OnEnable share m_heldFor and m_completionOwed, which carry an interrupted flight's completion
 * over to the next enable.
 */
#include "scenes/room/room_scene_guide.h"

#include <array>

#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/input/primitives.h"
#include "runtime/log/log.h"
#include "scenes/room/room_scene.h"
#include "scenes/room/room_scene_bridge.h"
#include "scenes/room/room_scene_rotate.h"

namespace Kivo {
namespace {

// CallAfter files the delayed calls under these names and CancelCalls finds them by the same ones,
// so both sides must use the constants.
constexpr char COMPLETE_CALL[] = "OnAnimComplete";
constexpr char UNLOCK_CALL[] = "EnableRotate";
/// Above the calendar's and the frame's middle, where the host's hints point.
constexpr Vec3 CALENDAR_RISE{0, 0.4f, 0};
constexpr Vec3 FRAME_RISE{0, 0.18f, 0};
constexpr float MARKER_SIZE = 0.2f;

void Note(std::string_view format, const auto&... args) { Log::d(RoomSceneGuide::Tag, format, args...); }

void LogBox(const char* format, const Node& node) {
  if (const Ref<BoxCollider> box = node.GetComponent<BoxCollider>()) {
    const Bounds bounds = box->WorldBounds();
    Note(format, bounds.Center(), bounds.Size(), node.Name());
  }
}

}  // namespace

void RoomSceneGuide::Init(Ref<RoomScene> scene, Ref<Velmor::Camera> camera, Ref<RoomSceneConfigV2> roomSceneConfig) {
  m_roomScene = std::move(scene);
  m_camera = std::move(camera);
  m_roomSceneConfig = std::move(roomSceneConfig);
}

void RoomSceneGuide::PlayCameraAnimation() {
  ClearAnimation();
  CancelPending();
  if (!m_camera) return Log::e(Tag, "PlayCameraAnimation, but the guide has no camera");
  Node& camera = m_camera->GetNode();
  m_startPosition = camera.Position();
  m_startRotation = camera.Rotation();
  const Vec3 start = m_startPosition;
  const Vec3 euler = camera.Euler();
  // The offsets are added along fixed axes, whichever way the camera faces. A camera at x 0 with a
  // turn of 0 goes to x -3.4 turned to -30, then to x 3.4 turned to 30.
  const Vec3 firstSide = start + Vec3(-SIDE_STEP, 0, -0.806f);
  const Vec3 secondSide = start + Vec3(SIDE_STEP, 0, -0.84f);
  const Quat firstTurn = FromEuler(euler - Vec3(0, SIDE_TURN, 0));
  const Quat secondTurn = FromEuler(euler + Vec3(0, SIDE_TURN, 0));

  const Ref<Node> node = camera;
  const auto move = [&](const Vec3& to, const Quat& turn, float seconds) {
    return std::pair{Tween::Move(node, to, seconds).Eased(Ease::Linear),
                     Tween::Rotate(node, turn, seconds).Eased(Ease::Linear)};
  };
  // Brings the camera back to the saved pose after the one-second wait, in case it has moved since
  // the pose was read.
  const auto [settle, settleTurn] = move(start, m_startRotation, 0.01f);
  const auto [out, outTurn] = move(firstSide, firstTurn, 0.5f);
  const auto [back, backTurn] = move(start, m_startRotation, 0.5f);
  const Tween sweep =
      Tween::Path(node, std::array{start, secondSide}, 1, nullptr, Tween::PathShape::CatmullRom).Eased(Ease::Linear);
  // Then steps follow one another and With steps run beside them: 1 + 0.01 + 0.5 + 1 + 0.5 = 3.01
  // s. FLIGHT_SECONDS, at 3.1, leaves 0.09 s to spare; lengthen a step and it must grow too, or
  // OnAnimComplete stops the flight before the camera is back.
  m_sequence = Tween::Sequence(this)
                   .Call([this] { OnAnimStart(); })
                   .Wait(1)
                   .Then(settle)
                   .With(settleTurn)
                   .Then(out)
                   .With(outTurn)
                   .Then(sweep)
                   .With(Tween::Rotate(node, secondTurn, 1).Eased(Ease::Linear))
                   .Then(back)
                   .With(backTurn);
  m_flying = true;
  ArmCompletion(FLIGHT_SECONDS);
}

void RoomSceneGuide::ArmCompletion(float seconds) {
  // The due time is kept beside the delayed call so that OnDisable can work out how much of the
  // wait is left.
  m_completeAt = Time::Now() + seconds;
  CallAfter(seconds, [this] { OnAnimComplete(); }, COMPLETE_CALL);
}

void RoomSceneGuide::OnAnimStart() {
  EnableRotate(false);
  if (const Ref<RoomSceneBridge> bridge = RoomSceneBridge::Existing()) bridge->GuideCameraStart();
}

// Completion comes from the timer, not from the sequence's end. A missing calendar or last frame
// leaves its pair at 0, 0, and the release is timed even when there is no bridge to tell.
void RoomSceneGuide::OnAnimComplete() {
  Note("OnAnimComplete");
  ClearAnimation();
  m_flying = false;
  RoomSceneBridge::GuideFinishParams params;
  if (m_roomSceneConfig && m_roomSceneConfig->TimeObj) {
    const Node& calendar = *m_roomSceneConfig->TimeObj;
    LogBox("OnAnimComplete, timeObj, hasBox, {0}, {1}, {2}", calendar);
    const Vec3 point = calendar.Position() + CALENDAR_RISE;
    MoveDebugMarker(m_debugTimeObj, "GuideDebugTime", point);
    const Vec2 share = ScreenShare(point);
    params.positionFirstX = share.x;
    params.positionFirstY = share.y;
  }
  if (m_roomSceneConfig && !m_roomSceneConfig->PicList.empty() && m_roomSceneConfig->PicList.back()) {
    const Node& frame = *m_roomSceneConfig->PicList.back();
    LogBox("OnAnimComplete, picObj, hasBox, {0}, {1}, {2}", frame);
    const Vec3 point = frame.Position() + FRAME_RISE;
    MoveDebugMarker(m_debugPicObj, "GuideDebugPic", point);
    const Vec2 share = ScreenShare(point);
    params.positionSecondX = share.x;
    params.positionSecondY = share.y;
  }
  Note("GuideCameraFinish, params: {0}, {1}, {2}, {3}", params.positionFirstX, params.positionFirstY,
       params.positionSecondX, params.positionSecondY);
  if (const Ref<RoomSceneBridge> bridge = RoomSceneBridge::Existing()) bridge->GuideCameraFinish(params);
  BeginDelayedUnlock();
}

Vec2 RoomSceneGuide::ScreenShare(const Vec3& point) const {
  if (!m_camera) return Vec2(0);
  const Vec3 viewport = m_camera->WorldToViewportPoint(point);
  // The viewport's y counts from the bottom and the host's from the top, hence the flip: (0.25,
  // 0.7) becomes (0.25, 0.3), and an x of 1.2 is held at 1.
  return {Clamp01(viewport.x), Clamp01(1 - viewport.y)};
}

void RoomSceneGuide::BeginDelayedUnlock() {
  m_unlockPending = true;
  CallAfter(
      UNLOCK_SECONDS,
      [this] {
        m_unlockPending = false;
        EnableRotate(true);
      },
      UNLOCK_CALL);
}

void RoomSceneGuide::OnNativeGuideFinish() {
  // Left in place, the timer would enable the swing a second time later on. With no release
  // pending, the swing is enabled all the same.
  if (m_unlockPending) {
    CancelCalls(UNLOCK_CALL);
    m_unlockPending = false;
  }
  EnableRotate(true);
}

void RoomSceneGuide::EnableRotate(bool enable) {
  if (!m_roomScene) return;
  if (const Ref<RoomSceneRotate> rotate = m_roomScene->Rotate()) rotate->SetEnableRotate(enable);
}

void RoomSceneGuide::ClearAnimation() {
  if (!m_sequence.IsPlaying()) return;
  // An exception here is logged and goes no further, so the handle is still dropped and the caller
  // carries on.
  try {
    if (m_camera) Tween::KillAll(m_camera->GetNode());
    m_sequence.Kill();
  } catch (const std::exception& error) {
    Log::e(Tag, "ClearAnimation err. {0}", error.what());
  }
  m_sequence = {};
}

// Also forgets a held or owed completion; otherwise the next OnEnable would send "cameraFinish"
// for the flight that was replaced.
void RoomSceneGuide::CancelPending() {
  CancelCalls(COMPLETE_CALL);
  m_heldFor.reset();
  CancelCalls(UNLOCK_CALL);
  m_unlockPending = false;
  m_completionOwed = false;
}

void RoomSceneGuide::OnEnable() {
  // The flight that a cover held goes on from where it stood, and ends as late as the cover lasted.
  if (m_heldFor) ArmCompletion(*std::exchange(m_heldFor, std::nullopt));
  // The host waits for "cameraFinish", and the swing stays locked until it has come.
  if (std::exchange(m_completionOwed, false)) OnAnimComplete();
}

// Only a flight under way needs care; a pending release is left to its timer. Under a cover the
// rest of the wait is saved: due at 13.1 and covered at 12.0, it keeps 1.1 s for OnEnable to arm
// again. m_flying stays true in both cases until OnAnimComplete has run.
void RoomSceneGuide::OnDisable() {
  if (!m_flying) return;
  CancelCalls(COMPLETE_CALL);
  if (GetNode().IsCovered()) {
    m_heldFor = static_cast<float>(std::max(m_completeAt - Time::Now(), 0.0));
    return;
  }
  if (m_camera) {
    m_camera->GetNode().SetPosition(m_startPosition);
    m_camera->GetNode().SetRotation(m_startRotation);
  }
  m_completionOwed = true;
}

void RoomSceneGuide::OnDestroy() { ClearAnimation(); }

void RoomSceneGuide::MoveDebugMarker(Ref<Node>& marker, const char* name, const Vec3& point) {
  // Each marker is made once and then only moved. With debugging off nothing is made, and a marker
  // already there stays where it was.
  if (!m_debugEnable) return;
  if (!marker) {
    marker = CreatePrimitive(PrimitiveType::Cube, name);
    // A marker is for the eye, and must neither catch fingers nor stop the swing's corner rays.
    if (const Ref<Collider> collider = marker->GetComponent<Collider>()) collider->DestroyNow();
    marker->SetLocalScale(Vec3(MARKER_SIZE));
  }
  marker->SetPosition(point);
}

}  // namespace Kivo
