// Four floats that one instruction works on, on every processor the engine is built for: four bones or four tracks
// side by side, one value of each. Arithmetic, comparisons and selects are lane by lane.
#pragma once

#include <cstdint>

namespace Velmor {

inline constexpr uint32_t LANES = 4;

using Lanes = float __attribute__((ext_vector_type(4)));
/// The result of a comparison of Lanes: all bits set in a lane where it holds.
using LaneMask = int32_t __attribute__((ext_vector_type(4)));

inline Lanes SquareRoot(Lanes values) { return __builtin_elementwise_sqrt(values); }

inline bool Any(LaneMask mask) { return __builtin_reduce_or(mask) != 0; }

/// `yes` where `mask` holds, `no` elsewhere.
inline Lanes Select(LaneMask mask, Lanes yes, Lanes no) { return mask ? yes : no; }

/// x, y, z and w of four vectors, each component's four side by side.
struct LaneVectors {
  Lanes x, y, z, w;
};

inline Lanes Dot(const LaneVectors& a, const LaneVectors& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

}  // namespace Velmor
