// Plays journeys with a scene opened over them for a step, after each of their steps in turn (`Cover` in player.h
// says how), host calls under the cover among them, each play in a process of its own. A play holds when the journey
// still passes: no error is reported, under the cover or after it, and every later step holds as it is written.
#pragma once

#include "standin/host/journey/journey.h"

namespace Standin {

struct CoverRun {
  /// Plays at once.
  int jobs = 1;
  /// Only two covers of each journey, as CI plays them: after the step that starts the module, which opens its first
  /// scene in most, and after its middle step.
  bool sample = false;
  /// Only the cover after the step on this line of each journey's file, where it is not 0: one play again.
  int line = 0;
};

/// Prints a line for each play, with what a failed one met first; its transcript, pictures and whole failure stay in
/// `folder`/NAME/after-LINE/. False when a play failed. The module must not have started in this process.
bool PlayCovered(const std::vector<Journey>& journeys, const std::filesystem::path& folder, const CoverRun& run);

}  // namespace Standin
