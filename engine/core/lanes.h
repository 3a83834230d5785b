// Four floats that one instruction works on, on every processor the engine is built for: four bones or four tracks
// side by side, one value of each. Arithmetic, comparisons and selects are lane by lane.
#pragma once

#include <bit>
#include <cstdint>

#if defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace Velmor {

inline constexpr uint32_t LANES = 4;

using Lanes = float __attribute__((ext_vector_type(4)));
/// The result of a comparison of Lanes: all bits set in a lane where it holds.
using LaneMask = int32_t __attribute__((ext_vector_type(4)));

inline Lanes SquareRoot(Lanes values) { return __builtin_elementwise_sqrt(values); }

/// 1 / SquareRoot(values) of positive values, to within a few units in the last place: the processor's estimate,
/// refined once, which takes a fraction of the time of a root and a division.
inline Lanes ReciprocalSquareRoot(Lanes values) {
#if defined(__SSE__)
  const Lanes estimate = __builtin_ia32_rsqrtps(values);
#elif defined(__ARM_NEON)
  const Lanes estimate = std::bit_cast<Lanes>(vrsqrteq_f32(std::bit_cast<float32x4_t>(values)));
#else
  const Lanes estimate = 1 / SquareRoot(values);
#endif
  return estimate * (1.5f - 0.5f * values * estimate * estimate);
}

inline bool Any(LaneMask mask) { return __builtin_reduce_or(mask) != 0; }

/// `yes` where `mask` holds, `no` elsewhere.
inline Lanes Select(LaneMask mask, Lanes yes, Lanes no) { return mask ? yes : no; }

/// x, y, z and w of four vectors, each component's four side by side.
struct LaneVectors {
  Lanes x, y, z, w;
};

inline Lanes Dot(const LaneVectors& a, const LaneVectors& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

/// Four vectors of four, turned into their x, y, z and w; and the other way round, since the one undoes the other.
inline LaneVectors Transposed(Lanes a, Lanes b, Lanes c, Lanes d) {
  const Lanes abLow = __builtin_shufflevector(a, b, 0, 4, 1, 5);
  const Lanes abHigh = __builtin_shufflevector(a, b, 2, 6, 3, 7);
  const Lanes cdLow = __builtin_shufflevector(c, d, 0, 4, 1, 5);
  const Lanes cdHigh = __builtin_shufflevector(c, d, 2, 6, 3, 7);
  return {__builtin_shufflevector(abLow, cdLow, 0, 1, 4, 5), __builtin_shufflevector(abLow, cdLow, 2, 3, 6, 7),
          __builtin_shufflevector(abHigh, cdHigh, 0, 1, 4, 5), __builtin_shufflevector(abHigh, cdHigh, 2, 3, 6, 7)};
}

}  // namespace Velmor
