// The shapes that everything is made of. All come with smooth normals, white paint and no bones.

#pragma once

#include "standin/art/toolkit/shape.h"

namespace Standin::Art {

// A surface given by a function of u and v, both from 0 to 1. Its front is the side that cross(du, dv) points to.
// Edges that meet are joined smoothly. Vertices are listed row by row, `columns + 1` to a row.
Shape Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& at);

// `boxiness` goes from 0, an ellipsoid, towards 1, a box with ever tighter corners.
Shape Ball(Vec3 centre, Vec3 radii, float boxiness = 0, int sides = 16);

// A box with flat faces, whose corners are those of an ellipsoid with the radii `rounding`.
Shape Block(Vec3 centre, Vec3 halfSize, Vec3 rounding);

// A level oval. A depth of its own is optional.
struct Ring {
  float y = 0;
  float width = 0;
  float depth = width;
  // How far forward its centre is.
  float z = 0;
};

struct LoftStyle {
  int sides = 20;
  // Rows of triangles from one ring to the next.
  int steps = 2;
  float boxiness = 0;
};

// The smooth surface through `rings` around the y axis; widths and depths are radii. List the outside from the bottom
// up. Rings may turn back to form a hem, and a ring of width 0 closes an end.
Shape Loft(const std::vector<Ring>& rings, LoftStyle style = {});

struct TubeStyle {
  int sides = 8;
  int rows = 12;
  // Thickness as a share of width: below 1 for straps and locks of hair.
  float flatness = 1;
  // Which way the flat side faces, by place. Without it the tube twists as little as it can.
  std::function<Vec3(Vec3)> facing;
};

// A tube along the smooth curve through `path`, whose radius goes smoothly through `radii`. The ends are rounded.
Shape Tube(const Path& path, const std::vector<float>& radii, const TubeStyle& style = {});

// A cord around a closed loop, such as one of a shape's borders. `pinch` draws every third row in, as in a braid.
Shape Piping(const Path& loop, float radius, int rows = 24, float pinch = 0);

// A figure in the xy plane, puffed up towards +z like a cushion. All its edge must be visible from (0, 0).
Shape Cushion(const Figure& figure, float thickness);

// Lays a shape that was modelled around the origin, facing +z, onto what a ray towards `at` meets of `ground`:
// pockets, prints and buttons. `from` is the side that the ray comes from. Throws if it misses.
Shape Applique(Shape patch, const Shape& ground, Vec3 at, Vec3 from = AXIS_Z);

}  // namespace Standin::Art
