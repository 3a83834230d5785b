// What the platform under the module gives it besides the host's calls: where its sound goes, what the device's
// gyroscope reads, a keyboard's keys where there is one, and the clipboard. On a phone the module's own platform layer
// makes these calls, from the audio output and the sensor queue of the system; on a desktop the stand-in does, as the
// platform that it plays. All after Engine::Start, on its thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/input/input.h"

namespace Kivo::Platform {

/// Null takes the output away, and nothing is mixed.
void SetAudioOutput(std::shared_ptr<Velmor::AudioOutput> output);

/// A reading of the gyroscope in radians per second about the device's axes, drift taken away. Ignored while the
/// module keeps the gyroscope switched off.
void ReportRotationRate(float x, float y, float z);

/// A key of a keyboard, which developers' tools listen for (the plaza locates the user at a press of the space key). A
/// phone has none to report.
void ReportKey(Velmor::Key key);

/// Hands each text that the module copies to the system's clipboard.
void OnCopied(std::function<void(const std::string& text)> copy);

}  // namespace Kivo::Platform
