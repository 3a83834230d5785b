// How progress is spread over time. Every easing starts at 0 and ends at 1; OutBack overshoots on the way.
#pragma once

namespace Velmor {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, OutBack, InOutBack };

constexpr float Eased(Ease ease, float t) {
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Ease::OutBack: return 1 - rest * rest * (3 * rest - 2);
    // Overshoots by a tenth at both ends, as OutBack does at its end.
    case Ease::InOutBack: {
      constexpr float S = 1.70158f * 1.525f;
      const float u = 2 * t;
      return u < 1 ? u * u * ((S + 1) * u - S) / 2 : ((u - 2) * (u - 2) * ((S + 1) * (u - 2) + S) + 2) / 2;
    }
  }
  return t;
}

}  // namespace Velmor
