/*
 * Drives the engine's entry points as a host does and checks what they refuse: unusable settings,
 * calls at the wrong time or on the wrong thread, values out of range, and calls made from inside
 * the engine's own calls to the host. The tests after the first share a fixture whose options,
 * faults and host handlers are set up before Start. A refusal is an exception that leaves the
 * engine as it was, so the tests go on to use it afterwards. The last two concern what outlives
 * the engine: saved preferences, and answers that come after a stop.
 */
#include "app/engine.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/settings.h"
#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/io/web_request.h"
#include "runtime/bridge/native_ui.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using EngineEntry = Standin::HostTest;

TEST(Settings, WhatIsLeftOutKeepsItsDefault) {
  const Settings settings = Settings::Parse(R"({"dataPath":"/d","cdnUrl":"http://cdn/","device":{"memoryMb":512}})");
  EXPECT_EQ(settings.cdnUrl, "http://cdn");
  // A device object that names one field leaves the others at their defaults.
  EXPECT_EQ(settings.device.platform, "Android");
  EXPECT_EQ(settings.device.memoryMb, 512);
  EXPECT_THAT(Settings::Parse(R"({"dataPath":"/d"})").cdnUrl, testing::StartsWith("http"));
}

TEST_F(EngineEntry, BadSettingsAreExplainedAndDoNotUseUpTheStart) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "cannot be read"},
      {"[]", "cannot be read"},
      {"{}", "no dataPath"},
      {R"({"dataPath":"/dev/null/data"})", "/dev/null/data"},
      {R"({"dataPath":5})", "the settings cannot be read: dataPath: expected a string, found 5"},
      {R"({"dataPath":true})", "dataPath: expected a string, found true"},
      {R"({"dataPath":"data/kivo"})", "dataPath must be an absolute folder, not \"data/kivo\""},
      {R"({"dataPath":"/tmp/kivo\u0000/x"})", "dataPath must not hold a NUL character"},
      {R"({"dataPath":"/d","width":"wide"})",
       "the settings cannot be read: width: expected an integer, found a string"},
      {R"({"dataPath":"/d","height":0})", "750 x 0"},
      {R"({"dataPath":"/d","cdnUrl":"file:///etc"})", "cdnUrl"},
  };
  for (const auto& [settings, explanation] : cases) {
    EXPECT_THAT([&] { Engine::Start(settings); }, ThrowsMessage<std::invalid_argument>(HasSubstr(explanation)));
  }
  // None of the refusals above may count as the one start that a process gets.
  Start();
  EXPECT_TRUE(IsReady());
}

TEST_F(EngineEntry, EveryCallChecksItsTimeAndItsThread) {
  const std::function<void()> calls[] = {[] { Engine::Frame(0); },     [] { Engine::Pause(true); },
                                         [] { Engine::Resize(1, 1); }, [] { Engine::Touch(0, 0, 0, 0); },
                                         [] { Engine::Text("a"); },    [] { Engine::Stop(); }};
  // Runs all six calls again in each phase, so Stop is tried too, and must be refused like the
  // rest.
  const auto expectMisuse = [&](const char* explanation) {
    for (const auto& call : calls) EXPECT_THAT(call, ThrowsMessage<Engine::Misuse>(HasSubstr(explanation)));
  };

  expectMisuse("before start");
  Start();
  // Had the Stop among these calls been obeyed, the checks below would meet Misuse instead of
  // invalid_argument.
  Standin::OnHostThread([&] { expectMisuse("another thread"); });
  // NaN compares false with every bound, so a test for "too small or too large" alone would let it
  // through.
  for (const float seconds : {NAN, -1.0f, 1e30f}) EXPECT_THROW(Engine::Frame(seconds), std::invalid_argument);
  EXPECT_THROW(Engine::Resize(0, 100), std::invalid_argument);
  EXPECT_THROW(Engine::Touch(0, 4, 0, 0), std::invalid_argument);
  Stop();
  expectMisuse("after stop");
  // The relative folder "d" would be refused as well; Misuse shows that the engine's state is
  // judged before the settings.
  EXPECT_THROW(Engine::Start(R"({"dataPath":"d"})"), Engine::Misuse);
}

