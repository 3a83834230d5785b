// The floor that drawing is held against: a plain OpenGL loop over the draw calls of one of the engine's pictures.
//
// It listens while the engine draws, and asks GL what each call was made with: program, vertex array, textures,
// uniforms and fixed-function state. Its loop then sets only what differs from the call before. It does no culling,
// sorting or skinning and uploads nothing: it uses the buffers and bone matrices that the engine has left behind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/support/measure.h"
#include "engine/io/image.h"
#include "engine/render/camera.h"

namespace Bench {

class BareDrawing {
public:
  /// `drawPicture` has the engine draw one picture of this size, in one pass, on a transparent background.
  BareDrawing(int width, int height, const std::function<void()>& drawPicture);

  /// Of a picture in several passes, such as cameras in a stack and post-processing: the loop also binds the
  /// engine's own targets and viewports as the engine did, clears and resolves them, and covers them.
  struct InEngineTargets {};
  BareDrawing(InEngineTargets, const std::function<void()>& drawPicture);

  /// Into a framebuffer of its own, with as many samples as the engine's had. Does not wait for the device.
  void Draw() const;
  /// As GL gives it: upside down and premultiplied.
  Velmor::Image Read() const;

  /// Draws, and throws unless the opaque pixels are those of the engine's picture.
  void CheckAgainst(const Velmor::Image& picture) const;
  /// For InEngineTargets: draws, and throws unless `read` then gives the engine's picture.
  void CheckReplay(const std::function<Velmor::Image()>& read, const Velmor::Image& picture) const;

private:
  int m_width;
  int m_height;
  unsigned m_drawn = 0;
  unsigned m_resolved = 0;
  bool m_inEngineTargets = false;
  std::vector<std::function<void()>> m_calls;
};

/// Rounds of `camera`'s picture against `bare`'s replay of it, one of each in turn. `step` moves the world on before
/// each of the engine's rounds, outside its time; both rounds wait for the device.
Comparison CompareFrames(benchmark::State& state, const std::function<void()>& step, Velmor::Camera& camera,
                         const BareDrawing& bare);

/// Rounds of a scene's own camera, taken off the screen into a target of `width` by `height` with two samples, against
/// its replay in the engine's targets, once the replay has been seen to leave the very picture that the engine drew.
Comparison CompareReplayedFrames(benchmark::State& state, const std::function<void()>& step, Velmor::Camera& camera,
                                 int width, int height);

/// "1.20 times: 58.5 ms against 48.6", as the table puts a comparison.
std::string Describe(const Comparison& result);

}  // namespace Bench
