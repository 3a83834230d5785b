/*
 * Checks which calls the performance SDK receives as the app starts, changes scenes, pauses and
 * posts values, and the conditions under which it receives none. The options must be set before
 * Start, which begins the SDK's session. SdkCalls returns only what was recorded since its
 * previous use, so tests call it once without using the result to discard earlier calls.
 */
#include "engine/core/scene.h"
#include "engine/core/thread.h"
#include "runtime/performance/cadrel_agent.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;

class Performance : public Standin::HostTest {
protected:
  /// The SDK's calls since the last look, less the frame reports.
  std::vector<std::string> SdkCalls() {
    Settle();
    std::vector<std::string> calls;
    // Reading moves m_position forward, which is what makes the next call return only newer
    // entries.
    for (const auto& call : performanceSdk.Calls().ReadOn(m_position)) {
      if (call.name != "zantrelNativePostFrame") calls.push_back(call.name + call.ArgumentText());
    }
    return calls;
  }

  void ExpectNoSdkCalls() {
    Start();
    Scenes::Register("A", [](Scene&) {});
    OpenScene("A");
    Pause(true);
    // Unlike SdkCalls, this leaves nothing out, so even a frame report would fail the test.
    EXPECT_THAT(performanceSdk.Calls().Matching("*"), IsEmpty());
  }

private:
  size_t m_position = 0;
};

TEST_F(Performance, MarksStartUpScenesFramesAndTheBackground) {
  options.debug = true;
  Start();
  EXPECT_THAT(SdkCalls(),
              ElementsAre("enableDebugMode[]", StartsWith(R"(initialise["standin",)"), R"(setUserId["10001"])"));

  for (const char* name : {"A", "StatePlaza"}) Scenes::Register(name, [](Scene&) {});
  OpenScene("A");
  SdkCalls();
  // The user changes without any signal to the agent; the new id is passed on when the next scene
  // opens, ahead of the level mark.
  servers.loggedInUser = 20002;
  OpenScene("StatePlaza");
  EXPECT_THAT(SdkCalls(),
              ElementsAre(R"(setUserId["20002"])", R"(markLevelLoad["StatePlaza",0])", "markLevelLoadCompleted[]"));

  Wait(1.5f);
  // Closing the scene ends its level and marks the load of "A", the scene beneath it, again.
  // Pausing and resuming then open and close an excluded stretch.
  CloseScene("StatePlaza");
  Pause(true);
  Pause(false);
  // These are the names under which the calls are recorded, so "beignExclude" has to keep its
  // spelling.
  EXPECT_THAT(SdkCalls(), ElementsAre("markLevelFin[]", R"(markLevelLoad["A",0])", "beignExclude[]", "endExclude[]"));
  EXPECT_EQ(performanceSdk.Calls().Matching("zantrelNativePostFrame").back().ArgumentText(), "[3]");
}

TEST_F(Performance, IsOffInAPowerSavingVersion) {
  options.powerSaving = true;
  ExpectNoSdkCalls();
  // In this version the agent does not even write a log line.
  EXPECT_THAT(log.Matching("Velmor-Vantor"), IsEmpty());
}

TEST_F(Performance, IsOffOnADesktop) {
  options.platform = "Linux";
  ExpectNoSdkCalls();
}

TEST_F(Performance, IsOffInASimulator) {
  options.platform = "iPhone";
  modules.Define("AppSetting.isSimulator", [] { return true; });
  ExpectNoSdkCalls();
}

TEST_F(Performance, AHostThatCannotTellASimulatorStillGetsItsScenes) {
  options.platform = "iPhone";
  faults.Fail("AppSetting.isSimulator");
  Start();
  Scenes::Register("A", [](Scene&) {});
  OpenScene("A");
  // As a host without the module: logged once, and the scene opens.
  EXPECT_THAT(Logged("AppSetting.isSimulator failed, and its default is taken"), SizeIs(1));
}

TEST_F(Performance, NoSdkIsNoError) {
  options.performanceSdk = false;
  options.debug = true;
  ExpectNoSdkCalls();
}

TEST_F(Performance, SdkFailuresBecomeEngineErrors) {
  Tolerate("*Recorder*");
  faults.Fail("PerformanceSdk.initialise");
  Start();
  // The first attempt counts even though it failed, so a second is rejected with -1. The user id
  // is still sent afterwards.
  EXPECT_EQ(VantorAgent::InitContext("again"), -1);
  EXPECT_THAT(ArgumentsOf("ExceptionReporter.report"),
              ElementsAre(HasSubstr("[Recorder]:invoke initContext failed : "),
                          HasSubstr("[Recorder]:InitContext cannot be invoked more than once")));
  EXPECT_THAT(SdkCalls(), Contains(R"(setUserId["10001"])"));
}

TEST_F(Performance, ValuesAndQueriesReachTheSdk) {
  Start();
  SdkCalls();
  // An empty tag is not passed on, so the expected list starts with the first posted value.
  VantorAgent::BeginTag("");
  // The number and type of the values choose the SDK function: three floats go to V3F, two
  // integers to V2I and one string to V1S.
  VantorAgent::PostValueF("c", "k", 0.5f, 2, 3);
  VantorAgent::PostValueI("c", "k", 1, 2);
  VantorAgent::PostValueS("c", "k", "v");
  VantorAgent::PostNetworkLatency(40, "::1");
  EXPECT_THAT(SdkCalls(),
              ElementsAre(R"(zantrelNativePostV3F["c","k",0.5,2.0,3.0])", R"(zantrelNativePostV2I["c","k",1,2])",
                          R"(zantrelNativePostV1S["c","k","v"])", R"(postNTL[40,"::1"])"));

  int deviceClass = 0;
  // One number covers three outcomes: 0 if no answer came, -1 if it came on the main thread, and
  // otherwise the answer itself.
  VantorAgent::CheckDeviceClassAsync("domain", [&](int answer) { deviceClass = IsMainThread() ? -1 : answer; });
  Settle();
  EXPECT_EQ(deviceClass, 2);
}

TEST_F(Performance, AMissingNativeLibraryIsReportedOnce) {
  Tolerate("*libabsent.so*");
  options.performanceSdk = false;
  Start();
  auto settings = FromJson<PerformanceSettings>(performanceSdk.Settings().Text());
  // The library name gets a prefix and an ending, so "absent" is looked for as libabsent.so.
  settings.library = "absent";
  VantorAgent::Configure(settings);
  EXPECT_EQ(VantorAgent::InitContext(settings.appId), 1);
  // Later frames must not report the missing library again.
  Step(5);
  EXPECT_THAT(Calls("ExceptionReporter.report"), SizeIs(1));
}

}  // namespace
}  // namespace Kivo