TEST_F(EngineEntry, ATouchOrATurnOfTheWheelWithABadValueThrowsAndReachesNothing) {
  Start();
  const float huge = 1e30f;
  const std::function<void()> calls[] = {
      [] { Engine::Touch(0, Engine::BEGAN, NAN, 10); },
      [=] { Engine::Touch(0, Engine::BEGAN, 10, huge); },
      [=] { Engine::Touch(0, Engine::BEGAN, -huge, 10); },
      [] { Engine::Touch(-1, Engine::BEGAN, 10, 10); },
      [] { Engine::Touch(1000, Engine::BEGAN, 10, 10); },
      [] { Engine::Scroll(NAN, 10, 0, 1); },
      [] { Engine::Scroll(10, 10, 0, INFINITY); },
      [=] { Engine::Scroll(375, 1000, 0, huge); },
      [] { Engine::Scroll(10, 10, -1001, 0); },
  };
  for (const auto& call : calls) EXPECT_THROW(call(), std::invalid_argument);
  // A frame runs first, so that a touch queued in spite of its exception would show up.
  Step(1);
  EXPECT_TRUE(Input::Touches().empty());

  // Fingers a little beyond the view's edge are a drag's, and count.
  Engine::Touch(31, Engine::BEGAN, -20, 1400);
  Step(1);
  EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(EngineEntry, TheHostCannotStopTheModuleFromInsideItsCalls) {
  int refusals = 0;
  // Defined before Start, whose frames already make the first two calls. The exceptions are caught
  // in here, so the host's handler itself returns normally.
  modules.Define("Push.registerType", [&](int64_t, int64_t) {
    EXPECT_THROW(Engine::Stop(), Engine::Misuse);
    EXPECT_THROW(Engine::Frame(0), Engine::Misuse);
    ++refusals;
  });
  Start();  // Calls the host twice from inside a frame.
  EXPECT_TRUE(Invoke("NativePushBridge.RegisterMsgType", {1, 2}));
  // Two refusals come from the start's frames and one from Invoke, with no frame stepped in
  // between.
  EXPECT_EQ(refusals, 3);
}

TEST_F(EngineEntry, AResizeKeepsALoweredResolutionButNotItsShape) {
  options.memoryMb = 2048;
  Start();
  EXPECT_EQ(std::pair(Screen::Current().Width(), Screen::Current().Height()), std::pair(720, 1280));
  // The width stays at the lowered 720 and the height follows the new shape: 540 * 720 / 1080 =
  // 360.
  Engine::Resize(1080, 540);
  EXPECT_EQ(std::pair(Screen::Current().Width(), Screen::Current().Height()), std::pair(720, 360));
}

TEST_F(EngineEntry, APauseSavesThePreferences) {
  EarlierRun([&] {
    Start();
    Preferences::SetInt("coins", 7);
    Pause(true);
    // Leaves without destructors or exit handlers, so that only the pause can have written the
    // value.
    _exit(EXIT_SUCCESS);
  });
  Start();
  EXPECT_EQ(Preferences::GetInt("coins"), 7);
}

/// By their names: the CDN and the graphics driver have threads too.
size_t ThreadsOfTheModule() {
  // Linux lists each thread of the process as a folder here, with its name in "comm". A thread
  // that ends before its name is read leaves the name empty and is not counted.
  return std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/task"), [](const auto& task) {
    std::string name;
    std::ifstream(task.path() / "comm") >> name;
    return name.starts_with("Velmor") || name == "NativeHandler";
  });
}

TEST_F(EngineEntry, StopsAmidRequestsAndDownloadsAndIgnoresLateAnswers) {
  // Held from before the start, so that the transfer, the dialog and the scene load are all still
  // open at the stop.
  faults.Hold("*");
  Start();
  bool answered = false;
  WebRequest::Get(servers.cdn.Publish("/file", "content"), [&](WebRequest&) { answered = true; });
  NativeUI::ShowDialog({"", "", "", ""}, [&](int) { answered = true; });
  // On a busy machine the transfer may reach the CDN, and a thread name itself, a frame or two later.
  StepUntil([&] { return servers.cdn.HeldTransfers() == 1 && ThreadsOfTheModule() >= 4; }, "the transfer and threads");
  const int load = Ask("SceneLoader.LoadScene", {"Splash", ""});

  Stop();
  // Counted at once, without a wait: the threads must have ended by the time Stop returns.
  EXPECT_EQ(ThreadsOfTheModule(), 0u);
  // Taken after the stop and before the late answers, none of which may add a line.
  const size_t lines = Logged().size();
  faults.Restore();
  Calls("CommonUI.showDialog").back().answer(1);
  connection.Push(3842, 4, "");
  EXPECT_FALSE(Invoke("Network.OnChanged", {1}));
  EXPECT_THAT(Answers(load), testing::IsEmpty());
  EXPECT_EQ(Logged().size(), lines);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace Kivo
