/*
 * Turns the design's size into the camera's orthographic size, which is half the height of the
 * view, once and from the screen as it is at creation.
 */
#include "kit/images/camera_fitter.h"

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"

namespace Kivo {

float CameraFitter::OrthographicSize() const {
  const Vec2 halfMetres = designResolution / 100.0f * 0.5f;
  const Vec2 screen(Screen::Current().Width(), Screen::Current().Height());
  switch (resolutionPolicy) {
    case ResolutionPolicy::FixedHeight: return halfMetres.y;
    // At the default design the half width is 8.12, so a 2:1 screen gets 4.06; FixedHeight gives
    // 3.75 on any screen.
    case ResolutionPolicy::FixedWidth: return halfMetres.x / (screen.x / screen.y);
  }
  return 0;
}

void CameraFitter::OnCreate() {
  const float size = OrthographicSize();
  GetNode().GetComponent<Camera>()->orthographicSize = size;
  EngineLog::Info(Format("{0} orthoSize : {1}", GetNode().Name(), size));
}

}  // namespace Kivo
