/*
 * Turns drags, pinches and scripted moves into travel of the far target, with the main camera
 * carried along by the same vector except in a glide, which moves the target alone. A drag only
 * stores a pan goal, while a pinch moves at once and stores a rubber-band position; OnFrame then
 * eases towards whichever is set, the rubber band first. A zero vector in either field means that
 * nothing is pending, so these fields are both goal and state. Any focus state but None suspends
 * that easing. The slots given to SetPlayerPositionList size the border, which a pan consults once
 * the finger is up.
 */
#include "scenes/plaza/camera/gesture_recognizer_persp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/input/pointer.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

// The squared length is compared, so vectors shorter than 0.00001 count as zero.
bool IsZero(const Vec3& vector) { return glm::dot(vector, vector) < 1e-10f; }

}  // namespace

void GestureRecognizerPersp::OnStart() {
  m_touchEventManager = GetNode().GetComponent<TouchEventManager>();
  if (m_touchEventManager) {
    m_moveListener = m_touchEventManager->OnMoveEvent.Add(this, [this](Vec2 delta) { OnMove(delta); });
    m_zoomListener = m_touchEventManager->OnZoomEvent.Add(
        this, [this](Vec2 center, float scaleRatio) { OnZoom(center, scaleRatio); });
    m_clickListener = m_touchEventManager->OnClickEvent.Add(this, [this](Vec2 position) { OnClick(position); });
  } else {
    Log::e(TAG, "OnCreate(): no TouchEventManager on {0}", GetNode().Name());
  }
  m_mainCamera = sceneCamera;
  // Without a camera the listeners stay registered: drags still pan the far target, while pinches
  // and taps are refused.
  if (!m_mainCamera) {
    Log::e(TAG, "OnCreate(): no camera");
    return;
  }
  m_cameraRotationBeforFocus = m_mainCamera->GetNode().Rotation();
  // Read once, so later zooming does not shift the band: a camera that starts at height 12 may
  // rest between 10 and 12.
  m_maxCameraHight = m_mainCamera->GetNode().Position().y;
  m_minCameraHight = m_maxCameraHight - ZoomCameraHightGap;
  EngineLog::Info(Format("^^^ maxCameraHight {0}", m_maxCameraHight));
  EngineLog::Info(Format("^^^ minCameraHight {0}", m_minCameraHight));
}

void GestureRecognizerPersp::OnEnable() {
  // Once set, the ratios stay: turning the device later changes nothing.
  if (m_screenWidthRatio == 0 || m_screenHeightRatio == 0) {
    const Screen& screen = Screen::Current();
    // On a screen 1125 pixels wide the ratio is 0.667, so a drag of 100 pixels counts as 66.7
    // design pixels and, at 0.15 each, as 10 world units.
    m_screenWidthRatio = BaseScreenWidth / static_cast<float>(screen.Width());
    m_screenHeightRatio = BaseScreenHeight / static_cast<float>(screen.Height());
  }
}

void GestureRecognizerPersp::OnDisable() { StopMove(); }

void GestureRecognizerPersp::OnDestroy() {
  if (!m_touchEventManager) return;
  m_touchEventManager->OnMoveEvent.Remove(m_moveListener);
  m_touchEventManager->OnZoomEvent.Remove(m_zoomListener);
  m_touchEventManager->OnClickEvent.Remove(m_clickListener);
}

void GestureRecognizerPersp::SetEnable(bool enable) { m_isEnableGesture = enable; }

Node& GestureRecognizerPersp::FarTarget() const { return *CameraManager->FarTargetTransform; }

bool GestureRecognizerPersp::IsPanRunning() const { return !IsZero(m_targetMovePosition); }

bool GestureRecognizerPersp::IsZoomThresholdSet() const { return !IsZero(m_zoomThresholdPosition); }

// With no rubber band pending a drag never waits. Otherwise it is refused up to and including 500
// ms after the last pinch step.
bool GestureRecognizerPersp::IsCanMove() const {
  return !IsZoomThresholdSet() || WallClock::NowMs() - m_lastZoomMillisecond > ZOOM_DRAG_LOCK_MS;
}

bool GestureRecognizerPersp::IsCameraOutOfBorder() const {
  return m_mainCamera && m_cameraBorder.IsOutOfBorder(m_mainCamera->GetNode().Position());
}

