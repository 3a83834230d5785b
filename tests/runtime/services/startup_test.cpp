#include "engine/core/engine_log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/text/font.h"
#include "runtime/bridge/account.h"
#include "runtime/bridge/app_setting.h"
#include "runtime/bridge/network.h"
#include "runtime/modules/router.h"
#include "runtime/modules/sample_modules.h"
#include "runtime/objects/singleton.h"
#include "runtime/push/native_push_service.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;
using Startup = Standin::HostTest;

TEST_F(Startup, BringsUpTheServicesInOrder) {
  Start();
  const std::vector<std::string> order = {
      "[Thread-1] Init(4)-> interfaceType = IStatePlazaModule",
      "[Thread-1] data path: " + dataFolder.Path().string(),
      "[Thread-1] DefaultQualityConfig Init()--> InitCurrentQualityLevel()",
      "[InitializeDebugger] isDebug: False, isPowerSaving: False",
      "[InitializeTools] InitializeTools",
      "[Init] start init",
  };
  std::vector<std::string> lines;
  for (const auto& line : Logged()) {
    // Lines outside the list are skipped, so other logging may come between, but a missing,
    // repeated or swapped line fails the comparison.
    if (std::ranges::count(order, line.message)) lines.push_back(line.message);
  }
  EXPECT_EQ(lines, order);

  std::vector<std::string> calls;
  for (const auto& call : Calls()) calls.push_back(call.name);
  EXPECT_THAT(calls, ElementsAre("AppSetting.getSettings", "Account.currentUin", "Network.getType",
                                 "Account.currentUin", "Push.registerType", "Push.registerType"));
}

TEST_F(Startup, LeavesTheSystemFontAsTheOnlyFallback) {
  Launch();
  // Two foreign fonts are put in after the launch, so the next frame has to replace the list and
  // not merely add to it.
  FallbackFonts().assign(2, std::make_shared<Font>("Other", "Bold"));
  Step();
  EXPECT_THAT(FallbackFonts(), ElementsAre(Pointee(Property(&Font::Family, "Noto Sans CJK SC"))));
}

TEST_F(Startup, TheHostCanOpenASceneFromInsideTheReadyNotice) {
  int answer = 0;
  Java::LocalObject player;
  player.Method("onVelmorInitialized", [&] {
    Scenes::Register("Home", [](Scene&) {});
    // The load is asked for while start-up is still inside the notice. It can be queued there but
    // not finished, so its answer is awaited after the step.
    answer = Ask("SceneLoader.LoadScene", {"Home", ""});
    EXPECT_TRUE(Invoke("Network.OnChanged", {1}));
    // No push call has been made yet: the push types are registered after the notice returns.
    EXPECT_THAT(modules.Calls().Matching("Push.*"), IsEmpty());
  });
  java->Class("com.velmor3d.player.VelmorPlayer").Method("getInstance", [&] { return Java::Object(player); });
  Launch();
  Step();
  EXPECT_EQ(Await(answer).text, "True");
}

TEST_F(Startup, HostModulesThatFailAreReadAsMissingOnesAndStartUpFinishes) {
  const std::vector<std::string> failing = {"AppSetting.getSettings", "Account.currentUin", "Network.getType",
                                            "Push.registerType"};
  for (const std::string& call : failing) faults.Fail(call);
  Start();
  EXPECT_TRUE(IsReady());
  for (const std::string& call : failing) {
    EXPECT_THAT(Logged(call + " failed, and its default is taken"), Not(IsEmpty())) << call;
  }
  // Both registrations are attempted, so the failure of the first does not skip the second.
  EXPECT_EQ(ArgumentsOf("Push.registerType").size(), 2u);
  EXPECT_FALSE(AppSetting::IsDebugVersion());
  EXPECT_EQ(Account::CurrentUin(), "");
  EXPECT_EQ(Network::ActiveType(), Network::Type::None);
}

// One way for the ready notice to fail: the name becomes the test's suffix, getInstance takes the
// player's place, and reason must appear in the logged line.
struct FailingNotice {
  std::string name;
  std::function<Java::Object()> getInstance;
  std::string reason;
};

class ReadyNotice : public Standin::HostTest, public WithParamInterface<FailingNotice> {};

TEST_P(ReadyNotice, ThatFailsIsLoggedAndStartUpFinishes) {
  java->Class("com.velmor3d.player.VelmorPlayer").Method("getInstance", GetParam().getInstance);
  Launch();
  Step();
  EXPECT_THAT(Logged("the ready notice failed, and start-up goes on: "),
              ElementsAre(Field(&Standin::LogLine::message, HasSubstr(GetParam().reason))));
  // The push registrations follow the notice in start-up, so finding both shows that the failure
  // was caught before them.
  EXPECT_THAT(ArgumentsOf("Push.registerType"), ElementsAre("[3842,4]", "[3842,5]"));
}

