// A texture's copy on the device, and how it gets there.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/render/gl/object.h"
#include "engine/render/texture.h"

namespace Velmor::Gl {

class Framebuffer;

struct TextureCopy {
  struct Upload {
    Object texture;
    /// The rows that changed since.
    int firstStaleRow = std::numeric_limits<int>::max();
    int endStaleRow = 0;
  };

  void MarkRows(int first, int count) {
    for (Upload* upload : {&straight, &premultiplied}) {
      upload->firstStaleRow = std::min(upload->firstStaleRow, first);
      upload->endStaleRow = std::max(upload->endStaleRow, first + count);
    }
  }

  /// Each is made only if a shader reads the texture that way. Filtering straight colours would drag the colour of
  /// transparent pixels into the visible ones, and premultiplying would ruin a mask.
  Upload straight;
  Upload premultiplied;
  /// Set for a render target, whose framebuffer has the pixels.
  Framebuffer* framebuffer = nullptr;
};

/// Binds it to the active unit, uploading what has changed.
void BindTexture(const Texture& texture, bool premultiplied);

/// Makes a texture without pixels and binds it to the active unit.
Object AllocateTexture(int width, int height, TextureFormat format, const Sampling& sampling);

unsigned InternalFormat(TextureFormat format);

}  // namespace Velmor::Gl
