// A render target's side on the device. With several samples it is drawn into renderbuffers and then resolved into
// its texture. Everything here needs the context.
#pragma once

#include "engine/render/gl/object.h"
#include "engine/render/render_target.h"

namespace Velmor::Gl {

class Framebuffer {
public:
  /// Throws GraphicsError when the device cannot make it.
  explicit Framebuffer(const TargetSpec& spec);

  /// What was drawn into it has gone with its context.
  bool IsLost() const { return !m_texture; }

  /// Makes it what is drawn into, all over.
  void Bind();
  /// Brings the texture up to date. Whatever was bound for drawing has to be bound again.
  void Resolve();
  void BindAsTexture() const;
  /// With straight alpha.
  Image Read();
  /// As the device holds it, into `image`, whose memory is kept: the bottom row first, colours multiplied by alpha.
  void ReadAsHeld(Image& image);
  /// The same of one part.
  void ReadAsHeld(Image& image, const PixelRect& part);

private:
  void Create();
  Object AttachRenderbuffer(unsigned attachment, unsigned format) const;

  TargetSpec m_spec;
  Object m_texture;
  Object m_samples;
  Object m_depth;
  Object m_textureFramebuffer;
  Object m_sampleFramebuffer;
  bool m_resolved = true;
};

}  // namespace Velmor::Gl
