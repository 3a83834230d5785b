/*
 * Keeps GL textures in step with a Texture's bytes. BindTexture picks the straight or the
 * premultiplied upload, allocates it on first use, sends the stale rows and then empties their
 * range. The helpers act on whatever GL_TEXTURE_2D the active unit has bound, so a texture must be
 * bound before its parameters or pixels are set.
 */
#include "engine/render/gl/texture_copy.h"

#include <GLES3/gl3.h>

#include <bit>
#include <vector>

#include "engine/render/gl/framebuffer.h"

namespace Velmor::Gl {
namespace {

GLint WrapMode(TextureWrap wrap) {
  switch (wrap) {
    case TextureWrap::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrap::Repeat: return GL_REPEAT;
    case TextureWrap::Mirror: return GL_MIRRORED_REPEAT;
  }
}

// Alpha8 is stored in the red channel, so alpha is read from red. With GL_ONE a shader sees (1, 1,
// 1, a), with GL_RED (a, a, a, a), which is white multiplied by alpha.
void SetAlphaOnlyColor(GLint source) {
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, source);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

std::vector<uint8_t> Premultiplied(std::span<const uint8_t> straight) {
  std::vector<uint8_t> bytes(straight.begin(), straight.end());
  for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
    const unsigned alpha = bytes[pixel + 3];
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
    // division gives 100.
    for (size_t i = pixel; i < pixel + 3; ++i) bytes[i] = static_cast<uint8_t>((bytes[i] * alpha + 127) / 255);
  }
  return bytes;
}

void UploadRows(const Texture& texture, int first, int count, bool premultiplied) {
  const bool alphaOnly = texture.Format() == TextureFormat::Alpha8;
  const size_t rowSize = texture.Bytes().size() / texture.Height();
  std::span<const uint8_t> rows = texture.Bytes().subspan(first * rowSize, count * rowSize);
  std::vector<uint8_t> converted;
  // `converted` outlives this line because `rows` points into it until the upload. Alpha8 is left
  // out, since its swizzle does the multiplying.
  if (premultiplied && !alphaOnly) rows = converted = Premultiplied(rows);

  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                  rows.data());
  if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

unsigned InternalFormat(TextureFormat format) {
  switch (format) {
    case TextureFormat::Rgba8: return GL_RGBA8;
    case TextureFormat::Alpha8: return GL_R8;
    case TextureFormat::Rg32Float: return GL_RG32F;
    case TextureFormat::Rgba16Float: return GL_RGBA16F;
  }
}

Object AllocateTexture(int width, int height, TextureFormat format, const Sampling& sampling) {
  Object texture(Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  // Levels go down to 1 by 1: a longer side of 300 has bit width 9, for 300, 150, 75, 37, 18, 9,
  // 4, 2 and 1.
  const int levels = sampling.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, InternalFormat(format), width, height);

  // GLES 3 alone does not filter 32-bit floats, and a linear filter would leave such a texture
  // incomplete.
  const bool smooth = sampling.filter == TextureFilter::Linear && format != TextureFormat::Rg32Float;
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  const GLint mipmapFilter = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapFilter : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(sampling.wrapU));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(sampling.wrapV));
  if (format == TextureFormat::Alpha8) SetAlphaOnlyColor(GL_ONE);
  return texture;
}

void BindTexture(const Texture& texture, bool premultiplied) {
  TextureCopy& copy = texture.GpuCopy();
  if (copy.framebuffer) {
    copy.framebuffer->BindAsTexture();
    return;
  }

  TextureCopy::Upload& upload = premultiplied ? copy.premultiplied : copy.straight;
  if (upload.texture) {
    glBindTexture(GL_TEXTURE_2D, upload.texture.Name());
  } else {
    // A new texture has no pixels yet, so all its rows start out stale, whatever was marked
    // before.
    upload = {AllocateTexture(texture.Width(), texture.Height(), texture.Format(), texture.GetSampling()), 0,
              texture.Height()};
    if (premultiplied && texture.Format() == TextureFormat::Alpha8) SetAlphaOnlyColor(GL_RED);
  }
  if (upload.firstStaleRow < upload.endStaleRow) {
    UploadRows(texture, upload.firstStaleRow, upload.endStaleRow - upload.firstStaleRow, premultiplied);
    // The other members fall back to their defaults, an empty range, so nothing is sent again
    // until MarkRows.
    upload = {std::move(upload.texture)};
  }
}

}  // namespace Velmor::Gl
