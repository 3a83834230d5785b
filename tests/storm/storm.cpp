#include "tests/storm/storm.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <ranges>

#include "app/engine.h"
#include "app/platform.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "engine/input/collider.h"
#include "engine/input/pointer.h"
#include "runtime/bridge/velmor_bridge.h"
#include "standin/host/journey/scene_catalogue.h"
#include "standin/host/node_finder.h"
#include "standin/host/values.h"
#include "standin/servers/mission_server.h"
#include "standin/servers/state_server.h"
#include "tests/app/scene_rounds.h"
#include "tests/storm/reference.h"
#include "tests/support/host_modules.h"

namespace Storm {
namespace {

using namespace Velmor;
using Kivo::Engine;
using Standin::Arguments;
using Standin::Point;

/// Beyond the retries of a transfer (20, 3 s apart) and of a server request, once nothing fails any more.
constexpr float SETTLE_SECONDS = 90;
/// How long nothing more may come once everything has been answered.
constexpr float QUIET_SECONDS = 2;

const std::vector<std::string> MODULES(std::begin(Standin::HOST_MODULES), std::end(Standin::HOST_MODULES));

/// Changes of a friend that the plaza's server pushes, as a journey's "friend" step makes them.
const std::vector<std::string> FRIEND_CHANGES = {
    R"({"nickname":"Ria"})",
    R"({"text":"out at sea","pictures":["sea","sunset"],"motion":100046})",
    R"({"outfitOf":20002})",
    R"({"read":true})",
    R"({"remove":true})",
    R"({"identity":1,"model":100003})",
    R"({"identity":2,"model":100002})",
    R"({"note":"","since":5})",
};

const std::vector<uint64_t> MISSIONS = {7001, 7002, 7101};

/// The storm's own frame budget is spent.
struct OutOfSteps {};

/// A call that the module accepted with a callback.
struct Accepted {
  int id = 0;
  std::string name;
  Answers answers = Answers::Once;
  /// Of the list that a call which answers once for each entry was given.
  size_t entries = 0;
};

size_t EntriesOf(const Arguments& arguments) {
  if (arguments.empty()) return 0;
  try {
    const Json list = Json::Parse(arguments.front().ToString());
    return list.IsArray() ? list.AsArray().size() : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

/// `closed`: whether the host has closed every scene that it could since, and given a chat that had to stay its room.
/// While another scene covers one, the covered scene's work may wait for it: until every scene that the host opened
/// is closed, a call's answer may still be to come. Which scene a call was for the storm cannot tell.
bool MayWaitBehindACover(bool closed) {
  return !closed && std::ranges::any_of(Scenes::All(), [](const Ref<Scene>& scene) { return scene->IsCovered(); });
}

bool HasEnough(const Accepted& call, size_t count, bool closed) {
  if (MayWaitBehindACover(closed)) return true;
  switch (call.answers) {
    case Answers::Once: return count >= 1;
    case Answers::OncePerEntry: return count >= 1 || call.entries == 0;
    case Answers::OnceWithItsRoom: return count >= 1 || !closed;
    case Answers::AtMostOnce:
    case Answers::Never: return true;
  }
  return true;
}

bool IsRightCount(const Accepted& call, size_t count, bool closed) {
  if (count == 0 && MayWaitBehindACover(closed)) return true;
  switch (call.answers) {
    case Answers::Once: return count == 1;
    case Answers::OncePerEntry: return count == 1 || count == call.entries || (call.entries == 0 && count == 0);
    case Answers::OnceWithItsRoom: return closed ? count == 1 : count <= 1;
    case Answers::AtMostOnce: return count <= 1;
    case Answers::Never: return count == 0;
  }
  return false;
}

/// The three forms of `GConfigManager::FailUpdate`'s line: the sequence, the resource table, or the role and mall
/// configuration could not be had.
bool IsFailedConfigurationUpdate(const std::string& reason) {
  return reason.starts_with("GetSequence error code:") || reason.starts_with("GetResource error code:") ||
         reason.starts_with("GConfigManager request RoleConfig error in Role. ");
}

/// The host's "ExceptionReporter.report" is told of every error that the module logs and every exception that it
/// catches. Only the module's refusal of what came in bad is expected in a storm:
/// - an Error, which is how the code refuses a bad call or bad content: caught at a boundary ("Exception") or by the
///   code that handles it ("ErrorException");
/// - an error line ("VelmorError") that is the code's own account of a failure from outside: one that it writes to the
///   host's log under its own tag as well (`ErrorLog`: "message" under `Velmor-TAG` there is "TAG message" here), or
///   the remote configuration's failed update, which is an error line alone.
/// Any other report is a fault: an assertion, an exception of another type (it escaped code that should have known
/// better, often halfway through its work), or an error line that only the engine writes, such as a routine refused
/// on a node that is inactive.
bool IsExpectedReport(const std::string& type, const std::string& reason, const std::vector<Standin::LogLine>& log) {
  if (type == "Exception" || type == "ErrorException") return true;
  if (type != "VelmorError") return false;
  if (IsFailedConfigurationUpdate(reason)) return true;
  return std::ranges::any_of(log, [&](const Standin::LogLine& line) {
    static constexpr std::string_view PREFIX = "Velmor-";
    if (line.level != 'e' || !line.name.starts_with(PREFIX)) return false;
    const std::string_view tag = std::string_view(line.name).substr(PREFIX.size());
    // Each line of the log begins with the thread that wrote it: "[Thread-1] ".
    std::string_view message = line.message;
    if (message.starts_with("[Thread-")) message.remove_prefix(std::min(message.find("] ") + 2, message.size()));
    return reason.size() == tag.size() + 1 + message.size() && reason.starts_with(tag) && reason[tag.size()] == ' ' &&
           reason.ends_with(message);
  });
}

/// Lines that no input may bring about, whatever their level.
bool IsFaultLine(const std::string& message) {
  for (const char* text : {"should not happen", "assertion failed", "Assertion", "unreachable", "terminate called"}) {
    if (message.find(text) != std::string::npos) return true;
  }
  return false;
}

class Storm {
public:
  Storm(uint32_t seed, const Budget& budget, std::ostream* trace)
      : m_random(seed), m_budget(budget), m_trace(trace), m_catalogue(Standin::Journey::ReadAll()) {}

  std::vector<std::string> Play();

private:
  using Action = void (Storm::*)();

  void Begin();
  void Act();
  void Settle();
  void CheckAnswers();
  void CloseAll();
  void GiveTheChatItsRoom();
  void StopMidFlight();
  void CheckLog();

  // The actions.
  void OpenScene();
  void CloseScene();
  void ExampleCall();
  void SpoiledCall();
  void AnyMethodCall();
  void UnknownCall();
  void TapControl();
  void TapAnywhere();
  void Drag();
  void Pinch();
  void LooseTouches();
  void Type() { m_host.Type(AnyTyping(m_random)); }
  void Scroll();
  void FriendPush();
  void MissionPush();
  void BrokenPush();
  void PauseOrResume();
  void Fault();
  void RestoreSome();
  void AnswerHost();
  void Wait() { m_host.Step(Between(m_random, 1, 45)); }
  void Tilt();
  void Hour() { m_host.SetHour(Between(m_random, 0, 23), Between(m_random, 0, 59)); }
  void Resize();
  void BadEngineCall();

  /// A call by name; one that answers is given a callback, now and then one that is no int. Returns the callback of
  /// an accepted call, or 0.
  int Invoke(const std::string& name, Arguments arguments, bool mayBreakCallback = true);
  /// As a host that waits for an answer before it goes on, for at most that long.
  void AwaitAnswer(int callback, float seconds);
  const Standin::CallExample* PickExample();
  Arguments ArgumentsOf(const Standin::CallExample& example) const;
  Point AnyPoint();
  void ReadHostCalls();
  void AnswerHostCall(const Standin::HostCall& call);
  std::map<int, size_t> AnswerCounts();
  bool AllAnswered();
  void Note(const std::string& what);
  void Find(const std::string& finding) { m_findings.push_back(finding); }

  Random m_random;
  const Budget m_budget;
  std::ostream* const m_trace;
  Standin::SteppedHost m_host;
  const Standin::SceneCatalogue m_catalogue;

  /// Scenes asked to open and not asked to close, in that order.
  std::vector<std::string> m_scenes;
  /// Every scene that an accepted load may have opened, however it was made up, the newest last.
  std::vector<std::string> m_everOpened;
  std::vector<Accepted> m_accepted;
  /// Ids that went with a call that the module refused.
  std::vector<int> m_refused;
  /// The host's calls that the module waits to have answered, such as dialogs.
  std::vector<Standin::HostCall> m_asks;
  size_t m_hostCallsRead = 0;
  size_t m_logRead = 0;
  std::vector<std::string> m_faults;
  int m_frames = 0;
  int m_action = 0;
  bool m_paused = false;
  bool m_closed = false;
  std::vector<std::string> m_findings;
};

std::vector<std::string> Storm::Play() {
  try {
    Begin();
    for (m_action = 0; m_action < m_budget.actions; ++m_action) Act();
    Settle();
    CheckAnswers();
    CloseAll();
    CheckAnswers();
    for (int last = 0; last < m_budget.lastActions; ++last, ++m_action) Act();
    StopMidFlight();
  } catch (const OutOfSteps&) {
    Find(Format("the storm took more than its {0} frames: a hang", m_budget.frames));
  } catch (const std::exception& error) {
    Find(Format("action {0} threw {1}: {2}", m_action, TypeName(typeid(error)), error.what()));
  }
  m_host.Stop();
  CheckLog();
  return m_findings;
}

/// With the module's log lines since the last note.
void Storm::Note(const std::string& what) {
  if (!m_trace) return;
  for (const Standin::LogLine& line : m_host.log.ReadOn(m_logRead)) {
    *m_trace << "    " << line.level << ' ' << line.name << ": " << line.message.substr(0, 400) << '\n';
  }
  *m_trace << m_action << " @" << m_frames << ": " << what << '\n';
}

void Storm::Begin() {
  m_host.options.debug = Chance(m_random, 0.5);
  m_host.options.powerSaving = Chance(m_random, 0.2);
  m_host.options.performanceSdk = Chance(m_random, 0.7);
  if (Chance(m_random, 0.3)) {
    m_host.options.width = Between(m_random, 320, 1440);
    m_host.options.height = Between(m_random, 480, 2560);
  }
  // Start-up, too, meets a bad network now and then.
  while (Chance(m_random, 0.3)) Fault();
  m_host.onStep = [this] {
    if (++m_frames > m_budget.frames) throw OutOfSteps();
  };
  Note(Format("start, debug {0}, {1} x {2}", m_host.options.debug, m_host.options.width, m_host.options.height));
  m_host.Start();
}

void Storm::Act() {
  struct Choice {
    double weight;
    Action action;
    const char* name;
  };
  static const std::vector<Choice> CHOICES = {
      {10, &Storm::OpenScene, "open"},
      {5, &Storm::CloseScene, "close"},
      {24, &Storm::ExampleCall, "call"},
      {8, &Storm::SpoiledCall, "spoiled call"},
      {7, &Storm::AnyMethodCall, "any method"},
      {2, &Storm::UnknownCall, "unknown call"},
      {10, &Storm::TapControl, "tap a control"},
      {3, &Storm::TapAnywhere, "tap"},
      {3, &Storm::Drag, "drag"},
      {1, &Storm::Pinch, "pinch"},
      {1, &Storm::LooseTouches, "loose touches"},
      {3, &Storm::Type, "type"},
      {1, &Storm::Scroll, "scroll"},
      {3, &Storm::FriendPush, "friend push"},
      {1, &Storm::MissionPush, "mission push"},
      {2, &Storm::BrokenPush, "broken push"},
      {2, &Storm::PauseOrResume, "pause"},
      {6, &Storm::Fault, "fault"},
      {3, &Storm::RestoreSome, "restore"},
      {4, &Storm::AnswerHost, "answer"},
      {8, &Storm::Wait, "wait"},
      {1, &Storm::Tilt, "tilt"},
      {1, &Storm::Hour, "hour"},
      {1, &Storm::Resize, "resize"},
      {1, &Storm::BadEngineCall, "bad engine call"},
  };
  static std::discrete_distribution<size_t> pick = [] {
    std::vector<double> weights;
    for (const Choice& choice : CHOICES) weights.push_back(choice.weight);
    return std::discrete_distribution<size_t>(weights.begin(), weights.end());
  }();
  const Choice& choice = CHOICES[pick(m_random)];
  Note(choice.name);
  (this->*choice.action)();
  ReadHostCalls();
  m_host.Step(Between(m_random, 0, 2));
}

// Calls by name

int Storm::Invoke(const std::string& name, Arguments arguments, bool mayBreakCallback) {
  const std::optional<Answers> answers = AnswersOf(name);
  int id = 0;
  bool badCallback = false;
  if (answers && mayBreakCallback && Chance(m_random, 0.04)) {
    badCallback = true;
    arguments.push_back(Pick(m_random, BadCallbacks()));
  } else if (answers) {
    id = m_host.NewCallback(name);
    arguments.emplace_back(id);
  }
  const bool accepted = m_host.Invoke(name, arguments);
  if (m_trace) {
    Json::Array shown;
    for (const Java::Value& argument : arguments) shown.push_back(Standin::AsJson(argument));
    Note(Format("  {0}{1} {2}{3}", name, Json(shown).Text().substr(0, 300), accepted ? "accepted" : "refused",
                id ? Format(", callback {0}", id) : ""));
  }
  if (accepted && badCallback) {
    Find(Format("{0} was accepted with the callback id {1}, which is no int", name,
                Standin::AsJson(arguments.back()).Text()));
  }
  // However it was made up, a scene that may have opened is one that the host closes at the end.
  if (accepted && name == "SceneLoader.LoadScene") {
    const std::string scene = arguments.front().ToString();
    std::erase(m_everOpened, scene);
    m_everOpened.push_back(scene);
  }
  if (!id) return 0;
  if (!accepted) {
    m_refused.push_back(id);
    return 0;
  }
  m_accepted.push_back({id, name, *answers, EntriesOf(arguments)});
  return id;
}

void Storm::AwaitAnswer(int callback, float seconds) {
  for (int frames = static_cast<int>(seconds / Standin::SteppedHost::FRAME_SECONDS); frames > 0; --frames) {
    if (!m_host.Answers(callback).empty()) return;
    m_host.Step();
  }
}

const Standin::CallExample* Storm::PickExample() {
  // Mostly the calls of the scene in front, else those of any scene that has been asked for, or of none.
  const std::vector<Standin::CallExample>* calls = &m_catalogue.generalCalls;
  std::string scene = m_scenes.empty() || Chance(m_random, 0.1) ? Pick(m_random, SceneNames()) : m_scenes.back();
  if (!m_scenes.empty() && Chance(m_random, 0.3)) scene = Pick(m_random, m_scenes);
  scene = scene.substr(0, scene.find('#'));
  for (const Standin::SceneEntry& entry : m_catalogue.scenes) {
    if (entry.name == scene && !entry.calls.empty() && Chance(m_random, 0.9)) calls = &entry.calls;
  }
  return calls->empty() ? nullptr : &Pick(m_random, *calls);
}

/// The example's arguments, with the CDN's address in place of "{cdn}" and the data folder's of "{out}".
Arguments Storm::ArgumentsOf(const Standin::CallExample& example) const {
  std::string text = example.arguments;
  const auto put = [&text](std::string_view mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  };
  put("{cdn}", m_host.servers.cdn.Url());
  put("{out}", m_host.dataFolder.Path().string());
  return Standin::AsJava(Json::Parse(text).AsArray());
}

void Storm::ExampleCall() {
  const Standin::CallExample* example = PickExample();
  if (!example) return;
  if (example->takesCallback && !AnswersOf(example->name)) {
    Find(example->name + " takes a callback in the journeys, and the storm does not know how it answers");
  }
  Invoke(example->name, ArgumentsOf(*example));
}

void Storm::SpoiledCall() {
  const Standin::CallExample* example = PickExample();
  if (!example) return;
  Arguments arguments = ArgumentsOf(*example);
  if (arguments.empty() || Chance(m_random, 0.2)) {
    arguments.push_back(AnyValue(m_random));
  } else if (Chance(m_random, 0.2)) {
    arguments.pop_back();
  } else {
    arguments[Between(m_random, 0, static_cast<int>(arguments.size()) - 1)] = AnyValue(m_random);
  }
  Invoke(example->name, std::move(arguments));
}

void Storm::AnyMethodCall() {
  const std::string& module = Pick(m_random, MODULES);
  const std::shared_ptr<const Kivo::HostModule> found = Kivo::VelmorBridge::GetModule(module);
  if (!found || found->methods.empty()) {
    Invoke(module + ".Refresh", {});
    return;
  }
  for (const std::string& name : AnsweringCalls()) {
    if (name.starts_with(module + ".") && !found->methods.contains(name.substr(module.size() + 1))) {
      Find(Format("the module {0} has no {1}, which the storm knows from the host's reference", module, name));
    }
  }
  const auto chosen = std::next(found->methods.begin(), Between(m_random, 0, std::ssize(found->methods) - 1));
  const std::string name = module + "." + chosen->first;
  Arguments arguments;
  const size_t count = chosen->second.parameterCount - (AnswersOf(name) ? 1 : 0);
  for (size_t i = 0; i < count; ++i) arguments.push_back(AnyValue(m_random));
  Invoke(name, std::move(arguments));
}

void Storm::UnknownCall() {
  const std::string module = Chance(m_random, 0.5) ? "Nobody" : Pick(m_random, MODULES);
  const std::string method = Chance(m_random, 0.5) ? "" : "NoSuchMethod";
  Arguments arguments;
  for (int i = Between(m_random, 0, 4); i > 0; --i) arguments.push_back(AnyValue(m_random));
  if (m_host.Invoke(module + "." + method, arguments)) Find(Format("{0}.{1} was accepted", module, method));
}

// The user's hands

Point Storm::AnyPoint() {
  // Now and then just off the screen, as a finger that slides off it.
  const auto along = [this](int size) {
    return static_cast<float>(Between(m_random, -20, size + 20)) * (Chance(m_random, 0.9) ? 1 : 2);
  };
  return {along(m_host.options.width), along(m_host.options.height)};
}

void Storm::TapControl() {
  // What a user would aim at: the controls and the characters that are on the screen.
  std::vector<std::string> names;
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    root->Walk(
        [&](Node& node) {
          for (const Ref<Component>& component : node.GetComponents<Component>()) {
            if (dynamic_cast<ClickHandler*>(component.Get()) || dynamic_cast<Collider*>(component.Get())) {
              names.push_back(node.Name());
              return;
            }
          }
        },
        Inactive::Skip);
  }
  if (names.empty()) return TapAnywhere();
  const std::string& name = Pick(m_random, names);
  const std::optional<Vec2> point = Standin::FindOnScreen(name);
  Note("  " + name);
  if (point) m_host.Tap(Point{point->x, point->y});
}

void Storm::TapAnywhere() { m_host.Tap(AnyPoint()); }

void Storm::Drag() {
  m_host.Drag(AnyPoint(), AnyPoint(),
              static_cast<float>(Between(m_random, 1, 20)) * Standin::SteppedHost::FRAME_SECONDS);
}

void Storm::Pinch() {
  m_host.Pinch(AnyPoint(), static_cast<float>(Between(m_random, 0, 600)),
               static_cast<float>(Between(m_random, 0, 600)));
}

/// Fingers that begin without ending, end without beginning, and move where nothing began.
void Storm::LooseTouches() {
  for (int touches = Between(m_random, 1, 6); touches > 0; --touches) {
    const Point point = AnyPoint();
    Engine::Touch(Between(m_random, 0, 3), Between(m_random, Engine::BEGAN, Engine::CANCELLED), point.x, point.y);
    if (Chance(m_random, 0.5)) m_host.Step();
  }
}

void Storm::Scroll() {
  const Point point = AnyPoint();
  Engine::Scroll(point.x, point.y, static_cast<float>(Between(m_random, -5, 5)),
                 static_cast<float>(Between(m_random, -5, 5)));
}

void Storm::Tilt() {
  const auto rate = [this] { return static_cast<float>(Between(m_random, -20, 20)) / 10; };
  m_host.Tilt({rate(), rate(), rate()}, 0.2f);
}

void Storm::Resize() {
  // A phone that turns, and back.
  std::swap(m_host.options.width, m_host.options.height);
  Engine::Resize(m_host.options.width, m_host.options.height);
}

/// A bad value throws std::invalid_argument, which the host sees as IllegalArgumentException, and changes nothing.
void Storm::BadEngineCall() {
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"a frame of -1 s", [] { Engine::Frame(-1); }},
      {"a frame of NaN s", [] { Engine::Frame(std::numeric_limits<float>::quiet_NaN()); }},
      {"a frame of two days", [] { Engine::Frame(2 * 86400); }},
      {"a view of 0 x 10", [] { Engine::Resize(0, 10); }},
      {"a view of 20000 x 10", [] { Engine::Resize(20000, 10); }},
      {"a touch of phase 7", [] { Engine::Touch(0, 7, 10, 10); }},
      {"a touch at NaN", [] { Engine::Touch(0, Engine::BEGAN, std::numeric_limits<float>::quiet_NaN(), 10); }},
      {"a touch 1e30 pixels away", [] { Engine::Touch(0, Engine::BEGAN, 10, 1e30f); }},
      {"a touch of finger -1", [] { Engine::Touch(-1, Engine::BEGAN, 10, 10); }},
      {"a turn of the wheel by NaN lines", [] { Engine::Scroll(10, 10, 0, std::numeric_limits<float>::quiet_NaN()); }},
  };
  const auto& [what, call] = calls[Between(m_random, 0, static_cast<int>(calls.size()) - 1)];
  try {
    call();
    Find(Format("{0} was taken", what));
  } catch (const std::invalid_argument&) {
  }
}

void Storm::PauseOrResume() {
  m_paused = !m_paused;
  m_host.Pause(m_paused);
}

// Scenes

void Storm::OpenScene() {
  std::string scene = Chance(m_random, 0.03) ? "Nowhere" : Pick(m_random, SceneNames());
  std::string data;
  for (const Standin::SceneEntry& entry : m_catalogue.scenes) {
    if (entry.name == scene) data = entry.data;
  }
  if (Chance(m_random, 0.1)) data = Standin::AsJson(AnyValue(m_random)).Text();
  if (Chance(m_random, 0.08)) scene += "#2";
  const int opening = Invoke("SceneLoader.LoadScene", {scene, data});
  if (opening && Chance(m_random, 0.6)) AwaitAnswer(opening, 10);
  std::erase(m_scenes, scene);
  m_scenes.push_back(scene);
}

void Storm::CloseScene() {
  const std::string scene =
      m_scenes.empty() || Chance(m_random, 0.15) ? Pick(m_random, SceneNames()) : Pick(m_random, m_scenes);
  Invoke("SceneLoader.UnloadScene", {scene});
  std::erase(m_scenes, scene);
}

// The servers and the host

void Storm::FriendPush() {
  const uint64_t friendId = 40001 + Between(m_random, 0, 12);
  for (std::string& body : m_host.servers.states->Change(friendId, Json::Parse(Pick(m_random, FRIEND_CHANGES)))) {
    m_host.Push(3842, 4, std::move(body));
  }
}

void Storm::MissionPush() { m_host.Push(3842, 5, m_host.servers.missions->Complete(Pick(m_random, MISSIONS))); }

void Storm::BrokenPush() {
  const std::vector<std::pair<int64_t, int64_t>> kinds = {{3842, 4}, {3842, 5}, {3842, 99}, {1, 1}, {-1, -1}};
  std::string body;
  for (int length = Between(m_random, 0, 64); length > 0; --length)
    body += static_cast<char>(Between(m_random, 0, 255));
  const auto [type, subType] = kinds[Between(m_random, 0, static_cast<int>(kinds.size()) - 1)];
  m_host.Push(type, subType, std::move(body));
}

void Storm::Fault() {
  const std::string& name = Pick(m_random, FaultNames());
  const int times = Chance(m_random, 0.5) ? Between(m_random, 1, 3) : Standin::Faults::ALWAYS;
  switch (Between(m_random, 0, 5)) {
    case 0:
    case 1: m_host.faults.Fail(name, times); break;
    case 2: m_host.faults.Fail(name, {.code = 8900002, .message = "too often"}, times); break;
    case 3: m_host.faults.Corrupt(name, times); break;
    case 4: m_host.faults.Throw(name, times); break;
    default: m_host.faults.Hold(name); break;
  }
  m_faults.push_back(name);
  Note("  " + name);
}

void Storm::RestoreSome() {
  if (m_faults.empty()) return;
  const std::string name = Chance(m_random, 0.2) ? "*" : Pick(m_random, m_faults);
  m_host.faults.Restore(name);
  std::erase_if(m_faults, [&](const std::string& fault) { return Standin::Matches(name, fault); });
}

void Storm::ReadHostCalls() {
  for (Standin::HostCall& call : m_host.modules.Calls().ReadOn(m_hostCallsRead)) {
    if (call.answer && AwaitsTheUser(call.name)) m_asks.push_back(std::move(call));
  }
}

void Storm::AnswerHostCall(const Standin::HostCall& call) {
  Note("  answers " + call.name);
  if (call.name.starts_with("CommonUI.")) return call.answer(Between(m_random, -1, 3));
  if (call.name.starts_with("QRCode.")) return call.answer(std::string(Chance(m_random, 0.5) ? "" : "10001"));
  call.answer(Chance(m_random, 0.7));
}

void Storm::AnswerHost() {
  ReadHostCalls();
  if (m_asks.empty()) return;
  const size_t chosen = Between(m_random, 0, static_cast<int>(m_asks.size()) - 1);
  AnswerHostCall(m_asks[chosen]);
  m_asks.erase(m_asks.begin() + static_cast<ptrdiff_t>(chosen));
}

// Settling, and the checks

std::map<int, size_t> Storm::AnswerCounts() {
  std::map<int, size_t> counts;
  for (const Standin::Answer& answer : m_host.answers.Matching("*")) ++counts[answer.id];
  return counts;
}

bool Storm::AllAnswered() {
  std::map<int, size_t> counts = AnswerCounts();
  return std::ranges::all_of(m_accepted,
                             [&](const Accepted& call) { return HasEnough(call, counts[call.id], m_closed); });
}

void Storm::Settle() {
  Note("settle");
  m_host.faults.Restore();
  m_faults.clear();
  if (m_paused) PauseOrResume();
  const int last = m_frames + static_cast<int>(SETTLE_SECONDS / Standin::SteppedHost::FRAME_SECONDS);
  while (m_frames < last) {
    ReadHostCalls();
    for (const Standin::HostCall& call : std::exchange(m_asks, {})) AnswerHostCall(call);
    if (AllAnswered()) break;
    m_host.Step();
  }
  m_host.Wait(QUIET_SECONDS);
}

void Storm::CheckAnswers() {
  std::map<int, size_t> counts = AnswerCounts();
  for (const Accepted& call : m_accepted) {
    if (IsRightCount(call, counts[call.id], m_closed)) continue;
    Find(Format("{0} (callback {1}) was answered {2} times{3}", call.name, call.id, counts[call.id],
                call.answers == Answers::OncePerEntry ? Format(", for {0} entries", call.entries) : ""));
  }
  for (const int id : m_refused) {
    if (counts[id] > 1)
      Find(Format("a refused {0} (callback {1}) was answered {2} times", m_host.CallbackName(id), id, counts[id]));
  }
  for (const auto& [id, count] : counts) {
    if (m_host.CallbackName(id).empty())
      Find(Format("the module answered callback {0}, which the host never gave", id));
  }
}

/// As a host would leave: it closes every scene that it opened, the newest first, down to the empty one that the
/// module starts with. Where the storm closed that one, the last scene stays open, and holds what it holds; a chat
/// that stays is given its room, which its avatars may wait for.
void Storm::CloseAll() {
  Note("close all");
  for (const std::string& scene : m_everOpened | std::views::reverse) {
    if (scene != "Splash") Invoke("SceneLoader.UnloadScene", {scene}, false);
  }
  m_scenes.clear();
  Settle();
  m_closed = true;
  if (const Ref<Scene> last = Scenes::Active(); last && last->Name().starts_with("AIOScene")) {
    GiveTheChatItsRoom();
    Settle();
  }
  std::string open;
  for (const Ref<Scene>& scene : Scenes::All()) open += " " + scene->Name();
  const bool empty = open == " Splash";
  if (!empty && open.find(" Splash") != std::string::npos) {
    Find(Format("after closing every scene that the host opened, these are open:{0}", open));
  }
  const Kivo::Census census = Kivo::TakeCensus(m_host);
  if (census.transfers != 0) Find(Format("{0} transfers are under way with every scene closed", census.transfers));
  if (empty && census.retains != 0)
    Find(Format("bundles are retained {0} times with every scene closed", census.retains));
}

/// The host asks for the chat's room and its avatars in either order, and they answer once both are there: one that
/// still waits for its avatars asks for the room, as the journeys do.
void Storm::GiveTheChatItsRoom() {
  std::map<int, size_t> counts = AnswerCounts();
  const bool waits = std::ranges::any_of(
      m_accepted, [&](const Accepted& call) { return call.answers == Answers::OnceWithItsRoom && !counts[call.id]; });
  if (!waits) return;
  const auto chat = std::ranges::find(m_catalogue.scenes, "AIOScene", &Standin::SceneEntry::name);
  const auto room = std::ranges::find(chat->calls, "AIOLoader.InitRoomScene", &Standin::CallExample::name);
  Note("give the chat its room");
  Invoke(room->name, ArgumentsOf(*room), false);
}

/// Stops in the middle of whatever the last actions began, with a few answers held back.
void Storm::StopMidFlight() {
  Note("stop");
  for (int held = Between(m_random, 0, 3); held > 0; --held) m_host.faults.Hold(Pick(m_random, FaultNames()));
  m_host.Step(Between(m_random, 0, 3));
  m_host.Stop();
  const size_t answered = m_host.answers.Matching("*").size();
  // What the host still holds reaches a module that has stopped, and does nothing.
  m_host.faults.Restore();
  m_host.Exchange();
  for (const Standin::HostCall& call : std::exchange(m_asks, {})) AnswerHostCall(call);
  m_host.Exchange();
  if (const size_t after = m_host.answers.Matching("*").size(); after != answered) {
    Find(Format("{0} answers came after the stop", after - answered));
  }
  for (Accepted& call : m_accepted) {
    if (call.answers != Answers::Never) call.answers = Answers::AtMostOnce;
  }
  CheckAnswers();
  // The world's own counts went with it, the web's among them: its client aborts every transfer as it goes, so that
  // none can be counted after the stop (a request that outlives it unreachable is LeakSanitizer's to find). These
  // outlive it.
  const size_t objects = ObjectTable::LiveCount();
  const size_t requests = Kivo::SSONetwork::UnansweredCount();
  if (objects != 0 || requests != 0) {
    Find(Format("after the stop, {0} objects are alive and {1} server requests wait for an answer", objects, requests));
  }
}

void Storm::CheckLog() {
  const std::vector<Standin::LogLine> log = m_host.log.Matching("*");
  for (const Standin::HostCall& report : m_host.modules.Calls().Matching("ExceptionReporter.report")) {
    const std::string type = report.arguments[0].AsString();
    if (!IsExpectedReport(type, report.arguments[1].AsString(), log)) {
      Find(Format("the module reported {0}: {1}\n{2}", type, report.arguments[1].AsString(),
                  report.arguments[2].AsString()));
    }
  }
  for (const Standin::LogLine& line : log) {
    if (IsFaultLine(line.message)) Find(Format("the log has {0} {1}: {2}", line.level, line.name, line.message));
  }
}

}  // namespace

std::vector<std::string> Play(uint32_t seed, const Budget& budget, std::ostream* trace) {
  return Storm(seed, budget, trace).Play();
}

}  // namespace Storm
