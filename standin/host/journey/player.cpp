#include "standin/host/journey/player.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/format.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "standin/host/node_finder.h"
#include "standin/host/pages/host_pages.h"
#include "standin/host/stepped_host.h"
#include "standin/servers/mission_server.h"
#include "standin/servers/state_server.h"

namespace Standin {
namespace {

using Step = JourneyStep;

Place ReadPlace(const Json& json) {
  if (json.IsString()) return json.AsString();
  if (json.AsArray().size() != 2) throw StepError("a place is a node's name or [x, y]");
  return Point{static_cast<float>(json.AsArray()[0].AsDouble()), static_cast<float>(json.AsArray()[1].AsDouble())};
}

bool Agrees(const Json& answer, const Json& expected) {
  if (answer.IsNumber() && expected.IsNumber()) {
    const std::string text = answer.Text();
    const std::string wanted = expected.Text();
    if (text.find_first_of(".eE") == std::string::npos && wanted.find_first_of(".eE") == std::string::npos) {
      return text == wanted;
    }
    const double a = answer.AsDouble();
    const double b = expected.AsDouble();
    return std::abs(a - b) <= 1e-5 * std::max(std::abs(a), std::abs(b));
  }
  if (answer.IsArray() && expected.IsArray()) {
    return std::ranges::equal(answer.AsArray(), expected.AsArray(), Agrees);
  }
  if (answer.IsObject() && expected.IsObject()) {
    return std::ranges::equal(answer.AsObject(), expected.AsObject(), [](const auto& a, const auto& b) {
      return a.name == b.name && Agrees(a.value, b.value);
    });
  }
  return answer.Text() == expected.Text();
}

const Json& Required(const Step& step, std::string_view option) {
  const Json* value = step.Find(option);
  if (!value) throw StepError(Format("\"{0}\" needs \"{1}\"", step.Verb(), option));
  return *value;
}

class Player {
public:
  Player(std::filesystem::path folder, std::ostream& output, Transcript::Logs logs)
      : m_folder(std::move(folder)), m_output(output), m_transcript(m_host, logs) {
    m_host.onStep = [this] {
      ++m_frames;
      Print();
    };
  }

  ~Player() { Print(); }

  void Perform(const Step& step);
  /// With the cover open, closing it after the step or, for the user's hands and ears, before it.
  void PerformCovered(const Step& step);
  void OpenCover(const Cover& cover);
  void CloseCover();

  /// Whether the step can come before the module starts, which the others do.
  static bool CanPrecedeStart(const Step& step) { return VerbOf(step).canPrecedeStart; }

private:
  struct Verb {
    void (Player::*perform)(const Step&);
    std::vector<std::string_view> options;
    /// The other steps start the module if it is not running yet.
    bool canPrecedeStart = false;
  };

  static const Verb& VerbOf(const Step& step);

  /// Steps until `done` holds; under a cover, for a while, and then with the cover closed.
  void StepUntil(const std::function<bool()>& done, const std::string& what, float seconds);
  void CheckReports();

  void Device(const Step& step);
  void User(const Step& step) { m_host.servers.loggedInUser = step.Subject().AsUint64(); }
  void Fail(const Step& step) {
    const int times = step.Option("times", Faults::ALWAYS);
    if (!step.Find("code")) return m_host.faults.Fail(step.Subject().AsString(), times);
    m_host.faults.Fail(step.Subject().AsString(),
                       {.code = step.Option("code", 0), .message = step.Option<std::string>("message", "")}, times);
  }
  void Corrupt(const Step& step) {
    const std::string name = step.Subject().AsString();
    if (name.starts_with(DATA_FILES)) return CutFile(name.substr(std::string_view(DATA_FILES).size()));
    m_host.faults.Corrupt(name, step.Option("times", Faults::ALWAYS));
  }
  /// A file that an earlier visit left in the data folder is damaged at once: cut to half its length.
  void CutFile(const std::string& file) {
    if (!IsPlainFileName(file)) throw StepError(Format("\"{0}\" is no file of the data folder", file));
    const std::filesystem::path path = m_host.dataFolder.Path() / file;
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw StepError(Format("the data folder has no file \"{0}\"", file));
    WriteFile(path, std::string_view(*bytes).substr(0, bytes->size() / 2));
  }
  static constexpr char DATA_FILES[] = "data/";
  void Hold(const Step& step) { m_host.faults.Hold(step.Subject().AsString()); }
  void Restore(const Step& step) { m_host.faults.Restore(step.Subject().AsString()); }
  void Tolerate(const Step& step) { m_host.Tolerate(step.Subject().AsString()); }

