/*
 * Follows a push from the host to its listeners. A listener names a type and sub-type; the first
 * listener registered for a pair subscribes the host, and the last to leave ends the subscription.
 * A push sent through the connection waits for the next frame and then runs on the main thread,
 * while one invoked by name runs during the call. Recorder keeps the bodies it receives and can be
 * told to throw after keeping one.
 */
#include "runtime/push/native_push_service.h"

#include <thread>

#include "engine/core/thread.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder : public NativePushListener {
public:
  std::pair<int64_t, int64_t> RegisterMsgType() override { return {TypeSys, 9}; }

  void OnPush(const std::string& msgBody) override {
    EXPECT_TRUE(IsMainThread());
    bodies.push_back(msgBody);
    if (fails) throw Error("the listener failed");
  }

  std::vector<std::string> bodies;
  bool fails = false;
};

class Pushes : public Standin::HostTest {
protected:
  void SetUp() override { Start(); }

  std::shared_ptr<Recorder> m_first = std::make_shared<Recorder>();
  std::shared_ptr<Recorder> m_second = std::make_shared<Recorder>();
};

TEST_F(Pushes, TheHostIsSubscribedFromTheFirstListenerToTheLast) {
  NativePushService::Init();
  EXPECT_THAT(ArgumentsOf("Push.*"), ElementsAre("[3842,4]", "[3842,5]"));

  m_first->RegisterMsg();
  m_first->RegisterMsg();
  // A listener that was never registered may be removed; this makes no host call.
  m_second->UnRegisterMsg();
  m_second->RegisterMsg();
  // One removal undoes both registrations of m_first, otherwise the removal of m_second below
  // would not end the subscription.
  m_first->UnRegisterMsg();
  EXPECT_THAT(ArgumentsOf("Push.*"), ElementsAre("[3842,4]", "[3842,5]", "[3841,9]"));
  // The two lines come from the repeated registration of m_first and from that of m_second. The
  // logged length of 3 counts the subscribed pairs (two of 3842, one of 3841), not the listeners.
  EXPECT_EQ(Logged("not the first time Register -> type = 3841, subType = 9, listenerGroup.length = 3").size(), 2);

  m_second->UnRegisterMsg();
  m_second->UnRegisterMsg();
  EXPECT_THAT(ArgumentsOf("Push.unregisterType"), ElementsAre("[3841,9]"));
}

TEST_F(Pushes, ListenersOfThatPairRunOnceInTheNextFrame) {
  m_first->RegisterMsg();
  m_first->RegisterMsg();
  m_second->RegisterMsg();
  connection.Push(3841, 9, "one");
  // Type 384 with sub-type 19 has the same digits in a row as 3841 with 9, so a key that merely
  // joined the numbers would deliver this push to the wrong listeners.
  connection.Push(384, 19, "other");
  connection.Push(3841, 9, "two");
  EXPECT_THAT(m_first->bodies, IsEmpty());

  Step();
  EXPECT_THAT(m_first->bodies, ElementsAre("one", "two"));
  EXPECT_THAT(m_second->bodies, ElementsAre("one", "two"));
  EXPECT_EQ(Logged("enter-> type = 384, subType = 19, msgBody.Length=5, listenerGroup.length = 3").size(), 1);
}

TEST_F(Pushes, APushByNameRunsAtOnceAndOneFailureSparesTheOthers) {
  Tolerate("*the listener failed*");
  m_first->fails = true;
  m_first->RegisterMsg();
  m_second->RegisterMsg();

  EXPECT_TRUE(Invoke("NativePushBridge.OnPush", {3841, 9, Java::Bytes{"raw"}}));
  // A text body is read as a JSON array of byte values, so 104 and 105 become "hi", and "null"
  // becomes an empty body.
  EXPECT_TRUE(Invoke("NativePushBridge.OnPush", {3841, 9, "[104,105]"}));
  EXPECT_TRUE(Invoke("NativePushBridge.OnPush", {3841, 9, "null"}));
  EXPECT_THAT(m_second->bodies, ElementsAre("raw", "hi", ""));
  EXPECT_EQ(Logged("msgBody.Length=, ").size(), 1);
}

TEST_F(Pushes, MayArriveWhileListenersComeAndGo) {
  constexpr size_t PUSH_COUNT = 200;
  // A host may also deliver a waiting push from inside the subscription.
  modules.Define("Push.registerType", [this](int64_t type, int64_t subType) { connection.Push(type, subType, ""); });
  m_first->RegisterMsg();

  std::jthread host([this] {
    // Counting starts at 1 because the subscription above has already delivered one push: 1 + 199
    // = 200. The pair stays subscribed through m_first, so m_second coming and going adds none.
    for (size_t i = 1; i < PUSH_COUNT; ++i) connection.Push(3841, 9, "");
  });
  for (size_t i = 0; i < PUSH_COUNT; ++i) {
    m_second->RegisterMsg();
    m_second->UnRegisterMsg();
  }
  host.join();

  Step();
  EXPECT_EQ(m_first->bodies.size(), PUSH_COUNT);
}

}  // namespace
}  // namespace Kivo
