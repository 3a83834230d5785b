// The close-up's camera sequences of GestureRecognizerPersp.
#include <cmath>

#include "engine/core/time.h"
#include "runtime/log/log.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"

namespace Kivo {
namespace {

/// Post-processing weights of the close-up and of the far view.
constexpr float PostProcessNear = 1;
constexpr float PostProcessFar = 0;

}  // namespace

// Outside the far view the stored rotation must survive, because DoNoFocusAnim derives the way
// back from its pitch; the camera's rotation during a close-up would give a wrong one.
void GestureRecognizerPersp::SaveCameraData() {
  // Between two characters the far view's angle stays.
  if (m_currentFocusState == FocusState::None && m_mainCamera) {
    m_cameraRotationBeforFocus = m_mainCamera->GetNode().Rotation();
  }
}

// Call before DoFocusPosition, which reads the stored character and point. A null character still
// replaces the old one but leaves the stored point as it was.
void GestureRecognizerPersp::GetReadyBeforFocus(const Ref<IFocusPlayer>& playerController) {
  m_focusPlayerController = playerController;
  if (m_currentFocusState != FocusState::FocusIng) SaveCameraData();
  if (playerController) m_playerFocusPosition = playerController->FocusPosition();
}

void GestureRecognizerPersp::GetReadyBeforeFocusByPos(const Vec3& position) {
  if (m_currentFocusState != FocusState::FocusIng) SaveCameraData();
  m_playerFocusPosition = position;
}

void GestureRecognizerPersp::SetReadyBeforFocusPlayerController(const Ref<IFocusPlayer>& playerController) {
  m_focusPlayerController = playerController;
}

void GestureRecognizerPersp::DoFocusPosition(float ratio) {
  if (!m_focusPlayerController || !CameraManager) return;
  try {
    StartRoutine(DoFocusAnim(ratio));
  } catch (const std::exception& error) {
    Log::e(TAG, "DoFocusAnim error {0}", error.what());
  }
  BlendPostProcessing(PostProcessNear);
}

// In the far view no sequence starts, yet the post-processing still goes to the far weight.
void GestureRecognizerPersp::DoNoFocusAction() {
  if (m_currentFocusState == FocusState::Focused) {
    Log::i(TAG, "DoNoFocusAction(2)");
    StartRoutine(DoNoFocusAnim());
  } else if (m_currentFocusState == FocusState::FocusIng) {
    Log::i(TAG, "DoNoFocusAction(1)");
    StartRoutine(DoNoFocusAnim());
  }
  BlendPostProcessing(PostProcessFar);
}

void GestureRecognizerPersp::BlendPostProcessing(float weight) {
  if (const Ref<StatePlazaSceneSettings> settings = StatePlazaSceneSettings::Instance()) {
    settings->BlendPostProcessing(weight);
  }
}

// It waits before it raises, so the first events come a frame after the start. The end is tested
// only after a pair of events, so the last pair may fall on or just past it.
Routine GestureRecognizerPersp::RaiseMovingEvents() {
  const double end = Time::Now() + FocusDuration;
  while (!Time::HasReached(end)) {
    co_await NextFrame{};
    OnCameraMoving();
    OnCameraZooming();
  }
}

Routine GestureRecognizerPersp::DoFocusAnim(float ratio) {
  // The ratio counts from the bottom of the screen and the aim from the top: feet at 0.3 give an
  // aim of 0.7.
  const float aimY = 1 - ratio;
  Log::i(TAG, "DoFocusAnim() ratio = {0}", aimY);
  StatePlazaCameraManager& rig = *CameraManager;
  // This has to be decided before the state is overwritten below, since only a finished close-up
  // lets the near camera glide. A target within the tolerance takes the other branch, which also
  // applies the new aim.
  if (m_currentFocusState == FocusState::Focused && rig.NearTargetTransform &&
      glm::distance(rig.NearTargetTransform->Position(), m_playerFocusPosition) >
          StatePlazaCameraManager::SAME_POSITION_TOLERANCE) {
    // From one character to the next the near camera glides, and keeps its aim.
    Tween::Move(rig.NearTargetTransform, m_playerFocusPosition, FocusDuration);
    Log::i(TAG, "DoFocusAnim(1)");
  } else {
    rig.Change2NearCamera(m_playerFocusPosition, aimY);
    Log::i(TAG, "DoFocusAnim(2)");
  }
  m_currentFocusState = FocusState::FocusIng;
  Log::i(TAG, "DoFocusAnim(3)");
  co_await RaiseMovingEvents();
  Log::i(TAG, "DoFocusAnim complete at frame {0}", Time::FrameCount());
  Log::i(TAG, "OnFocusAnimComplete()");
  // The state changes before the callbacks, so whoever they reach already reads Focused.
  m_currentFocusState = FocusState::Focused;
  if (m_focusPlayerController) m_focusPlayerController->OnFocusAnimEnd(true);
  OnCameraMoveEnd();
}

Routine GestureRecognizerPersp::DoNoFocusAnim() {
  Log::i(TAG, "DoNoFocusAnim()");
  m_currentFocusState = FocusState::FocusIng;
  const Vec3 p = m_playerFocusPosition;
  const Vec3 f = FarTarget().Position();
  // From the far target's height, the point whose line of sight at the far view's pitch passes through the character.
  // A level far view would never reach it, and keeps the character straight ahead.
  const float slope = std::tan(glm::radians(ToEuler(m_cameraRotationBeforFocus).x));
  // With the far target 2 above the character, a pitch of 45 degrees (slope 1) puts it 2 back in
  // z, and one of 30 degrees (slope about 0.577) about 3.46 back. Near-zero slopes are kept out of
  // the division.
  const float back = std::abs(slope) > 1e-4f ? std::abs(f.y - p.y) / slope : 0;
  CameraManager->Change2FarCamera({p.x, f.y, p.z - back});
  co_await RaiseMovingEvents();
  Log::i(TAG, "DoNoFocusAnim complete at frame {0}", Time::FrameCount());
  Log::i(TAG, "OnNoFocusAnimComplete()");
  // From here OnFrame eases pans and rubber bands again, and gestures are accepted. The character
  // is told before its reference is dropped, or the call would have no receiver.
  m_currentFocusState = FocusState::None;
  if (m_focusPlayerController) m_focusPlayerController->OnFocusAnimEnd(false);
  m_focusPlayerController = nullptr;
  OnCameraMoveEnd();
  OnBlurEnd();
}

}  // namespace Kivo
