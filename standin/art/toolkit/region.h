// A part of space, to cut or paint a shape by. Regions combine with &, | and !.

#pragma once

#include <functional>

#include "standin/art/toolkit/figure.h"

namespace Standin::Art {

// Negative inside, and growing about as fast as the distance from the border.
using Field = std::function<float(Vec3)>;

struct Region {
  Field distance;
  // The smooth pieces of its border. A mesh is cut along each, so that it has corners where the region has.
  std::vector<Field> sides = {distance};
};

Region operator!(Region a);
Region operator&(Region a, const Region& b);
Region operator|(Region a, const Region& b);

// The side of a plane through `point` that `direction` points to.
Region Beyond(Vec3 point, Vec3 direction);
inline Region Above(float y) { return Beyond(y * AXIS_Y, AXIS_Y); }
inline Region Below(float y) { return Beyond(y * AXIS_Y, -AXIS_Y); }
inline Region InFront(float z = 0) { return Beyond(z * AXIS_Z, AXIS_Z); }

Region Inside(Vec3 centre, Vec3 radii);

// Level bands of `width`, one every `period`, one of them centred on y = `first`.
Region Stripes(float first, float width, float period);

// What lies before and behind a figure drawn in the xy plane.
Region Within(const Figure& figure);

// The part of a region that is on the right of x = 0, and its mirror image.
Region BothSides(const Region& right);

}  // namespace Standin::Art
