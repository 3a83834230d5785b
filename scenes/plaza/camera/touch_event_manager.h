// Turns the fingers on the screen into the plaza's three gestures: a one-finger move step, a two-finger pinch step and
// a tap. It reads the touch list only, once a frame, and raises its events inside that frame. The plaza's camera
// controller sits on the same node and listens; add this component first, so that the controller reads this frame's
// classification. Positions are screen pixels from the bottom left.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "runtime/namespaces.h"

namespace Kivo {

enum class TouchState { None = 0, TouchMove = 1, PinchZoom = 2 };

/// Answers questions about this frame's touches, the oldest finger first. A finger that lifted in this frame is still
/// among them.
class FingerManager {
public:
  static constexpr const char* TAG = "FingerManager";
  static constexpr int INVALID_ID = -1;

  /// Touch 0 and touch 1, or null when there are not that many.
  const Touch* touch1() const;
  const Touch* touch2() const;
  /// (0, 0) when the touch is missing.
  Vec2 touch1position() const;
  Vec2 touch2position() const;

  /// The finger of touch 0, or INVALID_ID without touches.
  int GetFirstFingerIndex() const;
  int GetFingerCount() const;
  void Reset();
};

class TouchEventManager : public Component {
public:
  static constexpr const char* TAG = "TouchEventManager";
  /// A tap lifts strictly within this many seconds and pixels of where it came down.
  static constexpr float ClickDeltaTime = 0.2f;
  static constexpr float ClickMagnitude = 15;

  /// The previous position of touch 0 minus its current one.
  Event<Vec2> OnMoveEvent;
  /// The midpoint of touches 0 and 1, and their distance over the previous distance, within [0.5, 2].
  Event<Vec2, float> OnZoomEvent;
  /// Where the tap came down.
  Event<Vec2> OnClickEvent;

  TouchState GetCurrentTouchState() const { return m_currentTouchState; }
  TouchState GetLastTouchState() const { return m_lastTouchState; }

protected:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void UpdateGestureType();
  void FingerDown(const Touch& touch);
  void FingerMove();
  void FingerUp(const Touch& touch);
  void SetLastMovePosition();
  void HandPinchZoom();
  void HandMove();
  void CheckClickAction(const Touch& finger);

  TouchState m_currentTouchState = TouchState::None;
  TouchState m_lastTouchState = TouchState::None;
  FingerManager m_fingerManager;
  /// Zero when there is none.
  Vec2 m_lastMovePosition{0};
  /// 0 when there is none.
  float m_lastZoomDistance = 0;
  double m_clickTime = 0;
  Vec2 m_clickPosition{0};
};

}  // namespace Kivo
