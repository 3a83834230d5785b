/*
 * Classifies the frame's touches by their number and passes each to a handler for its phase.
 * OnFrame sets the gesture type first, because the handlers act on it: one touch gives move steps,
 * two or more give pinch steps. Three pieces of memory link the frames: the last position of touch
 * 0, the last pinch distance, and the time and place where touch 0 came down. A zero in the first
 * two means that there is nothing to compare with yet, so the next step only records.
 */
#include "scenes/plaza/camera/touch_event_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "runtime/log/log.h"

namespace Kivo {

const Touch* FingerManager::touch1() const {
  const auto touches = Input::Touches();
  return touches.empty() ? nullptr : &touches[0];
}

const Touch* FingerManager::touch2() const {
  const auto touches = Input::Touches();
  return touches.size() < 2 ? nullptr : &touches[1];
}

Vec2 FingerManager::touch1position() const {
  const Touch* touch = touch1();
  return touch ? touch->position : Vec2(0);
}

Vec2 FingerManager::touch2position() const {
  const Touch* touch = touch2();
  return touch ? touch->position : Vec2(0);
}

// Touch 0 counts as the first finger, so when it leaves the list, the answer changes to the finger
// that moves up into its place.
int FingerManager::GetFirstFingerIndex() const {
  const Touch* touch = touch1();
  return touch ? touch->finger : INVALID_ID;
}

int FingerManager::GetFingerCount() const { return static_cast<int>(Input::Touches().size()); }

void FingerManager::Reset() { Log::i(TAG, "Reset()"); }

void TouchEventManager::OnEnable() { Log::i(TAG, "OnEnable()"); }

void TouchEventManager::OnStart() { Log::i(TAG, "Start()"); }

void TouchEventManager::OnDisable() {
  Log::i(TAG, "OnDisable()");
  m_fingerManager.Reset();
}

// Drops the listeners, so nothing they captured is held or called through these events afterwards.
void TouchEventManager::OnDestroy() {
  Log::i(TAG, "OnDestroy()");
  OnMoveEvent.Clear();
  OnZoomEvent.Clear();
  OnClickEvent.Clear();
}

void TouchEventManager::OnFrame() {
  UpdateGestureType();
  // The list stays as it is until the next frame, whatever a listener does.
  const auto touches = Input::Touches();
  // A finger that rests still goes through FingerMove, so a single resting finger raises
  // OnMoveEvent with a zero step in each frame.
  for (const Touch& touch : touches) {
    switch (touch.phase) {
      case TouchPhase::Began: FingerDown(touch); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: FingerMove(); break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled: FingerUp(touch); break;
    }
  }
}

// The lifted finger still counts in its last frame, so a pinch becomes a move only in the frame
// after one of two fingers lifts.
void TouchEventManager::UpdateGestureType() {
  m_lastTouchState = m_currentTouchState;
  const int count = m_fingerManager.GetFingerCount();
  m_currentTouchState = count >= 2 ? TouchState::PinchZoom : count == 1 ? TouchState::TouchMove : TouchState::None;
  if (m_currentTouchState != m_lastTouchState) {
    Log::d(TAG, "UpdateGestureType()-> lastTouchState = {0}, currentTouchState = {1}", m_lastTouchState,
           m_currentTouchState);
  }
}

void TouchEventManager::FingerDown(const Touch& touch) {
  Log::i(TAG, "FingerDown()-> fingerId = {0} ---------------", touch.finger);
  // A new finger changes which distance is measured, so the pinch starts afresh: the next pinch
  // step stores its distance and raises nothing.
  m_lastZoomDistance = 0;
  // Only touch 0 can begin a tap. A second finger that comes down leaves the stored time and place
  // alone.
  if (touch.finger == m_fingerManager.GetFirstFingerIndex()) {
    m_clickTime = Time::Now();
    m_clickPosition = touch.position;
    Log::i(TAG, "SetClickData(1)-> fingerId = {0}, clickPosition = {1}", touch.finger, m_clickPosition);
  }
  // Makes the next one-finger step start from where touch 0 is now rather than from where an
  // earlier drag ended.
  SetLastMovePosition();
  m_lastTouchState = m_currentTouchState;
}

void TouchEventManager::SetLastMovePosition() {
  if (m_fingerManager.GetFingerCount() == 0) {
    Log::w(TAG, "SetLastMovePosition(1)->return; Because: fingerManager.GetFingerCount() = {0}",
           m_fingerManager.GetFingerCount());
    return;
  }
  if (!m_fingerManager.touch1()) {
    Log::w(TAG, "SetLastMovePosition(2)->return; Because: fingerManager.finger1 == null");
    return;
  }
  m_lastMovePosition = m_fingerManager.touch1position();
  Log::d(TAG, "SetLastMovePosition(3)-> lastMovePosition = {0}", m_lastMovePosition);
}

// Both handlers are called, but the gesture type lets at most one act. It runs once per moving or
// resting touch, so with two such touches the second pass of a frame finds the distance unchanged
// and raises a ratio of 1.
void TouchEventManager::FingerMove() {
  UpdateGestureType();
  HandPinchZoom();
  HandMove();
  // Once a touch has been handled, both states are equal. A listener sees them differ only if it
  // is called before this point in the frame of the change.
  m_lastTouchState = m_currentTouchState;
}

void TouchEventManager::HandPinchZoom() {
  if (m_currentTouchState != TouchState::PinchZoom) {
    Log::d(TAG, "HandPinchZoom(1)->return; Because: currentTouchState != TouchState.PinchZoom, currentTouchState = {0}",
           m_currentTouchState);
    return;
  }
  if (m_fingerManager.GetFingerCount() < 2) {
    Log::w(TAG, "HandPinchZoom(2)->return; Because: fingerManager.GetFingerCount() < 2");
    return;
  }
  // Forgets the drag position, so when one finger is left after a pinch, its first step only
  // records. Otherwise the view would jump by the distance covered during the pinch.
  m_lastMovePosition = Vec2(0);
  const Touch* first = m_fingerManager.touch1();
  const Touch* second = m_fingerManager.touch2();
  if (!first || !second) {
    Log::w(TAG, "HandPinchZoom(3)->return; Because: fingerManager.finger1 = {0},  fingerManager.finger2 = {1}",
           first ? "Touch" : "", second ? "Touch" : "");
    return;
  }
  const float distance = glm::distance(first->position, second->position);
  // Also keeps the division below from having a zero divisor: two touches at the same point store
  // 0, and the next step starts over.
  if (m_lastZoomDistance == 0) {
    m_lastZoomDistance = distance;
    Log::w(TAG, "HandPinchZoom(4)->return; Because: lastZoomDistance == default");
    return;
  }
  // From 200 to 250 pixels the ratio is 50 / 200 + 1 = 1.25. From 100 to 300 it would be 3 and is
  // cut to 2, yet 300 is stored, so the part cut off is not made up later.
  const float ratio = std::clamp((distance - m_lastZoomDistance) / m_lastZoomDistance + 1, 0.5f, 2.0f);
  const Vec2 center = (first->position + second->position) * 0.5f;
  OnZoomEvent(center, ratio);
  m_lastZoomDistance = distance;
}

void TouchEventManager::HandMove() {
  if (m_currentTouchState != TouchState::TouchMove) {
    Log::d(TAG, "HandMove(1)->return; Because: currentTouchState != TouchState.TouchMove");
    return;
  }
  if (!m_fingerManager.touch1()) {
    Log::w(TAG, "HandMove(2)->return; Because: fingerManager.finger1 == null");
    return;
  }
  const Vec2 position = m_fingerManager.touch1position();
  if (m_lastMovePosition != Vec2(0)) {
    // Old minus new: a finger going from x = 100 to x = 90 gives +10, the way a camera moves to
    // keep the ground under the finger.
    const Vec2 delta = m_lastMovePosition - position;
    OnMoveEvent(delta);
    SetLastMovePosition();
    return;
  }
  SetLastMovePosition();
  Log::w(TAG, "HandMove(3)->return; Because: lastMovePosition == fingerManager.finger1.screenPosition;");
}

void TouchEventManager::FingerUp(const Touch& touch) {
  Log::i(TAG, "FingerUp()-> finger.fingerId = {0} ==================", touch.finger);
  UpdateGestureType();
  m_lastTouchState = m_currentTouchState;
  CheckClickAction(touch);
}

// Decides on lift whether touch 0 made a tap. The event carries the place where it came down, not
// where it lifted.
void TouchEventManager::CheckClickAction(const Touch& finger) {
  const int first = m_fingerManager.GetFirstFingerIndex();
  if (finger.finger != first) {
    Log::i(TAG,
           "CheckClickAction(1)->return; Because: finger.index != fingerManager.GetFirstFingerIndex(), (1) = {0}, "
           "(2) = {1}",
           finger.finger, first);
    return;
  }
  const double deltaTime = Time::Now() - m_clickTime;
  const float distance = glm::distance(finger.position, m_clickPosition);
  Log::d(TAG, "CheckClickAction(2)-> deltaTime = {0}, deltaPositin.magnitude = {1}", deltaTime, distance);
  // Both limits are exclusive. Down at (100, 100) and up at (109, 112) is exactly 15 pixels, so it
  // is no tap however quick it was.
  if (deltaTime < ClickDeltaTime && distance < ClickMagnitude) {
    Log::i(TAG, "CheckClickAction(3)-> OnClickEvent.Invoke(clickPosition);");
    OnClickEvent(m_clickPosition);
  }
  // Clears the press whether or not it was a tap, so a later lift is not measured against it.
  m_clickTime = 0;
  m_clickPosition = Vec2(0);
}

}  // namespace Kivo
