// A picture that shaders sample. It is plain data, shared by whoever shows it: it can be built on any thread and
// without a graphics device, and is uploaded when it is first drawn. Once drawn it belongs to the main thread.
//
// Rows, like v, count from the bottom. Colours are sRGB values with straight alpha.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/io/image.h"
#include "engine/render/color32.h"

namespace Velmor {

namespace Gl {
struct TextureCopy;
}

enum class TextureFormat {
  Rgba8,
  /// One byte a pixel. It samples as white with that alpha; shaders draw into it through their red channel.
  Alpha8,
  /// Two floats a pixel. For render targets only, and never filtered.
  Rg32Float,
  /// Four half floats a pixel, for colours beyond white. For render targets only.
  Rgba16Float,
};

enum class TextureFilter { Point, Linear };
enum class TextureWrap { Clamp, Repeat, Mirror };

struct Sampling {
  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrapU = TextureWrap::Clamp;
  TextureWrap wrapV = TextureWrap::Clamp;
  /// For pictures that are seen much smaller than they are.
  bool mipmaps = false;
};

class Texture : public Asset {
public:
  /// Transparent black. Throws std::invalid_argument unless both sides are from 1 to Image::MAX_SIDE.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8, Sampling sampling = {});
  explicit Texture(const Image& image, Sampling sampling = {});
  ~Texture() override;

  static const std::shared_ptr<Texture>& White();
  static const std::shared_ptr<Texture>& Black();

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  TextureFormat Format() const { return m_format; }
  const Sampling& GetSampling() const { return m_sampling; }

  /// Throws std::out_of_range outside the texture, as the two setters do.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  /// Replaces a rectangle with tightly packed pixels of this texture's format, the bottom row first. Only the rows
  /// that changed are uploaded again.
  void SetPixels(int x, int y, int width, int height, std::span<const uint8_t> bytes);

  /// The pixels, ready for EncodePng.
  virtual Image ToImage() const;

  /// For the renderer: the device's copy.
  Gl::TextureCopy& GpuCopy() const { return *m_gpuCopy; }
  std::span<const uint8_t> Bytes() const { return m_bytes; }

protected:
  /// For a texture whose pixels are only on the device.
  struct WithoutPixels {};
  Texture(WithoutPixels, int width, int height, TextureFormat format, Sampling sampling);

  /// An unloaded texture counts as none.
  void OnUnload() override;

private:
  size_t OffsetOf(int x, int y, int width, int height) const;

  int m_width;
  int m_height;
  TextureFormat m_format;
  Sampling m_sampling;
  std::vector<uint8_t> m_bytes;
  std::unique_ptr<Gl::TextureCopy> m_gpuCopy;
};

}  // namespace Velmor
