/*
 * Holds the rotation rate in a World service. Report only leaves a reading in pending, and the
 * Input phase moves it into rate, so of several reports between two frames the last one counts.
 */
#include "engine/input/gyroscope.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/world.h"

namespace Velmor {
namespace {

struct GyroscopeState {
  GyroscopeState() {
    World::On(Phase::Input).Add([this] {
      if (pending) rate = *std::exchange(pending, std::nullopt);
    });
  }

  bool enabled = false;
  float interval = 1.0f / 60;
  Vec3 rate{0};
  std::optional<Vec3> pending;
};

GyroscopeState& State() { return World::Service<GyroscopeState>(); }

}  // namespace

void Gyroscope::SetEnabled(bool enabled) {
  GyroscopeState& state = State();
  state.enabled = enabled;
  if (!enabled) {
    // Both go, because a reading left pending would bring a rate back at the next Input phase.
    state.rate = Vec3(0);
    state.pending.reset();
  }
}

bool Gyroscope::IsEnabled() { return State().enabled; }

void Gyroscope::SetUpdateInterval(float seconds) {
  // The check comes first because clamp would let NaN through. A request for 0.001 becomes 0.005.
  if (std::isfinite(seconds)) State().interval = std::clamp(seconds, 1.0f / 200, 1.0f);
}

float Gyroscope::UpdateInterval() { return State().interval; }

Vec3 Gyroscope::RotationRateUnbiased() { return State().rate; }

void Gyroscope::Report(const Vec3& rate) {
  GyroscopeState& state = State();
  if (state.enabled && std::isfinite(rate.x) && std::isfinite(rate.y) && std::isfinite(rate.z)) state.pending = rate;
}

}  // namespace Velmor
