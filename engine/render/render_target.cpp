/*
 * Pairs a texture with a framebuffer on the graphics device, which does the drawing and the
 * reading back.
 */
#include "engine/render/render_target.h"

#include "engine/render/gl/device.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/texture_copy.h"

namespace Velmor {

RenderTarget::RenderTarget(const TargetSpec& spec)
    : Texture(WithoutPixels{}, spec.width, spec.height, spec.format, {.filter = spec.filter}), m_spec(spec) {
  const Gl::DeviceScope device;
  m_framebuffer = std::make_unique<Gl::Framebuffer>(spec);
  // Only a borrowed pointer: m_framebuffer stays the owner.
  GpuCopy().framebuffer = m_framebuffer.get();
}

RenderTarget::~RenderTarget() = default;

Image RenderTarget::ToImage() const {
  const Gl::DeviceScope device;
  return m_framebuffer->Read();
}

}  // namespace Velmor
