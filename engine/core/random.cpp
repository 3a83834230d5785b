#include "engine/core/random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace Velmor {
namespace {

/// The standard fixes this generator's output but not that of its distributions, so ranges are mapped by hand.
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device()()};
  return generator;
}

}  // namespace

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Int(int min, int limit) {
  if (limit <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{limit} - min);
  return static_cast<int>(min + static_cast<int64_t>((Generator()() * span) >> 32));
}

float Random::Float(float min, float max) {
  return min + (max - min) * static_cast<float>(Generator()() >> 8) * 0x1p-24f;
}

Vec2 Random::InsideUnitCircle() {
  // The square root of the radius keeps equal areas equally likely.
  const float radius = std::sqrt(Float());
  const float angle = Float(0, 2 * std::numbers::pi_v<float>);
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace Velmor
