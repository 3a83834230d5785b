#include "app/engine.h"

#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/contents.h"
#include "app/platform.h"
#include "engine/audio/audio.h"
#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/world.h"
#include "engine/input/clipboard.h"
#include "engine/input/gyroscope.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/java/java.h"
#include "engine/render/graphics.h"

namespace Kivo {
namespace {

enum class State { New, Running, Stopped };

/// Far beyond any frame, and far from where the clocks would overflow.
constexpr float MAX_FRAME_SECONDS = 24 * 3600;
/// A phone numbers its fingers from 0, and far fewer than this.
constexpr int MAX_FINGER = 31;
/// How far from the top left a point may lie, beyond the largest view, in pixels.
constexpr float MAX_POINT = 32768;
/// Far more lines than any wheel turns in a frame, and few enough that what a turn moves stays a place on the screen.
constexpr float MAX_TURN = 1000;

void CheckPoint(float x, float y) {
  if (!(std::abs(x) <= MAX_POINT && std::abs(y) <= MAX_POINT)) {
    throw std::invalid_argument(Format("the point {0}, {1} is not within {2} pixels", x, y, MAX_POINT));
  }
}

std::mutex s_stateMutex;
State s_state = State::New;
std::thread::id s_mainThread;

/// Not a smart pointer: when a host exits without a stop, nothing may be torn down under its dying JVM.
World* s_world = nullptr;
bool s_worldIsBusy = false;

void CheckCaller(const char* call) {
  const std::lock_guard lock(s_stateMutex);
  if (s_state == State::New) throw Engine::Misuse(Format("{0} was called before start", call));
  if (s_state == State::Stopped) throw Engine::Misuse(Format("{0} was called after stop", call));
  if (std::this_thread::get_id() != s_mainThread) {
    throw Engine::Misuse(Format("{0} was called on another thread than start", call));
  }
}

/// Held by the calls that run or end components. The module calls the host from inside those, and from inside the
/// host's calls by name, and must find its components as it left them when the host returns.
class ExclusiveCall {
public:
  explicit ExclusiveCall(const char* call) {
    CheckCaller(call);
    if (s_worldIsBusy || Java::IsInProxyCall()) {
      throw Engine::Misuse(Format("{0} was called from inside a call of the module to the host", call));
    }
    s_worldIsBusy = true;
  }
  ExclusiveCall(const ExclusiveCall&) = delete;
  ~ExclusiveCall() { s_worldIsBusy = false; }
};

void MakeDataFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw std::invalid_argument(Format("dataPath \"{0}\" cannot be used: {1}", path, error.message()));
}

void SetViewSize(int width, int height) {
  Screen::Current().viewWidth = width;
  Screen::Current().viewHeight = height;
}

void DescribeDevice(const Settings& settings) {
  Device& device = Device::Current();
  device.cdnUrl = settings.cdnUrl;
  device.platform = settings.device.platform;
  device.model = settings.device.model;
  device.memoryMb = settings.device.memoryMb;
  device.processorMhz = settings.device.processorMhz;
  device.dataPath = std::filesystem::absolute(settings.dataPath);
  SetViewSize(settings.width, settings.height);
}

}  // namespace

void Engine::Start(std::string_view settingsJson) {
  const std::lock_guard lock(s_stateMutex);
  if (s_state != State::New) throw Misuse("start can be called only once in a process");
  const Settings settings = Settings::Parse(settingsJson);
  MakeDataFolder(settings.dataPath);

  s_world = new World("Splash");
  s_state = State::Running;
  s_mainThread = std::this_thread::get_id();
  DescribeDevice(settings);
  InstallContents(settings);
}

void Engine::Frame(float seconds) {
  const ExclusiveCall call("frame");
  if (!std::isfinite(seconds) || seconds < 0 || seconds > MAX_FRAME_SECONDS) {
    throw std::invalid_argument(Format("a frame cannot take {0} s: 0 to {1} s", seconds, MAX_FRAME_SECONDS));
  }
  s_world->Frame(seconds);
}

void Engine::Pause(bool paused) {
  const ExclusiveCall call("pause");
  Graphics::SetScreenVisible(!paused);
  s_world->SetPaused(paused);
  // A paused app may be killed without another word.
  if (paused) Preferences::Save();
}

void Engine::Resize(int width, int height) {
  CheckCaller("resize");
  CheckViewSize(width, height);
  SetViewSize(width, height);
}

void Engine::Touch(int finger, int phase, float x, float y) {
  CheckCaller("touch");
  if (phase < BEGAN || phase > CANCELLED) throw std::invalid_argument(Format("there is no touch phase {0}", phase));
  if (finger < 0 || finger > MAX_FINGER) {
    throw std::invalid_argument(Format("there is no finger {0}: 0 to {1}", finger, MAX_FINGER));
  }
  CheckPoint(x, y);
  Input::ReportTouch(finger, static_cast<TouchPhase>(phase), x, y);
}

void Engine::Scroll(float x, float y, float deltaX, float deltaY) {
  CheckCaller("scroll");
  CheckPoint(x, y);
  if (!(std::abs(deltaX) <= MAX_TURN && std::abs(deltaY) <= MAX_TURN)) {
    throw std::invalid_argument(
        Format("a turn of the wheel cannot be {0}, {1} lines: -{2} to {2}", deltaX, deltaY, MAX_TURN));
  }
  Input::ReportScroll(x, y, deltaX, deltaY);
}

void Engine::Text(std::string_view typed) {
  CheckCaller("text");
  Input::ReportText(std::string(typed));
}

void Engine::Stop() {
  const ExclusiveCall call("stop");
  {
    const std::lock_guard lock(s_stateMutex);
    s_state = State::Stopped;
  }
  Java::DisarmProxies();
  delete std::exchange(s_world, nullptr);
}

void Platform::SetAudioOutput(std::shared_ptr<AudioOutput> output) {
  CheckCaller("setting the audio output");
  Audio::SetOutput(std::move(output));
}

void Platform::ReportRotationRate(float x, float y, float z) {
  CheckCaller("a gyroscope reading");
  Gyroscope::Report({x, y, z});
}

void Platform::ReportKey(Key key) {
  CheckCaller("a key");
  Input::ReportKey(key);
}

void Platform::OnCopied(std::function<void(const std::string& text)> copy) {
  CheckCaller("listening to the clipboard");
  Clipboard::Changed().Add(std::move(copy));
}

}  // namespace Kivo
