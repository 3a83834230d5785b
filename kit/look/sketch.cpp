/*
 * Paints shapes, given as signed distance functions, into a buffer of colours. The factories
 * return functions of a point and the operators wrap them in new ones, so nothing is computed
 * until Fill samples a shape at pixel centres. Fill and Write both end in Blend, which lays a
 * colour over what is there; ToTexture converts a copy, so the sketch can be painted on.
 */
#include "kit/look/sketch.h"

#include <algorithm>
#include <limits>

#include "engine/core/to_integer.h"
#include "engine/text/typeface.h"

namespace Kivo {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The quotient is how far along the segment the point projects: from (0, 0) to (10, 0), the
  // point (4, 3) gives 40 / 100. The two ends must differ, since the squared length divides.
  return glm::distance(point, Lerp(from, to, glm::dot(point - from, along) / glm::dot(along, along)));
}

}  // namespace

Shape Shape::Disc(Vec2 center, float radius) {
  return {[=](Vec2 point) { return glm::distance(point, center) - radius; }};
}

Shape Shape::Ring(Vec2 center, float radius, float width) {
  return {[=](Vec2 point) { return std::abs(glm::distance(point, center) - radius) - width / 2; }};
}

Shape Shape::RoundedBox(const Rect& box, float radius) {
  return {[center = box.Center(), core = box.Size() / 2.0f - radius, radius](Vec2 point) {
    const Vec2 beyond = glm::abs(point - center) - core;
    // For a 40 by 20 box with radius 5 the core is 15 by 5. At the middle of the right side
    // `beyond` is (5, -5), giving 5 + 0 - 5 = 0; at the centre it is (-15, -5), giving 0 - 5 - 5 =
    // -10.
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
  }};
}

Shape Shape::Stroke(std::vector<Vec2> points, float width) {
  return {[points = std::move(points), width](Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
    }
    return nearest - width / 2;
  }};
}

Shape Shape::operator+(const Shape& other) const {
  return {[own = distance, other](Vec2 point) { return std::min(own(point), other.distance(point)); }};
}

Shape Shape::operator-(const Shape& hole) const {
  return {[own = distance, hole](Vec2 point) { return std::max(own(point), -hole.distance(point)); }};
}

Shape Shape::Placed(Vec2 origin, float scale) const {
  // The distance is found in the shape's own units and scaled back, so that Fill's fade and skips
  // still measure true lengths.
  return {[own = distance, origin, scale](Vec2 point) { return own((point - origin) / scale) * scale; }};
}

Sketch::Sketch(Vec2 size, float pixelsPerUnit)
    : m_pixelsPerUnit(pixelsPerUnit),
      m_width(RoundToInt(size.x * pixelsPerUnit)),
      m_height(RoundToInt(size.y * pixelsPerUnit)),
      m_pixels(static_cast<size_t>(m_width) * m_height, Color::Clear()) {}

void Sketch::Fill(const Shape& shape, const Color& color, float blur) {
  Fill(shape, [color](Vec2) { return color; }, blur);
}

void Sketch::Fill(const Shape& shape, const std::function<Color(Vec2)>& colorAt, float blur) {
  // Half the fade, which is at least 1.4 pixels wide to keep edges smooth. On the edge itself the
  // coverage is one half.
  const float reach = std::max(blur, 1.4f / m_pixelsPerUnit) / 2;
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) / m_pixelsPerUnit;
      const float distance = shape.distance(point);
      if (distance < reach) {
        Blend(x, y, colorAt(point), glm::smoothstep(-reach, reach, -distance));
      } else {
        // Nothing of the shape is nearer than that.
        x += std::min(ToInteger<int>((distance - reach) * m_pixelsPerUnit), m_width);
      }
    }
  }
}

void Sketch::Write(std::string_view text, TextStyle style, const Rect& box, const Color& color) {
  style.size *= m_pixelsPerUnit;
  for (const PlacedGlyph& placed : LayOutText(text, style, box.Size() * m_pixelsPerUnit).glyphs) {
    const GlyphBitmap glyph = placed.face->Rasterise(placed.id, style.size);
    const glm::ivec2 pen(glm::round(box.Min() * m_pixelsPerUnit + placed.pen));
    for (int i = 0; const uint8_t coverage : glyph.coverage) {
      Blend(pen.x + glyph.left + i % glyph.width, pen.y + glyph.bottom + i / glyph.width, color, coverage / 255.0f);
      ++i;
    }
  }
}

void Sketch::Blend(int x, int y, const Color& color, float coverage) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  Color& pixel = m_pixels[static_cast<size_t>(y) * m_width + x];
  // Mixing towards the opaque colour scales channels and alpha alike, which keeps the pixel
  // premultiplied: white at half alpha over nothing gives 0.5 in all four.
  pixel = Lerp(pixel, color.WithAlpha(1), color.a * coverage);
}

std::shared_ptr<Texture> Sketch::ToTexture() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(m_pixels.size() * 4);
  for (const Color& pixel : m_pixels) {
    // Dividing by alpha turns 0.5 at alpha 0.5 back into 1; a pixel without alpha would divide by
    // zero.
    const Color32 straight = pixel.a > 0 ? Color32::From((pixel * (1 / pixel.a)).WithAlpha(pixel.a)) : Color32{.a = 0};
    bytes.insert(bytes.end(), {straight.r, straight.g, straight.b, straight.a});
  }
  const Sampling sampling{.mipmaps = m_pixelsPerUnit > 2};  // Up to there, they would only blur it.
  auto texture = std::make_shared<Texture>(m_width, m_height, TextureFormat::Rgba8, sampling);
  texture->SetPixels(0, 0, m_width, m_height, bytes);
  return texture;
}

}  // namespace Kivo
