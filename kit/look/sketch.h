// Artwork drawn by code. A sketch is a small picture that is painted with shapes and text, each over the ones before,
// and then becomes a texture. Lengths are the sketch's own units, from its bottom left corner. Main thread only.
//
//   Sketch badge({48, 48}, 3);
//   badge.Fill(Shape::Disc({24, 24}, 22), Theme::ACCENT);
//   badge.Fill(Shape::Stroke({{14, 24}, {21, 17}, {34, 31}}, 4), Color::White());
//   picture->SetSprite(badge.ToSprite());
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct Shape {
  static Shape Disc(Vec2 center, float radius);
  static Shape Ring(Vec2 center, float radius, float width);
  static Shape RoundedBox(const Rect& box, float radius);
  /// A line through two or more points, with round ends and corners.
  static Shape Stroke(std::vector<Vec2> points, float width);

  Shape operator+(const Shape& other) const;
  Shape operator-(const Shape& hole) const;
  /// Scaled about the origin, and then moved.
  Shape Placed(Vec2 origin, float scale) const;

  /// From a point to the shape's edge; negative inside it.
  std::function<float(Vec2)> distance;
};

class Sketch {
public:
  /// Transparent. Give it as many pixels to a unit as the sharpest screen will show.
  Sketch(Vec2 size, float pixelsPerUnit);

  /// `blur` is the width over which the edge fades.
  void Fill(const Shape& shape, const Color& color, float blur = 0);
  void Fill(const Shape& shape, const std::function<Color(Vec2)>& colorAt, float blur = 0);
  void Write(std::string_view text, TextStyle style, const Rect& box, const Color& color);

  std::shared_ptr<Texture> ToTexture() const;
  std::shared_ptr<Sprite> ToSprite() const { return std::make_shared<Sprite>(ToTexture()); }

private:
  void Blend(int x, int y, const Color& color, float coverage);

  float m_pixelsPerUnit;
  int m_width;
  int m_height;
  /// Premultiplied, the bottom row first.
  std::vector<Color> m_pixels;
};

}  // namespace Kivo
