// The radar's wider view.
#include "engine/core/time.h"
#include "runtime/log/log.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"

namespace Kivo {

void GestureRecognizerPersp::SetRadarCameraFOV(float FOV) {
  if (CameraManager && CameraManager->FarCamera) CameraManager->FarCamera->fieldOfView = FOV;
}

// Without a far camera this reports the far view's width, so a request to go back finds nothing to
// change and raises no events.
float GestureRecognizerPersp::GetRadarCameraFOV() const {
  return CameraManager && CameraManager->FarCamera ? CameraManager->FarCamera->fieldOfView : FarFieldOfView;
}

void GestureRecognizerPersp::DoRadarCameraAnim(bool isFar2Radar) { StartRoutine(RadarCameraAnim(isFar2Radar)); }

Routine GestureRecognizerPersp::RadarCameraAnim(bool isFar2Radar) {
  // The old tween must stop before the width is read: one killed at 31 lets the new widening go on
  // from 31, and two running tweens would both write the lens.
  if (m_radarCameraTweener.IsPlaying()) {
    Log::i(TAG, "DoRadarCameraAnim(1)->is RadarCameraAnim ing");
    m_radarCameraTweener.Kill();
  }
  const float from = GetRadarCameraFOV();
  const float to = isFar2Radar ? RadarFieldOfView : FarFieldOfView;
  if (from == to) {
    Log::i(TAG, "DoRadarCameraAnim(2)->return; Because: current FOV = toFOV");
    co_return;
  }
  if (!isFar2Radar) {
    SetRadarCameraFOV(to);
    OnCameraMoving();
    OnCameraMoveEnd();
    co_return;
  }
  Log::i(TAG, "DoRadarCameraAnim(3)-> do camera fov anim start");
  m_radarCameraTweener = Tween::Value(this, from, to, RadarWidenDuration, [this, to](float value) {
    // Every other frame, and the last: the plaza's work for a move need not run each frame of three seconds.
    if (Time::FrameCount() % 2 != 0 && value != to) return;
    SetRadarCameraFOV(value);
    OnCameraMoving();
  });
  // The wait holds its own handle, because a later call may put another tween in the member and
  // this routine would then wait for that one.
  const Tween tween = m_radarCameraTweener;
  co_await Until{[tween] { return !tween.IsPlaying(); }};
  Log::i(TAG, "DoRadarCameraAnim(4)-> do camera fov anim end");
  OnCameraMoving();
  OnCameraMoveEnd();
}

}  // namespace Kivo
