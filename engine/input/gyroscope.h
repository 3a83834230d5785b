// How fast the phone turns, as its gyroscope measures it. The platform's layer reads the sensor's queue, as often as
// the update interval asks, and reports each reading; a desktop has no gyroscope, so there the stand-in reports
// readings of its own. A reading holds until the next, and takes effect at the start of the next frame, with the
// touches. Main thread only.
#pragma once

#include "engine/core/math.h"

namespace Velmor::Gyroscope {

/// Off until switched on. Switched off, it reads zero and takes no reports.
void SetEnabled(bool enabled);
bool IsEnabled();

/// The time between readings that the sensor is asked for, within 1/200 s and 1 s.
void SetUpdateInterval(float seconds);
float UpdateInterval();

/// Radians per second about the device's x, y and z axes, with the sensor's drift taken away.
Vec3 RotationRateUnbiased();

/// A reading. One that is not finite is dropped.
void Report(const Vec3& rate);

}  // namespace Velmor::Gyroscope
