// What the platform under the module gives it besides the host's calls: where its sound goes, and what the device's
// gyroscope reads. On a phone the module's own platform layer makes these calls, from the audio output and the sensor
// queue of the system; on a desktop the stand-in does, as the platform that it plays. Both after Engine::Start, on
// its thread.
#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace Kivo::Platform {

/// Null takes the output away, and nothing is mixed.
void SetAudioOutput(std::shared_ptr<Velmor::AudioOutput> output);

/// A reading of the gyroscope in radians per second about the device's axes, drift taken away. Ignored while the
/// module keeps the gyroscope switched off.
void ReportRotationRate(float x, float y, float z);

}  // namespace Kivo::Platform