INSTANTIATE_TEST_SUITE_P(Startup, ReadyNotice,
                         Values(FailingNotice{"NoPlayer", [] { return Java::Object(); },
                                              "VelmorPlayer.getInstance() is null"},
                                FailingNotice{"APlayerThatThrows",
                                              [] {
                                                // The player itself is found here and its callback
                                                // throws, unlike the case above, where there is no
                                                // player to call.
                                                return Java::Object(Java::LocalObject().Method(
                                                    "onVelmorInitialized", [] { throw Error("not now"); }));
                                              },
                                              "not now"}),
                         [](const auto& info) { return info.param.name; });

// The invocation handler is what host calls come in through, so unlike a failed notice this error
// is not passed over. Three frames later start-up is still not ready, the error has been reported
// once, and the push step was never reached.
TEST_F(Startup, AStepThatThrowsEndsItAndIsReported) {
  Tolerate("*the handler cannot be kept");
  java->Class("com.velmor3d.player.VelmorBridge").Method("setInvocationHandler", [](Java::Object) {
    throw Error("the handler cannot be kept");
  });
  Launch();
  Step(3);
  EXPECT_FALSE(IsReady());
  EXPECT_THAT(ArgumentsOf("ExceptionReporter.report"), ElementsAre(HasSubstr("the handler cannot be kept")));
  EXPECT_THAT(Calls("Push.*"), IsEmpty());
}

TEST_F(Startup, APushCallbackThatTheHostKeptBeforeThrowingIsSafeToCall) {
  Tolerate("*no connection");
  Java::Object kept;
  java->Class("cn.vexapp.ruvex.velmor.bridge.push.Push").Method("setCallback", [&](Java::Object callback) {
    // The host stores the callback first and throws afterwards, so it can call an object whose
    // registration failed on the other side.
    kept = callback;
    throw Error("no connection");
  });
  Start();
  ASSERT_NO_THROW(NativePushService::Instance());
  kept.Call("onResult", Java::LocalObject().Field("type", 3842).Field("subType", 4).Field("body", nullptr));
  // A null body gives an empty length in the line, not a zero, and the message finds no listeners.
  EXPECT_THAT(Logged("type = 3842, subType = 4, msgBody.Length=, listenerGroup.length = 0"), SizeIs(1));
}

TEST_F(Startup, ModulesReachEachOtherThroughTheRegistry) {
  Start();
  std::vector<std::string> lines;
  const auto token = EngineLog::Listen([&](const std::string& line, auto&, auto) { lines.push_back(line); });
  Router::GetModule<IModuleA>().SendMessageA("");
  // The listener writes to a local vector by reference, so it is taken off before that vector goes
  // away.
  EngineLog::StopListening(token);
  EXPECT_THAT(lines, ElementsAre("这个 ModuleA 的方法被调用了", "这是 B 被调用了"));
}

TEST(Router, TwoModulesOfOneInterfaceLeaveItEmpty) {
  World world;
  const auto module = AutoRegisterModuleAttribute::Of<IModuleA, ModuleA>();
  // The same module is passed twice to make two entries for one interface. Init throws, and
  // neither entry may remain to be found afterwards.
  EXPECT_THROW(Router::Init(std::vector{module, module}), Error);
  EXPECT_THAT(Router::GetModule<IModuleA>, ThrowsMessage<Error>("Module not found for interface type: Kivo::IModuleA"));
}

struct Manager : Singleton<Manager> {};

TEST(Singleton, PrefersASceneManagerAndOutlivesItsScene) {
  World world;
  const auto request = Scenes::Load("Stage", [](Scene&) { Node::Create("Placed")->AddComponent<Manager>(); });
  world.Frame(0);
  // HasInstance() does not search the scene. The placed component becomes the instance when
  // Instance() first asks for it.
  EXPECT_FALSE(Manager::HasInstance());
  EXPECT_EQ(Manager::Instance().GetNode().Name(), "Placed");

  Scenes::Unload(request->scene);
  world.Frame(0);
  EXPECT_FALSE(Manager::HasInstance());
  // With the placed manager gone, Instance() makes a node of its own. It belongs to no scene, so
  // unloading a scene does not take it along.
  EXPECT_EQ(Manager::Instance().GetNode().Name(), "SingleGameObject");
  EXPECT_FALSE(Manager::Instance().GetNode().GetScene());
}

}  // namespace
}  // namespace Kivo