void GestureRecognizerPersp::MoveFarTargetTo(const Vec3& position) {
  Node& farTarget = FarTarget();
  const Vec3 travel = position - farTarget.Position();
  farTarget.SetPosition(position);
  if (m_mainCamera) m_mainCamera->GetNode().SetPosition(m_mainCamera->GetNode().Position() + travel);
}

void GestureRecognizerPersp::OnFrame() {
  if (!m_touchEventManager || m_currentFocusState != FocusState::None ||
      m_touchEventManager->GetCurrentTouchState() == TouchState::PinchZoom) {
    return;
  }
  if (IsZoomThresholdSet()) {
    ZoomReboundStep();
  } else if (IsPanRunning()) {
    MoveStep();
  }
}

void GestureRecognizerPersp::OnMove(Vec2 deltaPosition) {
  if (!m_isEnableGesture) {
    Log::i(TAG, "OnMove(1)->return; Because: isEnableGesture = {0}", m_isEnableGesture);
    return;
  }
  const bool canMove = IsCanMove();
  if (m_currentFocusState != FocusState::None || !canMove) {
    Log::i(TAG, "HandleMove(1)->return; Because: currentFocusState = {0} || IsCanMove={1}", m_currentFocusState,
           canMove);
    return;
  }
  // A glide left running would go on writing the far target's position against the pan.
  InterruptLocalAction();
  if (IsZoomThresholdSet() && m_mainCamera) {
    // The camera jumps to where the rubber band was taking it.
    MoveFarTargetTo(m_zoomThresholdPosition - m_mainCamera->GetNode().Position() + FarTarget().Position());
    m_zoomThresholdPosition = Vec3(0);
  }
  m_isReturnBorderIng = false;
  m_isTouchMove = true;
  const float factor = IsCameraOutOfBorder() ? OUT_OF_BORDER_DRAG : 1;
  // The target moves against the finger, so that the ground seems to follow it.
  const Vec3 step(-deltaPosition.x * m_screenWidthRatio * MoveRatioX, 0,
                  -deltaPosition.y * m_screenHeightRatio * MoveRatioZ);
  // Each step starts from where the target is now, not from the previous goal, so the unfinished
  // part of earlier steps does not pile up.
  m_targetMovePosition = FarTarget().Position() + factor * step;
  Log::d(TAG, "HandleMove(2)->move, targetMovePosition = {0}", m_targetMovePosition);
  OnCameraMoving();
  // A finger held still over a far target at the origin aims at the origin, which is no pan at all: without this the
  // camera would count as moving until the next real drag.
  if (!IsPanRunning()) OnCameraMoveEnd();
}

void GestureRecognizerPersp::InterruptLocalAction() {
  if (!m_localTweener.IsPlaying()) return;
  m_localTweener.Kill();
  Log::i(TAG, "InterruptLocalAction()");
  m_localTweener = {};
}

void GestureRecognizerPersp::MoveStep() {
  const float rate = m_isReturnBorderIng ? RETURN_BORDER_SPEED : MoveSpeed;
  // At 60 frames a second a pan covers 0.025 of the remaining gap per frame, and a return to the
  // border 0.25. The clamp keeps a long frame from overshooting the goal.
  const float t = Clamp01(rate * Time::Delta());
  const Vec3 last = FarTarget().Position();
  const Vec3 position = last + (m_targetMovePosition - last) * t;
  MoveFarTargetTo(position);
  OnCameraMoving();
  // While a finger is down the border is not enforced and the pan cannot end here.
  if (m_touchEventManager->GetCurrentTouchState() != TouchState::None) return;

  const bool wasInside = !m_cameraBorder.IsArrivedBorder(last);
  const bool isInside = !m_cameraBorder.IsArrivedBorder(position);
  // Only the frame that crosses from inside bounces. Clearing the touch flag keeps the next frame,
  // which may still be outside, from replacing the rebound goal with a return.
  if (wasInside && !isInside) {
    m_targetMovePosition = m_cameraBorder.GetReboundPosition(position, last);
    m_isTouchMove = false;
    return;
  }
  // The finger lifted with the target already beyond an edge. The flag is cleared at the end of
  // this step, so the nearest point is chosen once and the following frames only ease towards it.
  if (m_cameraBorder.IsOutOfBorder(position) && m_isTouchMove) {
    m_isReturnBorderIng = true;
    m_targetMovePosition = m_cameraBorder.GetClosestPointOnQuadrilateral(position);
  } else {
    const float distance = glm::distance(position, m_targetMovePosition);
    if (isInside && !m_cameraBorder.IsArrivedBorder(m_targetMovePosition) && distance < ArrivedTargetDistance) {
      StopMove();
    } else if (std::abs(distance - glm::distance(last, m_targetMovePosition)) < ArrivedBorderDiff) {
      StopMove();
    }
  }
  m_isTouchMove = false;
}