  void Open(const Step& step) {
    m_host.OpenScene(step.Subject().AsString(), step.SceneData());
    std::erase(m_opened, step.Subject().AsString());
    m_opened.push_back(step.Subject().AsString());
  }
  void Close(const Step& step) {
    m_host.CloseScene(step.Subject().AsString());
    std::erase(m_opened, step.Subject().AsString());
  }
  void Invoke(const Step& step);
  /// Under a cover, a call that its module may refuse for it is noted, to be made again once the cover closes.
  void NoteRefusable(const std::string& name, const Arguments& arguments, int callback, const std::string& label);
  void MakeRefusedAgain();
  void Await(const Step& step);
  void Ask(const Step& step);
  void Expect(const Step& step);
  void AnswerCall(const Step& step);
  void Push(const Step& step);
  void Friend(const Step& step);
  void Complete(const Step& step);

  void Wait(const Step& step) { m_host.Wait(static_cast<float>(step.Subject().AsDouble())); }
  void Hour(const Step& step);
  void Pause(const Step& step) { m_host.Pause(step.Subject().AsBool()); }
  void Tilt(const Step& step);
  void Listen(const Step& step);
  void Tap(const Step& step);
  void Drag(const Step& step);
  void Pinch(const Step& step);
  void Type(const Step& step) { m_host.Type(step.Subject().AsString()); }
  void Screenshot(const Step& step) { Keep(step.PictureName(), EncodePng(Graphics::Screenshot())); }

  static constexpr char CDN_MARK[] = "{cdn}";
  static constexpr char OUT_MARK[] = "{out}";
  Arguments ArgumentsOf(const Step& step) const;
  void CheckAnswer(const Step& step, int callback);
  void Keep(const std::string& name, std::string_view png) const;
  void Print();

  const std::filesystem::path m_folder;
  std::ostream& m_output;
  SteppedHost m_host;
  Transcript m_transcript;
  std::map<std::string, int> m_callbacks;
  /// The events that no "expect" has claimed yet.
  std::vector<Json> m_unclaimed;
  /// The scenes that the journey has opened, the one in front last.
  std::vector<std::string> m_opened;
  /// The scene that covers the journey's, while it is open.
  std::string m_cover;
  bool m_wasCovered = false;
  /// Frames stepped so far, and when the cover opened.
  int64_t m_frames = 0;
  int64_t m_coveredSince = 0;

