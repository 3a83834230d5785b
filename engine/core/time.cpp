/*
 * Steps frame time by what the host passes in, and reads the wall clock from the device or from a
 * stepped count. Once Set has been called, RealSinceStart and NowMs both follow Advance instead of
 * the device, and Reset does not undo that.
 */
#include "engine/core/time.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Velmor {
namespace {

std::atomic<bool> s_clockIsSet;
std::atomic<int64_t> s_setClockMicroseconds;
std::atomic<int> s_utcOffsetMinutes;
std::chrono::steady_clock::time_point s_start = std::chrono::steady_clock::now();

}  // namespace

void Time::Reset() {
  s_frameCount = 0;
  s_scale = 1;
  s_unscaledDelta = 0;
  s_now = 0;
  s_unscaledNow = 0;
  s_start = std::chrono::steady_clock::now();
}

double Time::RealSinceStart() {
  if (s_clockIsSet) return s_unscaledNow;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_start).count();
}

void Time::Advance(float seconds) {
  ++s_frameCount;
  // A negative, infinite or NaN step counts as 0, so unscaled time cannot run backwards; the frame
  // is counted all the same.
  s_unscaledDelta = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  s_now += Delta();
  s_unscaledNow += s_unscaledDelta;
  s_setClockMicroseconds += std::llround(s_unscaledDelta * 1e6);
}

int64_t WallClock::NowMs() {
  if (s_clockIsSet) return s_setClockMicroseconds / 1000;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime WallClock::ToLocal(int64_t unixMs) {
  std::time_t seconds = unixMs / 1000;
  std::tm parts{};
  if (s_clockIsSet) {
    // gmtime_r applies no zone of its own, so the offset goes in first: 120 minutes adds 7200
    // seconds.
    seconds += std::time_t{60} * s_utcOffsetMinutes;
    gmtime_r(&seconds, &parts);
  } else {
    localtime_r(&seconds, &parts);
  }
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void WallClock::Set(int64_t unixMs, int utcOffsetMinutes) {
  s_setClockMicroseconds = unixMs * 1000;
  s_utcOffsetMinutes = utcOffsetMinutes;
  // Raised last, so that a thread that sees the flag also sees the time and the offset stored
  // before it.
  s_clockIsSet = true;
}

}  // namespace Velmor
