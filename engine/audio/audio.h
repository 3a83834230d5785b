// The engine's sound: at the end of each frame the sources that are enabled are mixed, in software, into as much
// stereo as the frame took in real time, and the output gets it. Main thread only.
#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace Velmor::Audio {

/// Replaces the output, or takes it away with null. The platform sets it once the world exists.
void SetOutput(std::shared_ptr<AudioOutput> output);
const std::shared_ptr<AudioOutput>& Output();

}  // namespace Velmor::Audio
