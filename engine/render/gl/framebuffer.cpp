/*
 * Draws pictures into a texture, or into multisampled renderbuffers that are then copied to the
 * texture, and reads them back to memory. Create makes the device objects, and Bind and Resolve
 * run it again when the context they belonged to has gone, so the picture is then transparent.
 * Bind marks the texture as out of date if drawing goes to the samples, and Resolve copies them at
 * most once for each Bind. Reading resolves by itself, but BindAsTexture does not, so Resolve has
 * to come before it.
 */
#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/format.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_copy.h"

namespace Velmor::Gl {
namespace {

int Limit(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

void DivideOutAlpha(std::vector<uint8_t>& pixels) {
  for (size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
    const unsigned alpha = pixels[pixel + 3];
    // Zero cannot be divided by, and 255 would give the same colours again.
    if (alpha == 0 || alpha == 255) continue;
    for (size_t i = pixel; i < pixel + 3; ++i) {
      // Adding half the divisor rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
      // 128. A colour above its alpha would go past a byte, as 200 at alpha 100 gives 510, so it
      // is capped before the cast.
      pixels[i] = static_cast<uint8_t>(std::min((pixels[i] * 255 + alpha / 2) / alpha, 255u));
    }
  }
}

void FlipRows(Image& image) {
  const size_t rowSize = size_t{4} * image.width;
  // Of five rows, 0 and 4 change places, then 1 and 3, and row 2 stays. An image of one row or
  // none is left alone.
  for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
    uint8_t* row = &image.pixels[top * rowSize];
    std::swap_ranges(row, row + rowSize, &image.pixels[bottom * rowSize]);
  }
}

}  // namespace

Framebuffer::Framebuffer(const TargetSpec& spec) : m_spec(spec) {
  const int maxSide = std::min({Limit(GL_MAX_TEXTURE_SIZE), Limit(GL_MAX_RENDERBUFFER_SIZE), Image::MAX_SIDE});
  // The area is worked out in 64 bits, since the product of two sides could overflow an int.
  if (spec.width <= 0 || spec.height <= 0 || spec.width > maxSide || spec.height > maxSide ||
      int64_t{spec.width} * spec.height > Image::MAX_PIXELS) {
    throw GraphicsError(Format("A render target cannot be {0} x {1} pixels", spec.width, spec.height));
  }
  // Asking for 8 samples where the device allows 4 gives 4. The clamped number is kept in the
  // spec, so a later Create uses it too.
  m_spec.samples = spec.format == TextureFormat::Rg32Float ? 1 : std::min(spec.samples, Limit(GL_MAX_SAMPLES));

  // A target may be made in the middle of another's picture.
  const GLint previous = Limit(GL_DRAW_FRAMEBUFFER_BINDING);
  Create();
  // This sets the binding for reading as well as the one for drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void Framebuffer::Create() {
  const auto checkAndClear = [this] {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw GraphicsError(Format("The device cannot make a render target of {0} x {1} pixels in this format",
                                 m_spec.width, m_spec.height));
    }
    const GLfloat transparent[4] = {};
    // A clear obeys the colour mask, and a picture under way may have switched colours off.
    glColorMask(true, true, true, true);
    glClearBufferfv(GL_COLOR, 0, transparent);
  };

  // A picture that is under way has its bones and its shadow map on other units.
  glActiveTexture(GL_TEXTURE0 + SCRATCH_UNIT);
  m_texture = AllocateTexture(m_spec.width, m_spec.height, m_spec.format, {.filter = m_spec.filter});
  m_textureFramebuffer = Object(Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_textureFramebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Name(), 0);

  if (m_spec.samples > 1) {
    // The texture's framebuffer has to be dealt with while it is still bound, because the call at
    // the end reaches only the samples.
    checkAndClear();
    m_sampleFramebuffer = Object(Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_sampleFramebuffer.Name());
    m_samples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, InternalFormat(m_spec.format));
  }
  // Depth joins the framebuffer bound last, which is the one that Bind chooses for drawing: the
  // samples' if there is one, otherwise the texture's.
  if (m_spec.depth) m_depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
  checkAndClear();
}

// Attaches to whichever framebuffer is bound. The caller has to keep the result, since the
// renderbuffer is given up for deletion when its owner dies.
Object Framebuffer::AttachRenderbuffer(unsigned attachment, unsigned format) const {
  Object buffer(Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  // Zero samples gives ordinary storage. Colour and depth take the same number here, as a complete
  // framebuffer needs.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_spec.samples > 1 ? m_spec.samples : 0, format, m_spec.width,
                                   m_spec.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

void Framebuffer::Bind() {
  if (IsLost()) Create();
  // Without a framebuffer for samples, drawing goes straight to the texture, and there is nothing
  // to resolve.
  m_resolved = !m_sampleFramebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, m_resolved ? m_textureFramebuffer.Name() : m_sampleFramebuffer.Name());
  glViewport(0, 0, m_spec.width, m_spec.height);
}

void Framebuffer::Resolve() {
  if (IsLost()) Create();
  // A second call without a Bind in between returns here and leaves the bindings alone.
  if (std::exchange(m_resolved, true)) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampleFramebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_textureFramebuffer.Name());
  glBlitFramebuffer(0, 0, m_spec.width, m_spec.height, 0, 0, m_spec.width, m_spec.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void Framebuffer::BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, IsLost() ? 0 : m_texture.Name()); }

Image Framebuffer::Read() {
  if (m_spec.format != TextureFormat::Rgba8) throw GraphicsError("Only a colour target can be read back");
  Image image;
  ReadAsHeld(image);
  DivideOutAlpha(image.pixels);
  FlipRows(image);
  return image;
}

void Framebuffer::ReadAsHeld(Image& image) { ReadAsHeld(image, {.width = m_spec.width, .height = m_spec.height}); }

void Framebuffer::ReadAsHeld(Image& image, const PixelRect& part) {
  if (m_spec.format != TextureFormat::Rgba8) throw GraphicsError("Only a colour target can be read back");
  if (!m_spec.Holds(part)) throw GraphicsError("A part to read lies outside its target");
  Resolve();
  image.width = part.width;
  image.height = part.height;
  image.pixels.resize(size_t{4} * part.width * part.height);
  // Resolve may have left the samples bound for reading, or returned early with anything bound,
  // and glReadPixels cannot read from a multisampled framebuffer.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_textureFramebuffer.Name());
  glReadPixels(part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace Velmor::Gl
