// All time comes from here, so that a host or a test can step it.
#pragma once

#include <cstdint>

namespace Velmor {

/// Frame time, in seconds: the sum of what the host has passed to the frames so far. For the main thread.
class Time {
public:
  static constexpr float FIXED_STEP = 0.02f;

  /// The number of the frame that is running or ran last, counted from 1.
  static int64_t FrameCount() { return s_frameCount; }

  static float Delta() { return s_unscaledDelta * s_scale; }
  static double Now() { return s_now; }
  static float UnscaledDelta() { return s_unscaledDelta; }
  static double UnscaledNow() { return s_unscaledNow; }

  /// Seconds since start on the device's steady clock, running on through pauses and whatever the time scale is.
  /// Once the wall clock has been set (tests, journeys), it moves with unscaled frame time instead, so that a stepped
  /// run repeats.
  static double RealSinceStart();

  static float Scale() { return s_scale; }
  static void SetScale(float scale) { s_scale = scale; }

  /// Whether a moment of scaled time has come, forgiving the rounding that summing frames brings.
  static bool HasReached(double moment) { return s_now >= moment - 1e-5; }

private:
  friend class World;
  static void Reset();
  static void Advance(float seconds);

  static inline int64_t s_frameCount = 0;
  static inline float s_scale = 1;
  static inline float s_unscaledDelta = 0;
  static inline double s_now = 0;
  static inline double s_unscaledNow = 0;
};

struct LocalTime {
  int year = 0;
  int month = 0;  // From 1.
  int day = 0;    // From 1.
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// The date and the time of day: the device's, unless it has been set. For any thread.
class WallClock {
public:
  /// Since 1970 began in UTC.
  static int64_t NowMs();
  static LocalTime LocalNow() { return ToLocal(NowMs()); }
  static LocalTime ToLocal(int64_t unixMs);

  /// From here on the clock moves with frame time, in the given time zone.
  static void Set(int64_t unixMs, int utcOffsetMinutes = 0);
};

}  // namespace Velmor
