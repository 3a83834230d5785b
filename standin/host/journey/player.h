// Plays a journey, headless, on a stepped host of its own; so once in a process.
#pragma once

#include <optional>
#include <ostream>

#include "standin/host/journey/journey.h"
#include "standin/host/transcript.h"

namespace Standin {

/// A scene that the host opens over the journey's for a while, as a messenger opens its own pages over a scene: after
/// the step of index `after`, and closed once the next step is done, a second of the module's time after it opened at
/// the soonest. Under it, a step that waits for the module waits a while, and then again with the cover closed, since a
/// covered scene may put its work off until it is shown; the user's hands and ears (tap, drag, pinch, type, listen)
/// cannot reach a covered scene, so the cover closes a second before such a step. The host's calls reach it: an
/// "invoke" is made under the cover, and an "ask" too, whose answer is awaited after the cover. A call that the host
/// reference says is refused under a cover, and whose first answer is "False", is made again after the cover.
struct Cover {
  size_t after = 0;
  std::string scene;
  std::string data;
};

/// One cover after each step from the first that needs the module on: the first scene that the journey opens over
/// another of its own, else "AvatarShotScene". Where the next step opens that scene or it is open then, which would
/// make the scene cover itself, "AvatarShotScene" covers, or a second of it ("AvatarShotScene#2") where it is open.
std::vector<Cover> CoversOf(const Journey& journey);

/// Whether an answer says what a step expects of it. A fraction that the module worked out may come out a little
/// otherwise when its arithmetic changes order (four joints at a time, say), so fractions in JSON agree to a
/// hundred-thousandth of their size; whole numbers, such as ids, and everything else must be the same.
bool AnswerAgrees(const std::string& answer, const std::string& expected);

/// Writes the transcript to `output`, a JSON line for each event, and the pictures into `folder`. Throws JourneyError
/// at the first step that fails, or when the module reports an error, under a cover too.
void Play(const Journey& journey, const std::filesystem::path& folder, std::ostream& output,
          Transcript::Logs logs = Transcript::Logs::Errors, const std::optional<Cover>& cover = std::nullopt);

}  // namespace Standin
