// Unix timestamps from the engine's wall clock.
#pragma once

#include <chrono>

#include "engine/core/time.h"
#include "runtime/namespaces.h"

namespace Kivo::TimeUtility {

inline int64_t GetTimestampMilliseconds() { return WallClock::NowMs(); }

/// The nearest second; a half goes to the even one.
inline int64_t GetTimestampSeconds() {
  return std::chrono::round<std::chrono::seconds>(std::chrono::milliseconds(WallClock::NowMs())).count();
}

}  // namespace Kivo::TimeUtility
