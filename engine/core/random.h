// The one source of chance, for the main thread. It differs from run to run until it is seeded.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Velmor {

class Random {
public:
  static void Seed(uint32_t seed);

  /// From `min` up to but not including `limit`; `min` when that range is empty.
  static int Int(int min, int limit);

  static float Float(float min = 0, float max = 1);

  /// Evenly spread over the disc of radius 1 about the origin, its rim included.
  static Vec2 InsideUnitCircle();
};

}  // namespace Velmor