  /// A call made under the cover that its module may refuse for it.
  struct Refusable {
    std::string name;
    Arguments arguments;
    int callback = 0;
    std::string label;  // Of an "invoke"; empty for an "ask".
  };
  std::vector<Refusable> m_refusable;
  /// An "ask" made again after the cover: the callback of the first call, and of the second.
  std::map<int, int> m_askedAgain;
};

/// How long a step waits under a cover before the cover closes.
constexpr float COVERED_SECONDS = 2;
/// How long a cover lasts at the least, of the module's time.
constexpr float LEAST_COVERED_SECONDS = 1;
/// A covered scene is out of the user's reach. The host's calls do reach it.
constexpr std::string_view UNCOVERING_VERBS[] = {"tap", "drag", "pinch", "type", "listen"};
/// The calls that the host reference says are answered false while another scene covers their module's scene. The
/// host, back on its page, asks again: so does the driver, after the cover, where the first answer is "False".
constexpr std::string_view REFUSED_WHILE_COVERED[] = {"AIOLoader.PlayAnimation",           "RoomSceneBridge.EnterRoom",
                                                      "RoomSceneBridge.ReActiveRoomScene", "AvatarBridge.ShowMyDress",
                                                      "AvatarBridge.GotoSelectedDress",    "AvatarBridge.CloseRoleMall",
                                                      "AvatarBridge.CloseRoleSceneTest"};
constexpr const char* DEFAULT_COVER = "AvatarShotScene";

void Player::Hour(const Step& step) {
  const Json& subject = step.Subject();
  if (!subject.IsString()) {
    m_host.SetHour(static_cast<int>(subject.AsInt64()));
    return;
  }
  // "16:59"
  const std::string& text = subject.AsString();
  int hour = -1, minute = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hour);
  if (error == std::errc() && end != text.data() + text.size() && *end == ':') {
    const auto [last, minuteError] = std::from_chars(end + 1, text.data() + text.size(), minute);
    if (minuteError != std::errc() || last != text.data() + text.size()) minute = -1;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
    throw StepError(Format("\"{0}\" is not a time of day such as \"16:59\"", text));
  }
  m_host.SetHour(hour, minute);
}

const Player::Verb& Player::VerbOf(const Step& step) {
  static const std::map<std::string, Verb> VERBS = {
      {"device", {&Player::Device, {}, true}},
      {"user", {&Player::User, {}, true}},
      {"fail", {&Player::Fail, {"times", "code", "message"}, true}},
      {"corrupt", {&Player::Corrupt, {"times"}, true}},
      {"hold", {&Player::Hold, {}, true}},
      {"restore", {&Player::Restore, {}, true}},
      {"tolerate", {&Player::Tolerate, {}, true}},
      {"open", {&Player::Open, {"data"}}},
      {"close", {&Player::Close}},
      {"invoke", {&Player::Invoke, {"args", "callback", "refused"}}},
      {"await", {&Player::Await, {"equals", "covered", "picture", "field", "seconds"}}},
      {"ask", {&Player::Ask, {"args", "equals", "covered", "picture", "field", "seconds"}}},
      {"expect", {&Player::Expect, {"containing", "covered", "seconds"}}},
      {"answer", {&Player::AnswerCall, {"with"}}},
      {"push", {&Player::Push, {"body"}}},
      {"friend", {&Player::Friend, {"change"}}},
      {"complete", {&Player::Complete}},
      {"wait", {&Player::Wait}},
      {"hour", {&Player::Hour}},
      {"pause", {&Player::Pause}},
      {"tilt", {&Player::Tilt, {"seconds"}}},
      {"listen", {&Player::Listen, {"above", "below"}}},
      {"tap", {&Player::Tap, {"covered"}}},
      {"drag", {&Player::Drag, {"to", "seconds"}}},
      {"pinch", {&Player::Pinch, {"from", "to", "seconds"}}},
      {"type", {&Player::Type}},
      {"screenshot", {&Player::Screenshot}},
  };
  const auto verb = VERBS.find(step.Verb());
  if (verb == VERBS.end()) throw StepError(Format("there is no step \"{0}\"", step.Verb()));
  // A misspelt "equals" would make a check that cannot fail.
  for (const Json::Member& option : std::span(step.members).subspan(1)) {
    if (std::ranges::count(verb->second.options, option.name) == 0) {
      throw StepError(Format("\"{0}\" takes no \"{1}\"", step.Verb(), option.name));
    }
  }
  return verb->second;
}

void Player::Perform(const Step& step) {
  const Verb& verb = VerbOf(step);
  if (!verb.canPrecedeStart && !m_host.IsRunning()) {
    m_host.Start();
    ShowHostPages(m_host);
  }
  (this->*verb.perform)(step);
  CheckReports();
}

void Player::CheckReports() {
  const std::vector<std::string> errors = m_host.UntoleratedErrors();
  Print();
  if (!errors.empty()) throw StepError("the module reported " + errors.front());
}

void Player::PerformCovered(const Step& step) {
  if (std::ranges::count(UNCOVERING_VERBS, step.Verb()) != 0) {
    m_host.Wait(1);
    CloseCover();
  }
  Perform(step);
  CloseCover();
}

void Player::OpenCover(const Cover& cover) {
  try {
    m_host.OpenScene(cover.scene, cover.data);
  } catch (const StepError& error) {
    throw StepError(Format("the cover {0} does not open: {1}", cover.scene, error.what()));
  }
  m_cover = cover.scene;
  m_wasCovered = true;
  m_coveredSince = m_frames;
  CheckReports();
}

void Player::CloseCover() {
  if (m_cover.empty()) return;
  try {
    const int left = static_cast<int>(std::ceil(LEAST_COVERED_SECONDS / SteppedHost::FRAME_SECONDS)) -
                     static_cast<int>(m_frames - m_coveredSince);
    if (left > 0) m_host.Step(left);
    m_host.CloseScene(std::exchange(m_cover, {}));
    // The host app, back on its room's page, shows the room again.
    if (!m_opened.empty() && m_opened.back() == "RoomLoadingScene") m_host.Call("RoomSceneBridge.ReActiveRoomScene");
    MakeRefusedAgain();
  } catch (const StepError& error) {
    throw StepError(Format("the cover does not close: {0}", error.what()));
  }
  CheckReports();
}

void Player::NoteRefusable(const std::string& name, const Arguments& arguments, int callback,
                           const std::string& label) {
  if (m_cover.empty() || std::ranges::count(REFUSED_WHILE_COVERED, name) == 0) return;
  m_refusable.push_back({name, arguments, callback, label});
}

void Player::MakeRefusedAgain() {
  for (Refusable& call : std::exchange(m_refusable, {})) {
    const std::vector<Answer> answers = m_host.Answers(call.callback);
    if (answers.empty() || answers.front().text != "False") continue;
    const int again = m_host.Ask(call.name, call.arguments);
    if (call.label.empty()) {
      m_askedAgain[call.callback] = again;
    } else {
      m_callbacks[call.label] = again;
    }
  }
}

void Player::StepUntil(const std::function<bool()>& done, const std::string& what, float seconds) {
  if (!m_cover.empty()) {
    for (int frames = static_cast<int>(std::min(seconds, COVERED_SECONDS) / SteppedHost::FRAME_SECONDS);
         frames > 0 && !done(); --frames) {
      m_host.Step();
    }
    CloseCover();
  }
  m_host.StepUntil(done, what, seconds);
}

void Player::Device(const Step& step) {
  if (m_host.IsRunning()) throw StepError("the device must be described before the module starts");
  ReadJson(step.Subject(), m_host.options);
}

/// The arguments, with "{cdn}" in any text standing for the CDN's address, and "{out}" for the folder of pictures.
Arguments Player::ArgumentsOf(const Step& step) const {
  std::string text = Json(step.Option<Json::Array>("args")).Text();
  const auto put = [&text](std::string_view mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  };
  put(CDN_MARK, m_host.servers.cdn.Url());
  // Inside a JSON text, as the argument list is.
  const std::string folder = Json(std::filesystem::absolute(m_folder).string()).Text();
  put(OUT_MARK, folder.substr(1, folder.size() - 2));
  return AsJava(Json::Parse(text).AsArray());
}

void Player::Invoke(const Step& step) {
  const std::string name = step.Subject().AsString();
  Arguments arguments = ArgumentsOf(step);
  const Json* label = step.Find("callback");
  const Arguments given = arguments;
  if (label) arguments.emplace_back(m_callbacks[label->AsString()] = m_host.NewCallback(name));
  const bool refused = !m_host.Invoke(name, arguments);
  if (refused != step.Option("refused", false)) {
    throw StepError(Format("the module {0} {1}", refused ? "refused" : "accepted", name));
  }
  if (label && !refused) NoteRefusable(name, given, m_callbacks[label->AsString()], label->AsString());
}

void Player::Await(const Step& step) {
  const auto callback = m_callbacks.find(step.Subject().AsString());
  if (callback == m_callbacks.end()) throw StepError("no call has the callback " + step.Subject().Text());
  CheckAnswer(step, callback->second);
}

/// Under a cover, the call goes to the covered scene, and its answer is awaited once the cover has closed.
void Player::Ask(const Step& step) {
  const std::string name = step.Subject().AsString();
  const Arguments arguments = ArgumentsOf(step);
  const int callback = m_host.Ask(name, arguments);
  NoteRefusable(name, arguments, callback, "");
  CloseCover();
  const auto again = m_askedAgain.find(callback);
  CheckAnswer(step, again == m_askedAgain.end() ? callback : again->second);
}

void Player::CheckAnswer(const Step& step, int callback) {
  StepUntil([&] { return !m_host.Answers(callback).empty(); }, "the answer to " + m_host.CallbackName(callback),
            step.Option("seconds", SteppedHost::PATIENCE));
  const std::string text = m_host.Answers(callback).front().text;
  // What a measure of motion or time reads moves with the time that a cover took: a play with a cover before looks for
  // the part that stays.
  if (m_wasCovered && step.Find("covered")) {
    if (const auto part = step.Option<std::string>("covered"); text.find(part) == std::string::npos) {
      throw StepError(Format("the answer is \"{0}\", without \"{1}\"", text, part));
    }
  } else if (const std::string expected = step.Option("equals", text); !AnswerAgrees(text, expected)) {
    throw StepError(Format("the answer is \"{0}\", not \"{1}\"", text, expected));
  }
  if (!step.Find("picture")) return;
  // An answer that is a record names its picture in one of its fields.
  const auto field = step.Option<std::string>("field");
  const Json answer = field.empty() ? Json() : Json::Parse(text);
  const Json* named = answer.Find(field);
  if (!field.empty() && !named) throw StepError(Format("the answer \"{0}\" has no field {1}", text, field));
  const std::string path = named ? named->AsString() : text;
  const std::string png = ReadFile(path).value_or("");
  if (DetectImageFormat(png) != ImageFormat::Png) throw StepError(Format("the answer \"{0}\" names no picture", path));
  Keep(step.PictureName(), png);
}

void Player::Expect(const Step& step) {
  const std::string pattern = step.Subject().AsString();
  // Times that the module measured have a cover's time in them: a play with a cover before looks for the rest.
  const auto part = step.Option<std::string>(m_wasCovered && step.Find("covered") ? "covered" : "containing");
  const auto fits = [&](const Json& event) {
    return Matches(pattern, event.AsObject().front().value.AsString()) && event.Text().find(part) != std::string::npos;
  };
  StepUntil([&] { return std::ranges::any_of(m_unclaimed, fits); }, part.empty() ? pattern : pattern + " with " + part,
            step.Option("seconds", SteppedHost::PATIENCE));
  m_unclaimed.erase(std::ranges::find_if(m_unclaimed, fits));
}

void Player::AnswerCall(const Step& step) {
  const std::vector<HostCall> calls = m_host.Calls(step.Subject().AsString());
  if (calls.empty() || !calls.back().answer) throw StepError("the module has not asked " + step.Subject().AsString());
  calls.back().answer(AsJava(Required(step, "with")));
  m_host.Step();
}

void Player::Push(const Step& step) {
  const Json::Array& key = step.Subject().AsArray();
  const std::optional<std::string> body = FromBase64(step.Option<std::string>("body"));
  if (key.size() != 2 || !body) throw StepError("a push is [type, subtype], with a body in base64");
  m_host.Push(key[0].AsInt64(), key[1].AsInt64(), *body);
}

void Player::Friend(const Step& step) {
  static constexpr int64_t USER_CHANGE[] = {3842, 4};
  for (std::string& body : m_host.servers.states->Change(step.Subject().AsUint64(), Required(step, "change"))) {
    m_host.Push(USER_CHANGE[0], USER_CHANGE[1], std::move(body));
  }
}

void Player::Complete(const Step& step) {
  static constexpr int64_t MISSION_COMPLETE[] = {3842, 5};
  try {
    m_host.Push(MISSION_COMPLETE[0], MISSION_COMPLETE[1], m_host.servers.missions->Complete(step.Subject().AsUint64()));
  } catch (const std::invalid_argument& error) {
    throw StepError(error.what());
  }
}

/// A list that a cover closed (a dropdown's, as a menu closes when another page comes over it) is opened again, by a
/// tap on what the step's "covered" names, before one of its options is tapped.
void Player::Tap(const Step& step) {
  const Place place = ReadPlace(step.Subject());
  const std::string* name = std::get_if<std::string>(&place);
  if (m_wasCovered && step.Find("covered") && name && !FindOnScreen(*name)) {
    m_host.Tap(step.Option<std::string>("covered"));
  }
  m_host.Tap(place);
}

void Player::Drag(const Step& step) {
  m_host.Drag(ReadPlace(step.Subject()), ReadPlace(Required(step, "to")),
              step.Option("seconds", SteppedHost::DRAG_SECONDS));
}

void Player::Tilt(const Step& step) {
  const Json::Array& rate = step.Subject().AsArray();
  if (rate.size() != 3) throw StepError("a tilt is a rate about three axes: [x, y, z]");
  const auto axis = [&](int i) { return static_cast<float>(rate[i].AsDouble()); };
  m_host.Tilt({axis(0), axis(1), axis(2)}, step.Option("seconds", 0.5f));
}

void Player::Listen(const Step& step) {
  if (!step.Find("above") && !step.Find("below")) throw StepError("\"listen\" needs \"above\" or \"below\"");
  const float heard = m_host.Listen(static_cast<float>(step.Subject().AsDouble()));
  m_output << Json(Json::Object{{"heard", static_cast<double>(heard)}}).Text() << '\n';
  const float above = step.Option("above", -1.0f), below = step.Option("below", 2.0f);
  if (heard <= above || heard >= below) {
    throw StepError(Format("the module sounded at {0}, not {1} {2}", heard, step.Find("above") ? "above" : "below",
                           step.Find("above") ? above : below));
  }
}

void Player::Pinch(const Step& step) {
  m_host.Pinch(ReadPlace(step.Subject()), static_cast<float>(Required(step, "from").AsDouble()),
               static_cast<float>(Required(step, "to").AsDouble()), step.Option("seconds", SteppedHost::DRAG_SECONDS));
}

void Player::Keep(const std::string& name, std::string_view png) const {
  if (!IsPlainFileName(name)) throw StepError(Format("\"{0}\" cannot name a picture", name));
  WriteFile(m_folder / (name + ".png"), png);
}

void Player::Print() {
  for (Json& event : m_transcript.ReadOn()) {
    m_output << event.Text() << '\n';
    m_unclaimed.push_back(std::move(event));
  }
  m_output.flush();
}

}  // namespace

