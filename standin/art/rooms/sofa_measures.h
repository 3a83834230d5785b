// The measures that the front rooms' sofa and the motions played on it agree on.

#pragma once

#include "standin/art/toolkit/maths.h"

namespace Standin::Art {

// On the floor below the hips of the avatar who sits on the right of the picture. The other seat is its mirror image.
inline constexpr Vec3 SEAT{-0.44f, 0, -0.52f};
inline constexpr float SEAT_HEIGHT = 0.31f;
// From the seat: the middle of the keyboard on a lap.
inline constexpr Vec3 KEYBOARD{0, SEAT_HEIGHT + 0.14f, 0.225f};

}  // namespace Standin::Art
