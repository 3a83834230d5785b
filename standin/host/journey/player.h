// Plays a journey, headless, on a stepped host of its own; so once in a process.
#pragma once

#include <ostream>

#include "standin/host/journey/journey.h"
#include "standin/host/transcript.h"

namespace Standin {

/// Writes the transcript to `output`, a JSON line for each event, and the pictures into `folder`. Throws JourneyError
/// at the first step that fails.
void Play(const Journey& journey, const std::filesystem::path& folder, std::ostream& output,
          Transcript::Logs logs = Transcript::Logs::Errors);

}  // namespace Standin
