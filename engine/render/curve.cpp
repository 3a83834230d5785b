/*
 * Curves and gradients are evaluated in the same two steps: SegmentAt finds the keys on either
 * side of a time, and the values are then mixed by the share between them. A curve mixes along a
 * cubic with the keys' slopes, a gradient along a straight line.
 */
#include "engine/render/curve.h"

#include <algorithm>
#include <cmath>

namespace Velmor {
namespace {

template <class Key>
struct Segment {
  // Both refer into the list of keys and last only as long as it stays unchanged. Outside the keys
  // they are the same key.
  const Key& from;
  const Key& to;
  /// How far along it is, from 0 to 1.
  float share;
};

/// There must be a key.
template <class Key>
Segment<Key> SegmentAt(const std::vector<Key>& keys, float time) {
  // The search is for a strictly later key, so the division below is never by zero. Of several
  // keys at one time, the last holds from that time on, which makes a step.
  const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return {*next, *next, 0};
  const Key& from = *std::prev(next);
  if (next == keys.end()) return {from, from, 0};
  return {from, *next, (time - from.time) / (next->time - from.time)};
}

}  // namespace

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // The slopes stay 0, so the curve is flat at both ends.
  return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto [from, to, t] = SegmentAt(keys, time);
  const float eased = t * t * (3 - 2 * t);
  // The slopes' part of a cubic Hermite curve; it vanishes at both keys. For Linear(0, 0, 2, 4) at
  // time 0.5, t is 0.25, the eased part gives 0.625 and the bend 0.1875 * 2 = 0.375, together 1,
  // as on the line.
  const float bend = t * (1 - t) * (from.outSlope * (1 - t) - to.inSlope * t);
  return std::lerp(from.value, to.value, eased) + bend * (to.time - from.time);
}

Gradient Gradient::Between(const Color& start, const Color& end) {
  return {{{0, start}, {1, end}}, {{0, start.a}, {1, end.a}}};
}

Color Gradient::Evaluate(float time) const {
  Color color{1, 1, 1, 1};
  if (!colorKeys.empty()) {
    // The alpha of a colour key is not read; only `alphaKeys` set it.
    const auto [from, to, t] = SegmentAt(colorKeys, time);
    color.r = std::lerp(from.color.r, to.color.r, t);
    color.g = std::lerp(from.color.g, to.color.g, t);
    color.b = std::lerp(from.color.b, to.color.b, t);
  }
  if (!alphaKeys.empty()) {
    const auto [from, to, t] = SegmentAt(alphaKeys, time);
    color.a = std::lerp(from.alpha, to.alpha, t);
  }
  return color;
}

}  // namespace Velmor
