/*
 * Keeps a texture's pixels in one tightly packed byte array, bottom row first, beside a device
 * copy that is told which rows have changed. Reads and writes of single pixels and rectangles find
 * their bytes through OffsetOf, which also does the range checks. Images run from the top row
 * down, so the conversions in both directions flip the rows.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/gl/texture_copy.h"

namespace Velmor {
namespace {

size_t PixelSize(TextureFormat format) { return format == TextureFormat::Alpha8 ? 1 : 4; }

std::shared_ptr<Texture> Plain(Color32 color) {
  auto texture = std::make_shared<Texture>(1, 1, TextureFormat::Rgba8, Sampling{.filter = TextureFilter::Point});
  texture->SetPixel(0, 0, color);
  return texture;
}

}  // namespace

Texture::Texture(WithoutPixels, int width, int height, TextureFormat format, Sampling sampling)
    : m_width(width),
      m_height(height),
      m_format(format),
      m_sampling(sampling),
      m_gpuCopy(std::make_unique<Gl::TextureCopy>()) {}

Texture::Texture(int width, int height, TextureFormat format, Sampling sampling)
    : Texture(WithoutPixels{}, width, height, format, sampling) {
  if (std::min(width, height) < 1 || std::max(width, height) > Image::MAX_SIDE) {
    throw std::invalid_argument("A texture cannot be " + std::to_string(width) + " x " + std::to_string(height) +
                                " pixels");
  }
  if (format == TextureFormat::Rg32Float) throw std::invalid_argument("Only a render target can hold floats");
  // PixelSize comes first so that the whole product is worked out in size_t rather than int.
  m_bytes.resize(PixelSize(format) * width * height);
}

Texture::Texture(const Image& image, Sampling sampling)
    : Texture(image.width, image.height, TextureFormat::Rgba8, sampling) {
  if (image.pixels.size() != m_bytes.size()) throw std::invalid_argument("An image's pixels do not fit its size");
  const size_t rowSize = size_t{4} * m_width;
  for (int y = 0; y < m_height; ++y) {
    // In a texture 3 pixels high, row 0 takes the image's row 2 and row 2 its row 0.
    std::memcpy(&m_bytes[y * rowSize], &image.pixels[(m_height - 1 - y) * rowSize], rowSize);
  }
}

Texture::~Texture() = default;

const std::shared_ptr<Texture>& Texture::White() {
  // One instance serves every caller, so writing to its pixels would change it for them all.
  static const auto white = Plain({255, 255, 255, 255});
  return white;
}

const std::shared_ptr<Texture>& Texture::Black() {
  static const auto black = Plain({0, 0, 0, 255});
  return black;
}

size_t Texture::OffsetOf(int x, int y, int width, int height) const {
  // The negative check comes first, and subtracting instead of adding x and width keeps the
  // comparison from overflowing. In a texture 8 wide, x = 6 leaves room for 2 pixels, so a width
  // of 3 throws. Without bytes, as after unloading, even an empty rectangle throws.
  if (m_bytes.empty() || std::min({x, y, width, height}) < 0 || width > m_width - x || height > m_height - y) {
    throw std::out_of_range("The texture has no such pixels");
  }
  // In an Rgba8 texture 10 wide, pixel (3, 2) is number 23 and starts at byte 92.
  return (static_cast<size_t>(y) * m_width + x) * PixelSize(m_format);
}

Color32 Texture::GetPixel(int x, int y) const {
  const uint8_t* pixel = &m_bytes[OffsetOf(x, y, 1, 1)];
  return m_format == TextureFormat::Alpha8 ? Color32{.a = pixel[0]} : Color32{pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
  const uint8_t bytes[] = {color.r, color.g, color.b, color.a};
  // The last byte is the alpha, which is what Alpha8 stores; the last four are the whole colour.
  SetPixels(x, y, 1, 1, std::span(bytes).last(PixelSize(m_format)));
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
  uint8_t* first = m_bytes.data() + OffsetOf(x, y, width, height);
  const size_t rowSize = PixelSize(m_format) * width;
  // OffsetOf has already refused negative sizes. Both checks come before the first write, so a
  // call that throws leaves the pixels and the marked rows as they were.
  if (bytes.size() != rowSize * height) throw std::invalid_argument("The pixels do not fit their rectangle");
  for (int row = 0; row < height; ++row) {
    // Source rows follow each other directly, while those of the target lie a whole texture width
    // apart.
    std::ranges::copy(bytes.subspan(row * rowSize, rowSize), first + row * PixelSize(m_format) * m_width);
  }
  m_gpuCopy->MarkRows(y, height);
}

Image Texture::ToImage() const {
  if (m_bytes.empty()) return {};
  Image image{m_width, m_height, std::vector<uint8_t>(size_t{4} * m_width * m_height)};
  uint8_t* out = image.pixels.data();
  for (int y = m_height - 1; y >= 0; --y) {
    for (int x = 0; x < m_width; ++x, out += sizeof(Color32)) {
      const Color32 color = GetPixel(x, y);
      std::memcpy(out, &color, sizeof color);
    }
  }
  return image;
}

void Texture::OnUnload() {
  // Assigning a new vector gives the memory back, which clear() would not do.
  m_bytes = std::vector<uint8_t>();
  *m_gpuCopy = {};
}

}  // namespace Velmor
