/*
 * Drives calls from native code into host modules and checks both directions: how C++ arguments
 * become Java values, and how results and callback answers become C++ values. The fixture defines
 * a host method that stores the proxy it receives, so a test first makes the call, then answers
 * through that proxy from a thread it picks, and then steps a frame where delivery is deferred.
 * Other tests define their own methods under the same module name to return, throw or record. The
 * last test uses no fixture, so no host has been started when it calls.
 */
#include "runtime/bridge/native_bridge.h"

#include "engine/core/thread.h"
#include "runtime/dispatch/native_handler.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using Standin::JavaJson;
using Standin::OnHostThread;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The default nick is deliberately not empty: after reading {"uid":3} it is still "nobody", which
// tells a field the JSON left out from one that was read as empty.
struct User {
  int64_t uid = 0;
  std::string nick = "nobody";
  VELMOR_FIELDS(uid, nick)

  bool operator==(const User&) const = default;
};

enum class Theme : int32_t { Dark = 2 };

class CallsToTheHost : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    // The bare proxy, in place of a Callback, lets a test answer on the thread of its choice.
    modules.Define("Test.ask", [this](Java::Value callback) {
      // Each call of Test.ask overwrites the stored proxy, so a test that asks twice can answer
      // just the later call.
      m_proxy = callback.As<Java::Object>();
      m_calledOn = ThisThreadId();
    });
  }

  /// What a NativeCallback<T> is given for this answer; nothing when the answer is refused.
  template <class T>
  std::optional<T> Delivered(const Java::Value& answer) {
    std::optional<T> delivered;
    NativeBridge::Call("Test", "ask", [&](T value) { delivered = value; });
    try {
      // Answering from the test's own thread delivers before onResult returns, so the value is
      // checked with no Step between. A refused answer throws back into the host instead.
      m_proxy.Call("onResult", answer);
      EXPECT_TRUE(delivered);
    } catch (const Java::Exception&) {
      // A refusal must leave the callback unrun; it may not hand over a default value in place of
      // the answer.
      EXPECT_FALSE(delivered);
    }
    return delivered;
  }

  Java::Object m_proxy;
  int m_calledOn = 0;
};

TEST_F(CallsToTheHost, ArgumentsArriveAsJavaTypesOrJson) {
  Java::Value received;
  modules.Define("Test.take", [&](Java::Value value) { received = value; });
  const auto arrival = [&](const auto& argument) {
    // The host method runs before Call returns, so received already holds this argument on the
    // next line.
    NativeBridge::Call("Test", "take", argument);
    return std::string(received.TypeName()) + (received.IsNull() ? "" : " " + received.ToString());
  };

  EXPECT_EQ(arrival(true), "boolean true");
  EXPECT_EQ(arrival(int64_t{1}), "long 1");
  // Java has no unsigned 64-bit type, so an unsigned value travels as a long.
  EXPECT_EQ(arrival(uint64_t{10001}), "long 10001");
  EXPECT_EQ(arrival(0.5f), "float 0.5");
  // An enum goes out as its underlying number, here 2, without its name.
  EXPECT_EQ(arrival(Theme::Dark), "int 2");
  EXPECT_EQ(arrival("text"), "String text");
  EXPECT_EQ(arrival(Java::Bytes{"ab"}), "byte[] [B");
  EXPECT_EQ(arrival(std::vector{1, 2}), "String [1,2]");
  EXPECT_EQ(arrival(User{7, "Mia"}), R"(String {"uid":7,"nick":"Mia"})");
  // A shared pointer is written as the object it points to, with the defaults of User in its
  // fields.
  EXPECT_EQ(arrival(std::make_shared<User>()), R"(String {"uid":0,"nick":"nobody"})");
  // A null pointer, an empty optional and an empty callback all reach the host as the same Java
  // null.
  EXPECT_EQ(arrival(nullptr), "null");
  EXPECT_EQ(arrival(std::optional<User>()), "null");
  EXPECT_EQ(arrival(NativeCallback<bool>()), "null");
}

TEST_F(CallsToTheHost, ResultsAreReadIntoTheTypeAskedFor) {
  Java::Value result;
  modules.Define("Test.get", [&] { return result; });

  // The number is 2^53 + 1, the first whole number a double cannot hold, so the comparison fails
  // if the uid passes through floating point on its way.
  result = JavaJson(R"({"uid":9007199254740993})");
  EXPECT_EQ(NativeBridge::Call<User>("Test", "get"), (User{9007199254740993, "nobody"}));
  result = nullptr;
  // Null is a valid result for an optional and logs no failure, which the count at the end of this
  // test relies on.
  EXPECT_EQ(NativeBridge::Call<std::optional<User>>("Test", "get"), std::nullopt);
  EXPECT_EQ(NativeBridge::Call<std::optional<std::string>>("Test", "get"), std::nullopt);
  result = "yes";
  EXPECT_EQ(NativeBridge::Call<std::string>("Test", "get"), "yes");
  // What does not fit is the host's failure, read as a missing module's answer.
  EXPECT_FALSE(NativeBridge::Call<bool>("Test", "get"));
  result = JavaJson("{broken");
  EXPECT_EQ(NativeBridge::Call<User>("Test", "get"), User{});
  EXPECT_EQ(NativeBridge::Call<std::optional<User>>("Test", "get"), std::nullopt);
  // The three are the bool asked of "yes" and the two reads of the broken JSON. The null results
  // and the good ones add no line.
  EXPECT_EQ(Logged("Test.get failed, and its default is taken").size(), 3);
}

