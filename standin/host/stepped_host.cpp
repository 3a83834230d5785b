/*
 * Runs the engine one fixed frame at a time and settles all background work around each frame, so
 * that the same steps give the same result. Step is the base: waiting, gestures and answers from
 * callbacks are built on it, and each gesture spends frames of its own. The queries settle without
 * a frame and then read the histories kept by the host, its modules, connection and servers. Those
 * histories are not emptied by reading, so a query returns earlier entries again.
 */
#include "standin/host/stepped_host.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/engine.h"
#include "app/platform.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/thread.h"
#include "engine/core/time.h"
#include "standin/host/node_finder.h"

namespace Standin {
namespace {

using Kivo::Engine;
using namespace std::chrono;

constexpr sys_days THE_DAY = 2024y / May / 20;
constexpr int NOON = 12;
constexpr uint32_t SEED = 1;
constexpr int FINGER = 0;
constexpr int SECOND_FINGER = 1;

// Rounds to the nearest frame: 0.3 s gives 9 frames, and 0.01 s gives none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / SteppedHost::FRAME_SECONDS)); }

}  // namespace

// The seed and the clock are set before the first frame, so no frame runs on a random sequence or
// an hour that differs between runs.
void SteppedHost::Start() {
  Launch();
  Kivo::Platform::SetAudioOutput(heard);
  Random::Seed(SEED);
  SetHour(NOON);
  // The first frame starts the module, and the second takes in the replies to what start-up asked.
  Step(2);
}

void SteppedHost::SetHour(int hour, int minute) {
  // The sum is plain arithmetic on the day's midnight: 12:30 lies 45,000,000 ms after it, and hour
  // 25 would be one o'clock on the next day.
  WallClock::Set(milliseconds((THE_DAY + hours(hour) + minutes(minute)).time_since_epoch()).count());
}

// Exchange can hand the module replies that set its threads to work again, hence the second wait.
// The held transfers are passed as a function, so their state can be asked for during the wait.
void SteppedHost::Settle() {
  const auto heldTransfers = [this] { return servers.cdn.HeldTransfers(); };
  BackgroundWork::WaitUntilIdle(heldTransfers);
  Exchange();
  BackgroundWork::WaitUntilIdle(heldTransfers);
}

void SteppedHost::Step(int frames) {
  // Takes in what the caller has set going since the last step, so that the first frame already
  // sees it. Step(0) does only this.
  Settle();
  for (int frame = 0; frame < frames; ++frame) {
    Engine::Frame(FRAME_SECONDS);
    Settle();
    if (onStep) onStep();
  }
}

void SteppedHost::Wait(float seconds) { Step(FramesIn(seconds)); }

void SteppedHost::Tilt(const Velmor::Vec3& rate, float seconds) {
  // A rate lasts at least one frame, however short the time. The zero rate then gets a frame of
  // its own, so tilting for 0.3 s takes 10 frames.
  for (int frame = 0, frames = std::max(FramesIn(seconds), 1); frame < frames; ++frame) {
    Kivo::Platform::ReportRotationRate(rate.x, rate.y, rate.z);
    Step();
  }
  Kivo::Platform::ReportRotationRate(0, 0, 0);
  Step();
}

float SteppedHost::Listen(float seconds) {
  // The span is measured by the length of the audio kept so far, not by the wall clock, so it
  // covers just what was added during the wait.
  const double from = heard->Seconds();
  Wait(seconds);
  return heard->Loudness(from, heard->Seconds());
}

void SteppedHost::StepUntil(const std::function<bool()>& done, const std::string& what, float seconds) {
  Settle();
  // The condition is tested before the frames left are, so one that comes true in the very last
  // frame still counts. With 90 s that is up to 2700 frames, and with 0 s a single test without a
  // frame.
  for (int frames = FramesIn(seconds); !done(); --frames) {
    if (frames <= 0) throw StepError(Format("waited {0} s for {1}", seconds, what));
    Step();
  }
}

// The arguments are a copy, so adding the callback's id leaves the caller's list as it was.
int SteppedHost::Ask(const std::string& name, Arguments arguments) {
  const int callback = NewCallback(name);
  arguments.emplace_back(callback);
  if (!Invoke(name, arguments)) throw StepError("the module refused " + name);
  return callback;
}

std::vector<Answer> SteppedHost::Answers(int callback) {
  Settle();
  std::vector<Answer> found = answers.Matching("*");
  // Answers are told apart by id, since several callbacks can be made for the same name.
  std::erase_if(found, [&](const Answer& answer) { return answer.id != callback; });
  return found;
}

// The answer stays in the history, so awaiting the same callback again returns the same first
// answer without a frame.
Answer SteppedHost::Await(int callback, float seconds) {
  StepUntil([&] { return !Answers(callback).empty(); }, "the answer to " + CallbackName(callback), seconds);
  return Answers(callback).front();
}

std::string SteppedHost::Call(const std::string& name, Arguments arguments) {
  return Await(Ask(name, std::move(arguments))).text;
}

void SteppedHost::OpenScene(const std::string& name, const std::string& data) {
  if (Call("SceneLoader.LoadScene", {name, data}) != "True") throw StepError("there is no scene " + name);
}

void SteppedHost::CloseScene(const std::string& name) {
  if (Call("SceneLoader.UnloadScene", {name}) != "True") throw StepError("the scene " + name + " cannot be closed");
}

Point SteppedHost::Locate(const Place& place) {
  if (const Point* point = std::get_if<Point>(&place)) return *point;
  const std::string& path = std::get<std::string>(place);
  // A point is returned as it is, even off the screen, whereas a node may cost frames. None runs
  // between the last successful search and the next line, so the node is still there to be read.
  StepUntil([&] { return FindOnScreen(path).has_value(); }, "a node " + path + " on the screen");
  const Vec2 found = *FindOnScreen(path);
  return {found.x, found.y};
}

void SteppedHost::Tap(const Place& place) {
  const Point point = Locate(place);
  // Each phase gets its own frame, so the module sees the finger down in one and lifted in the
  // next.
  for (const Engine::Phase phase : {Engine::BEGAN, Engine::ENDED}) {
    Engine::Touch(FINGER, phase, point.x, point.y);
    Step();
  }
}

void SteppedHost::Drag(const Place& from, const Place& to, float seconds) {
  // Both places are found before the finger goes down, as looking for a node can run frames.
  const Point start = Locate(from);
  const Point end = Locate(to);
  const int frames = std::max(FramesIn(seconds), 1);
  // Counting up to and including `frames` makes progress run from exactly 0 to 1. A drag of 0.3 s
  // has 10 such positions, then one more frame for the lift. At least one frame keeps the division
  // from being by zero.
  for (int frame = 0; frame <= frames; ++frame) {
    const float progress = static_cast<float>(frame) / static_cast<float>(frames);
    Engine::Touch(FINGER, frame == 0 ? Engine::BEGAN : Engine::MOVED, std::lerp(start.x, end.x, progress),
                  std::lerp(start.y, end.y, progress));
    Step();
  }
  Engine::Touch(FINGER, Engine::ENDED, end.x, end.y);
  Step();
}

void SteppedHost::Pinch(const Place& center, float fromApart, float toApart, float seconds) {
  const Point middle = Locate(center);
  const int frames = std::max(FramesIn(seconds), 1);
  // Both fingers are reported before the step, so they move in the same frame. Fingers 100 pixels
  // apart around x = 200 are at 150 and 250.
  const auto touch = [&](Engine::Phase phase, float apart) {
    Engine::Touch(FINGER, phase, middle.x - apart / 2, middle.y);
    Engine::Touch(SECOND_FINGER, phase, middle.x + apart / 2, middle.y);
    Step();
  };
  for (int frame = 0; frame <= frames; ++frame) {
    const float progress = static_cast<float>(frame) / static_cast<float>(frames);
    touch(frame == 0 ? Engine::BEGAN : Engine::MOVED, std::lerp(fromApart, toApart, progress));
  }
  touch(Engine::ENDED, toApart);
}

void SteppedHost::Type(const std::string& text) {
  Engine::Text(text);
  Step();
}

void SteppedHost::Push(int64_t type, int64_t subType, std::string body) {
  connection.Push(type, subType, std::move(body));
  Step();
}

// Settles instead of stepping, so no frame runs as the module goes into or out of its pause.
void SteppedHost::Pause(bool paused) {
  Engine::Pause(paused);
  Settle();
}

std::vector<HostCall> SteppedHost::Calls(const std::string& pattern) {
  Settle();
  return modules.Calls().Matching(pattern);
}

std::vector<Command> SteppedHost::Commands(const std::string& pattern) {
  Settle();
  return connection.Commands().Matching(pattern);
}

std::vector<Download> SteppedHost::Downloads(const std::string& pattern) {
  Settle();
  return servers.cdn.Downloads().Matching(pattern);
}

std::vector<LogLine> SteppedHost::Logged(const std::string& text) {
  Settle();
  std::vector<LogLine> lines = log.Matching("*");
  // An empty text is found in every message, so the default returns the whole log.
  std::erase_if(lines, [&](const LogLine& line) { return line.message.find(text) == std::string::npos; });
  return lines;
}

std::vector<std::string> SteppedHost::UntoleratedErrors() {
  std::vector<std::string> errors;
  // A report's first three arguments are read as type, reason and stack. Patterns are matched
  // before the stack is added, so they need not allow for it.
  for (const HostCall& report : Calls("ExceptionReporter.report")) {
    const std::string error = report.arguments[0].AsString() + ": " + report.arguments[1].AsString();
    if (std::ranges::any_of(m_tolerated, [&](const std::string& pattern) { return Matches(pattern, error); })) continue;
    errors.push_back(error + "\n" + report.arguments[2].AsString());
  }
  return errors;
}

}  // namespace Standin
