// A texture that cameras draw into. Its pixels are on the graphics device, so it belongs to the main thread; they are
// freed with its last holder.
#pragma once

#include <memory>

#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace Velmor {

namespace Gl {
class Framebuffer;
}

/// There is no graphics device, or it cannot do what was asked.
class GraphicsError : public Error {
public:
  using Error::Error;
};

/// Pixels of a target, counted from its bottom left as the device counts them.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct TargetSpec {
  int width = 0;
  int height = 0;
  /// Lowered to what the device has.
  int samples = 1;
  /// 24 bits of depth and 8 of stencil.
  bool depth = true;
  TextureFormat format = TextureFormat::Rgba8;
  TextureFilter filter = TextureFilter::Linear;

  bool operator==(const TargetSpec&) const = default;
  /// Whether `part` has pixels, all of them in such a target.
  bool Holds(const PixelRect& part) const {
    return part.x >= 0 && part.y >= 0 && part.width > 0 && part.height > 0 && part.x + part.width <= width &&
           part.y + part.height <= height;
  }
};

class RenderTarget : public Texture {
public:
  /// Transparent black. Throws GraphicsError for a size that is not positive or that the device cannot make.
  explicit RenderTarget(const TargetSpec& spec);
  ~RenderTarget() override;

  const TargetSpec& Spec() const { return m_spec; }

  /// Reads the device's pixels back, with straight alpha.
  Image ToImage() const override;

  /// For the renderer.
  Gl::Framebuffer& Framebuffer() const { return *m_framebuffer; }

private:
  TargetSpec m_spec;
  std::unique_ptr<Gl::Framebuffer> m_framebuffer;
};

}  // namespace Velmor
