/*
 * Paints small scenes from formulas and stores them as compressed image files. Each scene is a
 * function from a point to a colour: it starts with a background and lays shapes over it, so later
 * shapes hide earlier ones. Pixels samples that function once per pixel, and Jpeg or Webp encodes
 * the resulting bytes. Shapes are given as distances that are negative inside, which Soft turns
 * into cover and Over into a blend.
 */
#include "standin/art/photos/photos.h"

// jpeglib.h needs the size types declared first.
#include <cstdio>

#include <jpeglib.h>
#include <webp/encode.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "standin/art/toolkit/maths.h"

namespace Standin::Art {
namespace {

struct Photo {
  int width;
  int height;
  /// From the bottom left, in units of the height: y runs from 0 to 1, x from 0 to width / height.
  std::function<Vec3(Vec2)> paint;
};

// Gives tightly packed RGB bytes, top row first as the encoders expect, which is why the rows are
// counted down while y grows upwards.
std::vector<uint8_t> Pixels(const Photo& photo) {
  std::vector<uint8_t> pixels;
  pixels.reserve(size_t{3} * photo.width * photo.height);
  for (int row = photo.height - 1; row >= 0; --row) {
    for (int column = 0; column < photo.width; ++column) {
      // Samples the middle of the pixel. Dividing both axes by the height keeps circles round in a
      // photo that isn't square.
      const Vec2 at = Vec2(column + 0.5f, row + 0.5f) / static_cast<float>(photo.height);
      // The added half makes the cast round to the nearest value, and the clamp keeps the result
      // at 255.5 or less, so it still fits a byte.
      const Vec3 color = glm::clamp(photo.paint(at), 0.0f, 1.0f) * 255.0f + 0.5f;
      pixels.insert(pixels.end(),
                    {static_cast<uint8_t>(color.r), static_cast<uint8_t>(color.g), static_cast<uint8_t>(color.b)});
    }
  }
  return pixels;
}

std::string Jpeg(const Photo& photo) {
  const std::vector<uint8_t> pixels = Pixels(photo);
  jpeg_compress_struct compress{};
  jpeg_error_mgr errors{};
  compress.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compress);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the memory itself. The final pointer and size are set
  // only by jpeg_finish_compress, so read them after it, and release the buffer with free.
  jpeg_mem_dest(&compress, &buffer, &size);
  compress.image_width = photo.width;
  compress.image_height = photo.height;
  compress.input_components = 3;
  compress.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that comes first; the quality comes after,
  // or the defaults would replace it.
  jpeg_set_defaults(&compress);
  jpeg_set_quality(&compress, 88, TRUE);
  jpeg_start_compress(&compress, TRUE);
  while (compress.next_scanline < compress.image_height) {
    JSAMPROW row = const_cast<uint8_t*>(&pixels[size_t{3} * photo.width * compress.next_scanline]);
    jpeg_write_scanlines(&compress, &row, 1);
  }
  jpeg_finish_compress(&compress);
  jpeg_destroy_compress(&compress);
  std::string file(reinterpret_cast<const char*>(buffer), size);
  free(buffer);
  return file;
}

std::string Webp(const Photo& photo) {
  const std::vector<uint8_t> pixels = Pixels(photo);
  uint8_t* output = nullptr;
  // The fourth argument is the length of a row in bytes. WebP allocates the output, which goes
  // back through WebPFree.
  const size_t size = WebPEncodeRGB(pixels.data(), photo.width, photo.height, 3 * photo.width, 85, &output);
  if (size == 0) throw std::runtime_error("WebP could not encode a photo");
  std::string file(reinterpret_cast<const char*>(output), size);
  WebPFree(output);
  return file;
}

Vec3 Hex(uint32_t rgb) { return Rgb(rgb); }

// Cover is 0.5 right on the outline. With the default edge it is 1 from 0.002 inside and 0 from
// 0.002 outside.
float Soft(float distance, float edge = 0.004f) { return Clamp01(0.5f - distance / edge); }

Vec3 Over(Vec3 below, Vec3 above, float cover) { return glm::mix(below, above, Clamp01(cover)); }

/// Two friends' picnic: a checked blanket under a tree, a basket and a pot of tea.
Vec3 Picnic(Vec2 at) {
  Vec3 color = glm::mix(Hex(0xbfe6ff), Hex(0x7cc4f2), at.y);
  color = Over(color, Hex(0xfff6c9), Soft(glm::distance(at, Vec2(0.8f, 0.82f)) - 0.08f, 0.02f));
  color = Over(color, Hex(0x8fd18a), Soft(at.y - (0.45f + 0.04f * std::sin(at.x * 9)), 0.01f));
  // The blanket, in perspective, checked red and white.
  const float depth = (0.42f - at.y) / 0.32f;
  // Depth is 0 at the far edge, y = 0.42, and 1 at the near edge, y = 0.1. Half the width grows
  // from 0.18 to 0.4 on the way, which gives the perspective.
  if (depth > 0 && depth < 1 && std::abs(at.x - 0.5f) < 0.18f + 0.22f * depth) {
    const float u = (at.x - 0.5f) / (0.18f + 0.22f * depth) * 4, v = depth * 5;
    // Here u runs from -4 to 4, so floor is needed: a bare cast would turn both -0.5 and 0.5 into
    // 0 and make a double-width check in the middle.
    const bool red = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 == 0;
    color = red ? Hex(0xef6f6c) : Hex(0xfff3ea);
  }
  // The trunk's top is a hard cut at 0.62, hidden by the crown that is painted next and reaches
  // down to 0.56.
  color = Over(color, Hex(0x7a4b2a), Soft(std::abs(at.x - 0.16f) - 0.025f) * (at.y < 0.62f && at.y > 0.3f));
  color = Over(color, Hex(0x4fa65a), Soft(glm::distance(at, Vec2(0.16f, 0.7f)) - 0.14f, 0.01f));
  // Stretching y before measuring squashes the circle: a radius of 0.06 becomes 0.0375 in height,
  // and the centre lies at y = 0.37 / 1.6.
  color = Over(color, Hex(0xd59a5a), Soft(glm::distance(at * Vec2(1, 1.6f), Vec2(0.62f, 0.37f)) - 0.06f));
  color = Over(color, Hex(0xffffff), Soft(glm::distance(at * Vec2(1, 1.3f), Vec2(0.42f, 0.36f)) - 0.045f));
  return color;
}

/// A wide seaside at sunset, with two figures on the sand.
Vec3 Seaside(Vec2 at) {
  Vec3 color = glm::mix(Hex(0xffb37a), Hex(0x8a7fd9), Clamp01((at.y - 0.45f) * 1.8f));
  color = Over(color, Hex(0xfff1b8), Soft(glm::distance(at, Vec2(1.05f, 0.5f)) - 0.09f, 0.01f));
  // The sea replaces whatever is below 0.47, including the bottom of the sun, so it must come
  // after it. The glow on the water is strongest under the sun and gone 0.5 to either side.
  if (at.y < 0.47f) color = glm::mix(Hex(0x4f7fc9), Hex(0xf2a47a), Clamp01(1 - std::abs(at.x - 1.05f) * 2) * 0.6f);
  color = Over(color, Hex(0xf5d9a8), Soft(at.y - (0.22f + 0.03f * std::sin(at.x * 5)), 0.01f));
  for (const float x : {0.62f, 0.7f}) {
    color = Over(color, Hex(0x3a3350), Soft(glm::distance(at, Vec2(x, 0.33f)) - 0.022f));
    color = Over(color, Hex(0x3a3350), Soft(std::abs(at.x - x) - 0.018f) * (at.y > 0.2f && at.y < 0.32f));
  }
  return color;
}

/// A ginger kitten that looks up from a cushion.
Vec3 Kitten(Vec2 at) {
  Vec3 color = glm::mix(Hex(0xfde2e4), Hex(0xe8dcf7), at.y);
  color = Over(color, Hex(0xb5a1d9), Soft(glm::distance(at * Vec2(1, 2.2f), Vec2(0.375f, 0.3f)) - 0.3f, 0.01f));
  const Vec2 head(0.375f, 0.55f);
  const Vec3 fur = Hex(0xf4a35c);
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 tip = head + Vec2(0.12f * side, 0.17f), base = head + Vec2(0.05f * side, 0.05f);
    // Measures the distance to the line from base to tip. The clamp stops at the ends, so each ear
    // is a rounded bar; the head, painted later, covers its base.
    const float ear = glm::distance(
        at, glm::mix(base, tip, Clamp01(glm::dot(at - base, tip - base) / glm::dot(tip - base, tip - base))));
    color = Over(color, fur, Soft(ear - 0.035f, 0.006f));
  }
  color = Over(color, fur, Soft(glm::distance(at * Vec2(1, 1.15f), Vec2(0.375f, 0.3f)) - 0.17f, 0.006f));
  color = Over(color, fur, Soft(glm::distance(at, head) - 0.15f, 0.006f));
  color = Over(color, Hex(0xfff4e8),
               Soft(glm::distance(at * Vec2(1, 1.4f), head * Vec2(1, 1.4f) - Vec2(0, 0.07f)) - 0.07f));
  for (const float side : {-1.0f, 1.0f}) {
    color = Over(color, Hex(0x3b2b2b), Soft(glm::distance(at, head + Vec2(0.055f * side, 0.02f)) - 0.022f));
    color = Over(color, Hex(0xffffff), Soft(glm::distance(at, head + Vec2(0.062f * side, 0.03f)) - 0.006f));
  }
  return Over(color, Hex(0xe9707a), Soft(glm::distance(at, head - Vec2(0, 0.035f)) - 0.012f));
}

}  // namespace

// Each scene is laid out for the shape of its photo: x reaches 1, about 1.78 and 0.75. Another
// size with the same proportions keeps the layout, while other proportions crop it or bare more of
// it.
void WritePhotos(const std::filesystem::path& cdn) {
  const std::filesystem::path folder = cdn / PHOTO_FOLDER;
  WriteFile(folder / "picnic.jpg", Jpeg({600, 600, Picnic}));
  WriteFile(folder / "seaside.jpg", Jpeg({960, 540, Seaside}));
  WriteFile(folder / "kitten.webp", Webp({480, 640, Kitten}));
}

}  // namespace Standin::Art
