#include "scenes/room/room_scene_rotate.h"

#include <cmath>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/input/gyroscope.h"
#include "engine/render/camera.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

/// Below this, nothing is pending.
constexpr float PENDING_EPSILON = 0.0001f;
/// A pending angle at most this large is halved each frame; a larger one turns by the largest step.
constexpr float EASED_BELOW = 3;

}  // namespace

void RoomSceneRotate::SetEnableRotate(bool enableRotate) {
  m_enableChosen = true;
  m_enableRotate = enableRotate;
  // The guide lets the swing go on a timer that runs on while a scene is over the room; the sensor waits for the
  // room to be seen again.
  Gyroscope::SetEnabled(enableRotate && IsLive());
  Log::e(Tag, "SetEnableRotate enableRotate={0}", enableRotate);
}

void RoomSceneRotate::Init() {
  Gyroscope::SetEnabled(true);
  m_enableRotate = true;
}

void RoomSceneRotate::OnStart() {
  // The guide may have locked the swing before this first frame.
  if (!m_enableChosen) Init();
}

void RoomSceneRotate::OnEnable() {
  if (m_enableRotate) Gyroscope::SetEnabled(true);
}

void RoomSceneRotate::OnDisable() {
  // Nobody swings a hidden room, and the sensor costs power.
  Gyroscope::SetEnabled(false);
}

void RoomSceneRotate::BeginDrag(const PointerEvent&) {
  m_fingerMoveX = 0;
  Log::d(Tag, "BeginDrag click begin && Drag begin");
}

void RoomSceneRotate::Dragging(const PointerEvent& data) {
  m_isDragging = true;
  const float moveX = -data.delta.x / static_cast<float>(m_gyroUpateRate);
  float pending = m_fingerMoveX * moveX > 0 ? m_fingerMoveX + moveX : moveX;
  if (std::abs(m_hasRotateAngle + pending) > m_maxRotateAngle) {
    pending = (pending > 0 ? m_maxRotateAngle : -m_maxRotateAngle) - m_hasRotateAngle;
  }
  m_fingerMoveX = pending;
  Log::d(Tag,
         "Dragging move_x:{0}, isDragging={1} Time.deltaTime={2}, deltaX={3}, hasRotateAngle={4}, "
         "MaxRotateAngle={5}",
         moveX, m_isDragging, Time::Delta(), m_fingerMoveX, m_hasRotateAngle, m_maxRotateAngle);
}

void RoomSceneRotate::EndDrag(const PointerEvent&) {
  m_isDragging = false;
  Log::d(Tag, "EndDrag m_isDragging={0}", m_isDragging);
}

void RoomSceneRotate::OnFrame() {
  Gyroscope::SetUpdateInterval(1.0f / static_cast<float>(m_gyroUpateRate));
  m_gyroInput = Gyroscope::RotationRateUnbiased() * m_gyroFactor;
  if (!m_enableRotate) return;

  float step = 0;
  if (m_isDragging || std::abs(m_fingerMoveX) > PENDING_EPSILON) {
    const float pending = m_fingerMoveX;
    step = std::abs(pending) <= EASED_BELOW ? pending * RotateAngleLerp
                                            : Clamp(pending, -MaxRotateAnglePerFrame, MaxRotateAnglePerFrame);
    m_fingerMoveX = pending - step;
  } else {
    // The rate is taken as degrees for this frame, as the swing has always felt.
    step = m_gyroInput.y;
  }
  RotateCamera(step);
}

void RoomSceneRotate::RotateCamera(float rotateAngle) {
  float target = m_hasRotateAngle + rotateAngle;
  if (target > m_maxRotateAngle || target < -m_maxRotateAngle) {
    target = target > m_maxRotateAngle ? m_maxRotateAngle : -m_maxRotateAngle;
    rotateAngle = target - m_hasRotateAngle;
  }
  m_hasRotateAngle = target;
  GetNode().TurnAbout(Vec3(0), AXIS_Y, rotateAngle);
  if (std::abs(m_hasRotateAngle) <= StartBorderCheckAngle || SeesWallsAtTheTop()) return;

  m_maxRotateAngle -= 1;
  RotateCamera(-rotateAngle);
  Log::e(Tag, "RotateCamera but exceed the scene m_maxRotateAngle:{0} m_hasRotateAngle:{1} rotateAngle:{2}",
         m_maxRotateAngle, m_hasRotateAngle, rotateAngle);
}

bool RoomSceneRotate::SeesWallsAtTheTop() const {
  const Ref<Camera> camera = GetNode().GetComponent<Camera>();
  if (!camera) return true;
  const Screen& screen = Screen::Current();
  const auto meetsWall = [&](float x) {
    return CastRay(camera->ScreenPointToRay({x, static_cast<float>(screen.Height())}), BORDER_RAY_LENGTH).has_value();
  };
  return meetsWall(static_cast<float>(screen.Width())) && meetsWall(0);
}

}  // namespace Kivo
