/*
 * Paints by blending a colour into the pixels, each brush being a cover function that Wash
 * evaluates at pixel centres. Later calls lie on top of earlier ones, and Png converts the result
 * to straight alpha.
 */
#include "standin/art/toolkit/picture.h"

#include "engine/io/image.h"

namespace Standin::Art {

Picture::Picture(int pixels, Rect area) : m_size(pixels), m_area(area), m_pixels(pixels * pixels, Vec4(0)) {}

void Picture::Wash(Vec3 color, const std::function<float(Vec2)>& cover) {
  for (int row = 0; row < m_size; ++row) {
    for (int column = 0; column < m_size; ++column) {
      const Vec2 share = Vec2(column + 0.5f, m_size - row - 0.5f) / static_cast<float>(m_size);
      Vec4& pixel = m_pixels[row * m_size + column];
      // Mixing towards an opaque colour keeps the pixel premultiplied: half cover of red on a
      // clear pixel gives (0.5, 0, 0, 0.5), which Png turns back into full red at alpha 0.5.
      pixel = glm::mix(pixel, Vec4(color, 1), Clamp01(cover(m_area.Min() + share * m_area.Size())));
    }
  }
}

void Picture::Stamp(Vec3 color, const Figure& figure, Vec2 at, float opacity) {
  const float pixel = m_area.width / m_size;
  float reach = 0;
  // Beyond this distance the cover is 0 anyway, so the costly edge test is skipped.
  for (const Vec2& corner : figure) reach = std::max(reach, glm::length(corner) + pixel);
  Wash(color, [&](Vec2 p) {
    // The edge fades over one pixel to either side, with half the opacity on the outline itself.
    return glm::distance(p, at) > reach ? 0 : opacity * Ramp(pixel, -pixel, DistanceFrom(figure, p - at));
  });
}

void Picture::Dab(Vec3 color, Vec2 at, Vec2 radii, float opacity) {
  Wash(color, [&](Vec2 p) { return opacity * Bump(glm::length((p - at) / radii)); });
}

std::string Picture::Png() const {
  // Clear pixels take the mean colour, so that filtering draws no dark fringe.
  Vec4 sum(0);
  for (const Vec4& pixel : m_pixels) sum += pixel;
  Image image{m_size, m_size};
  for (const Vec4& pixel : m_pixels) {
    const Vec4 source = pixel.a > 0 ? pixel : sum;
    // The lower limit avoids dividing by zero when the whole picture is clear.
    const Vec4 straight(Vec3(source) / std::max(source.a, 1e-9f), pixel.a);
    for (int channel = 0; channel < 4; ++channel) image.pixels.push_back(RoundToInt(Clamp01(straight[channel]) * 255));
  }
  return EncodePng(image);
}

}  // namespace Standin::Art
