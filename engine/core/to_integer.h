// The one way from a float to an integer, for a place or a count that comes from a float: the fraction is cut off (so
// floor, ceil or round first, as is meant), what lies beyond the integer's range saturates at its ends, and what is not
// a number gives 0. A cast would be undefined for a value that the integer does not hold.
//
//   const int firstLine = ToInteger<int>(std::floor(scrolled / lineHeight));
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Velmor {

template <std::integral Int>
Int ToInteger(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // The nearest double to the largest of a 64-bit type lies beyond it.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

}  // namespace Velmor