TEST_F(CallsToTheHost, AMissingModuleAndAMethodThatThrowsAreLoggedAndReadAsNothing) {
  modules.Define("Test.fail", [](int) -> std::string { throw Standin::ToldToFail("Test.fail"); });
  // Each pass makes four calls, one per kind of result, so each of the two log lines is expected
  // four times. Absent fails at the lookup of the module, Test inside the method.
  for (const std::string module : {"Absent", "Test"}) {
    EXPECT_FALSE(NativeBridge::Call(module, "fail", 1)) << module;
    EXPECT_FALSE(NativeBridge::Call<bool>(module, "fail", 1)) << module;
    EXPECT_EQ(NativeBridge::Call<int32_t>(module, "fail", 1), 0) << module;
    EXPECT_EQ(NativeBridge::Call<std::optional<User>>(module, "fail", 1), std::nullopt) << module;
  }
  EXPECT_EQ(Logged("module not found name: Absent, register module in native project to fix the exception!").size(), 4);
  EXPECT_EQ(Logged("Test.fail failed, and its default is taken: java.lang.IllegalStateException").size(), 4);

  // So is a method of the wrong arguments, and a host told to fail.
  EXPECT_FALSE(NativeBridge::Call("CommonUI", "showToast", 1));
  faults.Throw("CommonUI.back");
  EXPECT_FALSE(NativeBridge::Call("CommonUI", "back"));
}

TEST_F(CallsToTheHost, ACallThatThrowsAnswersNoMoreUnlessItHadAnswered) {
  std::vector<int> received;
  const auto keep = [&](int value) { received.push_back(value); };
  modules.Define("Test.keepThenThrow", [this](Java::Value callback) {
    m_proxy = callback.As<Java::Object>();
    throw Standin::ToldToFail("Test.keepThenThrow");
  });
  // The false result tells the caller to treat the call as never made, so the callback is disarmed
  // although the host still holds its proxy.
  EXPECT_FALSE(NativeBridge::Call("Test", "keepThenThrow", keep)) << "read as a missing module";
  m_proxy.Call("onResult", 1);
  // The frame gives a queued answer its chance to arrive; without it the empty list would prove
  // nothing.
  Step();
  EXPECT_THAT(received, IsEmpty()) << "a late answer of a failed call goes nowhere";

  modules.Define("Test.answerThenThrow", [](Java::Value callback) {
    callback.As<Java::Object>().Call("onResult", 2);
    throw Standin::ToldToFail("Test.answerThenThrow");
  });
  // Had this returned false, a caller that supplies its own answer on failure would have answered
  // twice.
  EXPECT_TRUE(NativeBridge::Call("Test", "answerThenThrow", keep)) << "it was heard, so its caller answers nothing";
  Step();
  EXPECT_THAT(received, ElementsAre(2));
}

TEST_F(CallsToTheHost, AnswersAreConvertedOrRefused) {
  // Text is trimmed and must be a whole number in range, so "2.5" and "2147483648", one past the
  // largest int32, are refused. Floating point numbers round with ties to even: 2.5 gives 2 and
  // 3.5 gives 4. A byte is read as unsigned, so -1 becomes 255.
  const std::pair<Java::Value, std::optional<int32_t>> integers[] = {{"2", 2},      {" +2 ", 2},
                                                                     {"-2", -2},    {true, 1},
                                                                     {u'A', 65},    {int8_t{-1}, 255},
                                                                     {2.5, 2},      {3.5f, 4},
                                                                     {"two", {}},   {"", {}},
                                                                     {"2.5", {}},   {"2147483648", {}},
                                                                     {nullptr, {}}, {int64_t{1} << 31, {}},
                                                                     {NAN, {}},     {JavaJson("5"), 5}};
  for (int row = 0; const auto& [answer, expected] : integers) EXPECT_EQ(Delivered<int32_t>(answer), expected) << row++;

  // Numbers count as true unless zero, so 0.5 is true, but text must be the word true or false in
  // any case: "1" is refused.
  const std::pair<Java::Value, std::optional<bool>> flags[] = {
      {true, true}, {0, false}, {0.5, true}, {"TRUE", true}, {"false", false}, {"1", {}}, {nullptr, {}}};
  for (int row = 0; const auto& [answer, expected] : flags) EXPECT_EQ(Delivered<bool>(answer), expected) << row++;

  // Null is refused for numbers and flags but is an empty string here. A whole double loses its
  // fraction, and a bool is spelled with a capital.
  const std::pair<Java::Value, std::string> texts[] = {
      {"😀", "😀"}, {true, "True"}, {2.0, "2"}, {7, "7"}, {nullptr, ""}};
  for (const auto& [answer, expected] : texts) EXPECT_EQ(Delivered<std::string>(answer), expected);

  EXPECT_EQ(Delivered<User>(JavaJson(R"({"uid":3})")), (User{3, "nobody"}));
  // The outer optional says that an answer came, the inner one that the answer was null; value()
  // throws if the null was refused.
  EXPECT_EQ(Delivered<std::optional<User>>(nullptr).value(), std::nullopt);
  EXPECT_EQ(Delivered<User>(JavaJson("[")), std::nullopt);
  EXPECT_EQ(Delivered<User>(3), std::nullopt);
}