void GestureRecognizerPersp::StopMove() {
  // Without a running pan nothing is raised, so callers may stop freely without causing an extra
  // OnCameraMoveEnd.
  if (!IsPanRunning()) return;
  Log::i(TAG, "StopMove()");
  m_isReturnBorderIng = false;
  m_targetMovePosition = Vec3(0);
  OnCameraMoveEnd();
}

void GestureRecognizerPersp::OnZoom(Vec2 centerPosition, float scaleRatio) {
  if (!m_isEnableGesture || m_currentFocusState != FocusState::None || m_isReturnBorderIng || !m_mainCamera) {
    Log::i(TAG, "OnZoom(1)->return; Because: isEnableGesture = {0} || currentFocusState={1} || isReturnBorderIng = {2}",
           m_isEnableGesture, m_currentFocusState, m_isReturnBorderIng);
    return;
  }
  StopMove();
  // A pinch ratio of 1.2 gives a depth of 2.1 along the ray, and 0.63 once the step would leave
  // the height band; a ratio below 1 gives a negative depth and moves the camera back.
  const float depth = (scaleRatio - 1) * ScaleSpeed;
  Vec3 candidate = m_mainCamera->ScreenToWorldPoint({centerPosition, depth});
  if (!UpdateZoomThreshold(candidate)) {
    candidate = m_mainCamera->ScreenToWorldPoint({centerPosition, depth * BEYOND_BAND_SHARE});
  }
  MoveFarTargetTo(FarTarget().Position() + candidate - m_mainCamera->GetNode().Position());
  OnCameraMoving();
  OnCameraZooming();
  m_lastZoomMillisecond = WallClock::NowMs();
}

bool GestureRecognizerPersp::UpdateZoomThreshold(const Vec3& candidate) {
  // Seeding with the camera's position marks the rubber band as pending even when the first step
  // already leaves the band. A pinch that stays within it also leaves the mark, so ZoomReboundStep
  // runs afterwards and raises the closing OnCameraMoveEnd.
  if (!IsZoomThresholdSet()) m_zoomThresholdPosition = m_mainCamera->GetNode().Position();
  const bool within = m_minCameraHight <= candidate.y && candidate.y <= m_maxCameraHight;
  // A candidate outside the band leaves the last stored x and z, so the camera eases back to where
  // it left the band rather than to a point straight below or above.
  if (within) m_zoomThresholdPosition = candidate;
  m_zoomThresholdPosition.y = std::clamp(m_zoomThresholdPosition.y, m_minCameraHight, m_maxCameraHight);
  return within;
}

void GestureRecognizerPersp::ZoomReboundStep() {
  if (!m_mainCamera) return;
  const Vec3 far = FarTarget().Position();
  const Vec3 destination = m_zoomThresholdPosition - m_mainCamera->GetNode().Position() + far;
  // ZoomReboundDuration acts as a rate per second: at 60 frames a second each frame covers a tenth
  // of the gap.
  const float t = Clamp01(ZoomReboundDuration * Time::Delta());
  MoveFarTargetTo(far + (destination - far) * t);
  // The border is anchored at the far target's height and z, both of which the step has just
  // changed.
  SetCameraBorder();
  OnCameraMoving();
  OnCameraZooming();

  const float height = m_mainCamera->GetNode().Position().y;
  const float nearest = std::min(std::abs(height - m_minCameraHight), std::abs(height - m_maxCameraHight));
  // Easing alone would only creep up on the limit. With a band of 10 to 12, a camera at 12.04 is
  // near enough and jumps the rest.
  if (nearest < ZoomThresholdDistance || (m_minCameraHight <= height && height <= m_maxCameraHight)) {
    MoveFarTargetTo(destination);
    m_zoomThresholdPosition = Vec3(0);
    OnCameraMoveEnd();
  }
}

