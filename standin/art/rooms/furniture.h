// What the rooms are furnished with. Unless it says otherwise, a piece stands on the origin and faces +z; what hangs on
// a wall has its middle there.

#pragma once

#include "standin/art/toolkit/primitives.h"

namespace Standin::Art {

struct Decor {
  Paint wall, panelling, floor, wood, sofa, cushion, accent, rug, curtain;
  bool night = false;
};

// In its place in the room, with a pillow at each end.
Shape Sofa(const Decor& decor);
Shape Rug(const Decor& decor);
// With two mugs.
Shape SideTable(const Decor& decor);
// About 0.5 m tall.
Shape Plant(Paint pot);
Shape SleepingCat(Paint fur);

// With its view and its curtains.
Shape Window(const Decor& decor);
Shape Bookshelf(const Decor& decor);
Shape Painting(const Decor& decor, Vec2 halfSize, const Figure& motif);
Shape Clock(const Decor& decor);
// Flags by day and lights by night, sagging between two nails.
Shape Garland(const Decor& decor, Vec3 from, Vec3 to);

}  // namespace Standin::Art