TEST_F(CallsToTheHost, TheMainThreadGetsEachAnswerInItsNextFrame) {
  std::vector<std::pair<int, bool>> received;
  NativeBridge::Call("Test", "ask", [&](int value) { received.emplace_back(value, IsMainThread()); });
  EXPECT_EQ(m_calledOn, MAIN_THREAD_ID);

  OnHostThread([&] {
    m_proxy.Call("onResult", 1);
    m_proxy.Call("onResult", 2);
  });
  // Both answers were given off the main thread, so neither may run its callback before the next
  // frame, which then delivers them in order.
  EXPECT_THAT(received, IsEmpty());
  Step();
  EXPECT_THAT(received, ElementsAre(std::pair(1, true), std::pair(2, true)));
}

TEST_F(CallsToTheHost, TheMainThreadDestroysItsOwnCallbacks) {
  int destroyedOn = 0;
  // A shared_ptr runs its deleter even for a null pointer, so this records the thread on which the
  // last copy of the callback dies.
  std::shared_ptr<void> witness(nullptr, [&](void*) { destroyedOn = ThisThreadId(); });
  Java::Object proxy = AndroidNativeCallback(NativeCallback<int>([witness = std::move(witness)](int) {})).NewProxy();

  // Dropping the proxy on a host thread must not destroy the captures there; they wait for the
  // main thread's next Step.
  OnHostThread([&] { proxy = {}; });
  Step();
  EXPECT_EQ(destroyedOn, MAIN_THREAD_ID);
}

TEST_F(CallsToTheHost, OtherThreadsMayOnlyMakeCallsThatAnswerThroughACallback) {
  int answeredOn = 0;
  const auto onAnswer = [&](int) { answeredOn = ThisThreadId(); };
  const auto refused = ThrowsMessage<Error>(HasSubstr("invoke native method must on main thread or native thread"));
  RunInBackground([&] {
    EXPECT_THAT([] { NativeBridge::Call("CommonUI", "back"); }, refused);
    // A callback does not help here: the bool result would have to be returned at once, so the
    // call is refused like the one before it.
    EXPECT_THAT([&] { NativeBridge::Call<bool>("Test", "ask", onAnswer); }, refused);
    NativeBridge::Call("Test", "ask", onAnswer);
  });
  // One call, not two: the refused one threw before the host heard of it.
  EXPECT_EQ(Calls("Test.ask").size(), 1);
  EXPECT_THAT(Calls("CommonUI.back"), IsEmpty());
  EXPECT_EQ(m_calledOn, NativeHandler::ThreadId());

  // The answer is given on the main thread, yet the callback asked for from a background thread
  // must run neither there nor on the handler's thread.
  m_proxy.Call("onResult", 1);
  Settle();
  EXPECT_GT(answeredOn, MAIN_THREAD_ID);
  EXPECT_NE(answeredOn, NativeHandler::ThreadId());
}

TEST_F(CallsToTheHost, AnAnswerAfterTheStopGoesNowhere) {
  const auto answerCount = std::make_shared<int>(0);
  NativeBridge::Call("Test", "ask", [answerCount](int) { ++*answerCount; });
  Stop();

  m_proxy.Call("onResult", 1);
  EXPECT_EQ(*answerCount, 0);
  // The fixture still holds the proxy, so a count of 1 shows that stopping released the callback's
  // captures and did not wait for the host to let go.
  EXPECT_EQ(answerCount.use_count(), 1);
}

TEST(WithoutAHost, CallsDoNothing) {
  NativeBridge::Call("CommonUI", "showDialog", "{}", [](int) { FAIL(); });
  // With no host the result is the default of the type asked for, an empty string.
  EXPECT_EQ(NativeBridge::Call<std::string>("Account", "currentUin"), "");
}

}  // namespace
}  // namespace Kivo
