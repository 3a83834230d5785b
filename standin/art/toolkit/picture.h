// A square texture, painted in layers with smooth edges.

#pragma once

#include <functional>
#include <string>

#include "standin/art/toolkit/figure.h"

namespace Standin::Art {

class Picture {
public:
  // The picture shows `area` of the plane that brushes work in. It starts transparent.
  Picture(int pixels, Rect area);

  // Lays `color` over the picture, as thickly as `cover` says for each place, from 0 to 1.
  void Wash(Vec3 color, const std::function<float(Vec2)>& cover);
  // A figure with a sharp edge.
  void Stamp(Vec3 color, const Figure& figure, Vec2 at, float opacity = 1);
  // An oval that fades out towards its edge.
  void Dab(Vec3 color, Vec2 at, Vec2 radii, float opacity = 1);

  std::string Png() const;

private:
  int m_size;
  Rect m_area;
  // Premultiplied, top row first.
  std::vector<Vec4> m_pixels;
};

}  // namespace Standin::Art
