// A host on a stepped clock, with a user's hands: what journeys and tests drive. A step first waits until the module's
// other threads have nothing left to do, so a run takes no longer than its work and repeats exactly. Seconds here are
// the clock's, never the machine's. Whatever cannot be done throws StepError.
#pragma once

#include <optional>
#include <variant>

#include "engine/audio/audio_output.h"
#include "engine/core/math.h"
#include "engine/io/image.h"
#include "standin/host/host.h"

namespace Standin {

class StepError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// In pixels from the top left corner of the screen.
struct Point {
  float x = 0;
  float y = 0;
};

/// A point, or the middle of an active node. A node goes by its name, or by the end of its path: "Picker/Cell2".
using Place = std::variant<Point, std::string>;

class SteppedHost : public Host {
public:
  static constexpr float FRAME_SECONDS = 1.0f / 30;
  static constexpr float DRAG_SECONDS = 0.3f;
  /// How long to wait for something that should come.
  static constexpr float PATIENCE = 90;

  /// Launches the module and steps until start-up is over. It is noon, local time, on a fixed day.
  void Start();
  /// Moves the wall clock to this local time of that day.
  void SetHour(int hour, int minute = 0);

  /// Lets the other threads finish and the host answer, without a frame.
  void Settle();
  void Step(int frames = 1);
  void Wait(float seconds);
  /// Steps until `done` holds. `what` names it in the error.
  void StepUntil(const std::function<bool()>& done, const std::string& what = "the condition",
                 float seconds = PATIENCE);

  /// Invokes with a new callback as the last argument, and returns its id.
  int Ask(const std::string& name, Arguments arguments = {});
  /// All that has come through a callback so far.
  std::vector<Answer> Answers(int callback);
  /// Steps until the callback has been answered, and returns its first answer.
  Answer Await(int callback, float seconds = PATIENCE);
  /// Asks, awaits, and returns the answer's text.
  std::string Call(const std::string& name, Arguments arguments = {});

  void OpenScene(const std::string& name, const std::string& data = "");
  void CloseScene(const std::string& name);

  /// Waits for a node that is not there yet.
  Point Locate(const Place& place);
  void Tap(const Place& place);
  void Drag(const Place& from, const Place& to, float seconds = DRAG_SECONDS);
  /// Two fingers on either side of the place, level with it, that go from `fromApart` to `toApart` pixels apart, and
  /// lift.
  void Pinch(const Place& center, float fromApart, float toApart, float seconds = DRAG_SECONDS);
  void Type(const std::string& text);
  void Push(int64_t type, int64_t subType, std::string body);
  void Pause(bool paused);
  /// The phone turns at `rate` radians per second about its axes for that long, reported to the gyroscope each
  /// frame, and is then still.
  void Tilt(const Velmor::Vec3& rate, float seconds);
  /// The loudness (root mean square, 0 to 1) of what the module sounds while that much time passes.
  float Listen(float seconds);

  // What has happened so far, by a pattern of names. Each settles first.
  std::vector<HostCall> Calls(const std::string& pattern = "*");
  std::vector<Command> Commands(const std::string& pattern = "*");
  std::vector<Download> Downloads(const std::string& pattern = "*");
  /// The lines whose message contains the text.
  std::vector<LogLine> Logged(const std::string& text = "");

  /// The module reports every engine error and exception to the host, and such a report fails a test or a journey.
  /// This lets those pass whose "type: reason" fits the pattern.
  void Tolerate(std::string pattern = "*") { m_tolerated.push_back(std::move(pattern)); }
  /// The other reports, as "type: reason" and the stack.
  std::vector<std::string> UntoleratedErrors();

  /// Called after each frame, once everything has settled.
  std::function<void()> onStep;

  /// All that the module has sounded since it started, as a phone's speaker would have played it.
  std::shared_ptr<Velmor::KeptAudio> heard = std::make_shared<Velmor::KeptAudio>();

private:
  std::vector<std::string> m_tolerated;
};

}  // namespace Standin
