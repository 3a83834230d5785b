#include "scenes/plaza/focus/boarder_detect_shot_camera.h"

#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "runtime/log/log.h"

namespace Kivo {

int BoarderDetectShotCamera::CheckOpaqueBorders(const Image& picture) {
  const int width = picture.width;
  const int height = picture.height;
  if (width <= 0 || height <= 0) return 0;
  const auto opaque = [&picture, width](int x, int y) {
    return picture.pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] > 0 ? 1 : 0;
  };
  int count = 0;
  for (int x = 0; x < width; ++x) {
    count += opaque(x, 0);
    if (height > 1) count += opaque(x, height - 1);
  }
  for (int y = 1; y + 1 < height; ++y) {
    count += opaque(0, y);
    if (width > 1) count += opaque(width - 1, y);
  }
  return count;
}

int BoarderDetectShotCamera::DoRelocate() {
  if (!_Camera) return 0;
  const int64_t start = WallClock::NowMs();
  Node& eye = _Camera->GetNode();
  // Only the test picture's alpha counts: colours, grading and shadows would change nothing of it.
  struct Plain {
    Camera& camera;
    bool postProcessing = camera.postProcessing;
    bool drawsShadows = camera.drawsShadows;
    bool drawsColours = camera.drawsColours;
    ~Plain() {
      camera.postProcessing = postProcessing;
      camera.drawsShadows = drawsShadows;
      camera.drawsColours = drawsColours;
    }
  } plain{*_Camera};
  _Camera->postProcessing = false;
  _Camera->drawsShadows = false;
  _Camera->drawsColours = false;
  const auto check = [this] {
    Graphics::Photograph(*_Camera, {CHECK_SIZE, CHECK_SIZE, 1}, m_testPicture);
    return CheckOpaqueBorders(m_testPicture);
  };
  int count = check();
  int loops = 0;
  while (count > 0 && loops < MaxLoopCount) {
    eye.SetPosition(eye.Position() - eye.Forward() * CameraMoveDistance);
    ++loops;
    count = check();
  }
  Log::i(TAG, "time cost: {0},loopCount: ${1}", WallClock::NowMs() - start, loops);
  return loops;
}

}  // namespace Kivo
