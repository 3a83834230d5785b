// Decodes whatever libFuzzer makes up as a picture from the CDN, a server or the host: PNG, JPEG or WebP. A refusal is
// fine; any other exception, a crash, a report of the sanitizers or a picture whose pixels do not fill it is a finding.
#include <cstdlib>
#include <string_view>

#include "engine/io/image.h"

using namespace Velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Image image;
  try {
    image = DecodeImage(bytes);
  } catch (const ImageError&) {
    return 0;
  }
  const bool fits = image.width > 0 && image.height > 0 && image.width <= Image::MAX_SIDE &&
                    image.height <= Image::MAX_SIDE && int64_t{image.width} * image.height <= Image::MAX_PIXELS &&
                    image.pixels.size() == size_t(image.width) * image.height * 4;
  if (!fits) std::abort();
  // What decodes is what the module caches and hands on again, as PNG.
  const Image again = DecodeImage(EncodePng(image));
  if (again.width != image.width || again.height != image.height || again.pixels != image.pixels) std::abort();
  return 0;
}
