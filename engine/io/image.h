// A picture in memory, and the file formats it comes from and goes to. All of it works on any thread.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velmor {

struct Image {
  /// DecodeImage refuses anything larger before it allocates.
  static constexpr int MAX_SIDE = 16384;
  static constexpr int64_t MAX_PIXELS = 8192 * 4096;

  int width = 0;
  int height = 0;
  /// Red, green, blue and straight alpha, a byte each; the top row comes first.
  std::vector<uint8_t> pixels;
};

class ImageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

enum class ImageFormat { Unknown, Png, Jpeg, Webp };

/// Judged by the first few bytes.
ImageFormat DetectImageFormat(std::string_view bytes);

/// Throws ImageError for an unknown format, a damaged file or a picture beyond the limits.
Image DecodeImage(std::string_view bytes);

/// Tuned for speed rather than size. Throws ImageError for an empty image or one whose pixels do not fit its size.
std::string EncodePng(const Image& image);

}  // namespace Velmor