void GestureRecognizerPersp::OnClick(Vec2 targetPosition) {
  // Focused is let through, so a tap during a close-up can still pick a character.
  if (!m_isEnableGesture || m_currentFocusState == FocusState::FocusIng || !m_mainCamera) {
    Log::i(TAG, "OnClick(4)->return; Because: isEnableGesture = {0} || currentFocusState={1}", m_isEnableGesture,
           m_currentFocusState);
    return;
  }
  // The ray goes through where the finger lifted, which the touch list still holds in this frame.
  const FingerManager fingers;
  const Vec2 pointer = fingers.touch1() ? fingers.touch1position() : targetPosition;
  // A tap that a control took, such as a character's bubble, is that control's alone: it picks nothing behind it.
  if (const Ref<Node> control = ClickTargetAt(pointer)) {
    Log::i(TAG, "OnClick(6)->return; Because: the tap is {0}'s", control->Name());
    return;
  }
  const auto hit = CastRay(m_mainCamera->ScreenPointToRay(pointer));
  if (!hit) return;
  const Ref<Node> hitNode = &hit->collider->GetNode();
  Log::i(TAG, "OnClick(5)-> raycast hit {0}", hitNode->Name());
  // The pan ends first, so its OnCameraMoveEnd precedes whatever the listeners of the tap start.
  StopMove();
  OnFocusEvent(hitNode, m_currentFocusState);
}

void GestureRecognizerPersp::DoLocalAction(const Vec3& playerPosition, bool isCut) {
  // A pan still pending would pull the far target away from the new position on the next frame.
  StopMove();
  if (isCut) {
    MoveFarTargetTo(playerPosition);
    OnCameraMoving();
    OnCameraMoveEnd();
    return;
  }
  // A second glide does not stop a first one; a drag stops the latest.
  m_localTweener = Tween::Move(CameraManager->FarTargetTransform, playerPosition, LocalDuration)
                       .OnUpdate(Guarded(this, [this] { OnCameraMoving(); }))
                       .OnComplete(Guarded(this, [this] { OnCameraMoveEnd(); }));
}

void GestureRecognizerPersp::SetPlayerPositionList(std::span<const Vec3> list, int playerSize) {
  if (list.empty()) {
    Log::w(TAG, "SetPlayerPositionList(): no slots");
    return;
  }
  // The border never spans slots that are not there, however many characters are counted.
  const size_t count = std::clamp<size_t>(static_cast<size_t>(std::max(playerSize, 1)), 1, list.size());
  // The y of these two vectors holds the slots' z.
  Vec2 low(list[0].x, list[0].z);
  Vec2 high = low;
  for (const Vec3& slot : list.first(count)) {
    low = glm::min(low, Vec2(slot.x, slot.z));
    high = glm::max(high, Vec2(slot.x, slot.z));
  }
  playerBottomLeftCorner = {low.x, 0, low.y};
  playerTopRightCorner = {high.x, 0, high.y};
  playerCenterPosition = (playerBottomLeftCorner + playerTopRightCorner) * 0.5f;
  // From 11 slots on the border shrinks: slots spanning x from -4 to 4 and z from -10 to 10 leave
  // -3.5 to 3.5 and -6.5 to 6.5.
  const Vec3 margin = count > static_cast<size_t>(BorderOffsetThreshold) ? BORDER_MARGIN : Vec3(0);
  bottomLeftVector = playerBottomLeftCorner - playerCenterPosition + margin;
  topRightVector = playerTopRightCorner - playerCenterPosition - margin;
  SetCameraBorder();
}

void GestureRecognizerPersp::SetCameraBorder() {
  const Vec3 far = FarTarget().Position();
  // The anchor's x stays 0, so panning sideways never carries the border along. A far target at
  // (3, 1, -8) with corner vectors of 4 by 6 gives x from -4 to 4 and z from -14 to -2; at height
  // 0 the anchor is the origin.
  const Vec3 anchor = far.y != 0 ? Vec3(0, far.y, far.z) : Vec3(0);
  m_cameraBorder.SetBorder(anchor + bottomLeftVector, anchor + topRightVector);
}

}  // namespace Kivo