bool AnswerAgrees(const std::string& answer, const std::string& expected) {
  if (answer == expected) return true;
  try {
    return Agrees(Json::Parse(answer), Json::Parse(expected));
  } catch (const JsonError&) {
    return false;
  }
}

std::vector<Cover> CoversOf(const Journey& journey) {
  const auto opens = [](const Step& step) { return step.Verb() == "open" ? step.Subject().AsString() : ""; };
  Cover cover{.scene = DEFAULT_COVER};
  std::vector<std::string> open;
  for (const Step& step : journey.steps) {
    if (!open.empty() && !opens(step).empty() && std::ranges::count(open, opens(step)) == 0) {
      cover = {.scene = opens(step), .data = step.SceneData()};
      break;
    }
    if (!opens(step).empty()) open.push_back(opens(step));
    if (step.Verb() == "close") std::erase(open, step.Subject().AsString());
  }

  std::vector<Cover> covers;
  open.clear();
  bool running = false;
  for (size_t index = 0; index < journey.steps.size(); ++index) {
    const Step& step = journey.steps[index];
    running = running || !Player::CanPrecedeStart(step);
    if (!opens(step).empty()) open.push_back(opens(step));
    if (step.Verb() == "close") std::erase(open, step.Subject().AsString());
    if (!running) continue;
    const auto taken = [&](const std::string& scene) {
      return std::ranges::count(open, scene) != 0 ||
             (index + 1 < journey.steps.size() && opens(journey.steps[index + 1]) == scene);
    };
    if (!taken(cover.scene)) {
      covers.push_back({index, cover.scene, cover.data});
    } else {
      covers.push_back({index, taken(DEFAULT_COVER) ? DEFAULT_COVER + std::string("#2") : DEFAULT_COVER});
    }
  }
  return covers;
}

void Play(const Journey& journey, const std::filesystem::path& folder, std::ostream& output, Transcript::Logs logs,
          const std::optional<Cover>& cover) {
  Player player(folder, output, logs);
  for (size_t index = 0; index < journey.steps.size(); ++index) {
    const Step& step = journey.steps[index];
    try {
      if (cover && index == cover->after + 1) {
        player.PerformCovered(step);
      } else {
        player.Perform(step);
      }
      if (cover && index == cover->after) player.OpenCover(*cover);
      // A cover after the last step closes at once.
      if (index + 1 == journey.steps.size()) player.CloseCover();
    } catch (const std::exception& error) {
      throw JourneyError(journey.file, step.line, error.what());
    }
  }
}

}  // namespace Standin
