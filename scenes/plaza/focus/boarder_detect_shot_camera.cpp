/*
 * Photographs the camera's border, counts the pixels that aren't fully transparent, and repeats
 * this after each step back until the count is 0 or the steps run out. CheckOpaqueBorders makes
 * the same count on a whole picture.
 */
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
    // Four bytes a pixel, alpha last: in a picture 4 wide, the alpha of (1, 2) is byte 39. The
    // cast keeps the product out of int's range.
    return picture.pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] > 0 ? 1 : 0;
  };
  int count = 0;
  for (int x = 0; x < width; ++x) {
    count += opaque(x, 0);
    // The guards keep a single row or column from being counted twice. An opaque 3 x 3 picture
    // gives 6 here and 2 below.
    if (height > 1) count += opaque(x, height - 1);
  }
  for (int y = 1; y + 1 < height; ++y) {
    count += opaque(0, y);
    if (width > 1) count += opaque(width - 1, y);
  }
  return count;
}

int BoarderDetectShotCamera::CountOpaqueBorders() {
  constexpr int LAST = CHECK_SIZE - 1;
  // The columns leave out the corners, which the rows hold: 2 x 1024 + 2 x 1022 = 4092 pixels,
  // each counted once.
  constexpr std::array<PixelRect, 4> RING{
      {{0, 0, CHECK_SIZE, 1}, {0, LAST, CHECK_SIZE, 1}, {0, 1, 1, CHECK_SIZE - 2}, {LAST, 1, 1, CHECK_SIZE - 2}}};
  Graphics::Photograph(*_Camera, {CHECK_SIZE, CHECK_SIZE, 1}, RING, m_ring);
  int count = 0;
  for (const Image& part : m_ring) {
    for (size_t alpha = 3; alpha < part.pixels.size(); alpha += 4) count += part.pixels[alpha] > 0 ? 1 : 0;
  }
  return count;
}

int BoarderDetectShotCamera::DoRelocate() {
  if (!_Camera) return 0;
  const int64_t start = WallClock::NowMs();
  Node& eye = _Camera->GetNode();
  // Only the test picture's alpha counts: colours, grading and shadows would change nothing of it.
  struct Plain {
    // Must stay the first member: the three below are initialised from it, in order of
    // declaration.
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
  int count = CountOpaqueBorders();
  int loops = 0;
  // Five steps of 4 move the camera 20 units at most, and it stays where the last one left it.
  while (count > 0 && loops < MaxLoopCount) {
    eye.SetPosition(eye.Position() - eye.Forward() * CameraMoveDistance);
    ++loops;
    count = CountOpaqueBorders();
  }
  Log::i(TAG, "time cost: {0},loopCount: ${1}", WallClock::NowMs() - start, loops);
  return loops;
}

}  // namespace Kivo
