// The room camera's swing about the room's centre, by a horizontal drag in eased steps or, while no drag is pending,
// by the phone's turn as its gyroscope reports it. It stays within 30 degrees either way, and within less where the
// top corners of the view would look past the room's walls. It lives on the room camera's object; the camera guide
// locks it while it flies.
//
// Drags reach it through relays: RoomSceneDragEvent on the room's objects and on a quad far behind them hands each
// drag to the room component, which passes it on. Main thread only.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "runtime/namespaces.h"

namespace Kivo {

class RoomSceneRotate : public Component {
public:
  static constexpr char Tag[] = "RoomSceneRotate";
  static constexpr float MaxRotateAnglePerFrame = 2;
  static constexpr float RotateAngleLerp = 0.5f;
  static constexpr float StartBorderCheckAngle = 25;
  /// The widest swing either way, in degrees.
  static constexpr float MAX_ROTATE_ANGLE = 30;
  /// How far the corner rays look for a wall.
  static constexpr float BORDER_RAY_LENGTH = 90;

  /// Also switches the gyroscope. From then on the component's first frame leaves the choice alone.
  void SetEnableRotate(bool enableRotate);
  /// Switches the gyroscope on and allows the swing, as the component's first frame does.
  void Init();
  bool IsRotateEnabled() const { return m_enableRotate; }

  void BeginDrag(const PointerEvent& data);
  void Dragging(const PointerEvent& data);
  void EndDrag(const PointerEvent& data);

  /// Degrees, positive or negative, away from where the camera stood.
  float RotateAngle() const { return m_hasRotateAngle; }
  float MaxRotateAngle() const { return m_maxRotateAngle; }
  /// Degrees of drag not yet turned.
  float PendingAngle() const { return m_fingerMoveX; }
  Vec3 GyroInput() const { return m_gyroInput; }
  float GyroFactor() const { return m_gyroFactor; }
  void SetGyroFactor(float factor) { m_gyroFactor = factor; }

protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

private:
  void RotateCamera(float rotateAngle);
  /// Whether both top corners of the view meet a collider.
  bool SeesWallsAtTheTop() const;

  bool m_enableRotate = false;
  /// Someone has chosen, and the first frame does not choose again.
  bool m_enableChosen = false;
  float m_fingerMoveX = 0;
  bool m_isDragging = false;
  Vec3 m_gyroInput{0};
  int m_gyroUpateRate = 30;
  float m_gyroFactor = 1;
  float m_maxRotateAngle = MAX_ROTATE_ANGLE;
  float m_hasRotateAngle = 0;
};

/// Hands the drags on its node, or below it, to whoever listens.
class RoomSceneDragEvent : public Component, public DragHandler {
public:
  void OnDragBegin(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnDragEnd(const PointerEvent& event) override { onEndDrag(event); }

  Event<const PointerEvent&> onBeginDrag;
  Event<const PointerEvent&> onDrag;
  Event<const PointerEvent&> onEndDrag;
};

}  // namespace Kivo
