/*
 * Tests the Java bridge without a JVM, with LocalRuntime standing in for it and classes built from
 * C++ lambdas. The Value tests cover conversions and text forms and need no runtime. The others
 * install a new LocalRuntime each, then look up overloads, use fields and call proxies, with the
 * count of a shared pointer showing when a handler is destroyed.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <latch>
#include <thread>

#include "engine/java/local_runtime.h"

namespace Velmor::Java {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Matches a callable that throws Exception with `message` somewhere in its text.
auto Fails(const std::string& message) { return ThrowsMessage<Exception>(HasSubstr(message)); }

TEST(Value, NumbersConvertAsJavaCastsThem) {
  // Between whole numbers the low bits are kept: 0x100000005 becomes 5, and 200 becomes 200 - 256
  // = -56.
  EXPECT_EQ(Value(int64_t{0x1'0000'0005}).As<int32_t>(), 5);
  EXPECT_EQ(Value(200).As<int8_t>(), -56);
  EXPECT_EQ(Value(-2.9).As<int32_t>(), -2);
  // From floating point a value out of range stops at the limit instead of wrapping.
  EXPECT_EQ(Value(1e30).As<int64_t>(), INT64_MAX);
  EXPECT_EQ(Value(-1e30f).As<int32_t>(), INT32_MIN);
  // As in Java, the cast to short goes through int: 1e30 becomes 0x7FFFFFFF, whose low 16 bits are
  // 0xFFFF, which is -1.
  EXPECT_EQ(Value(1e30).As<int16_t>(), -1);
  EXPECT_EQ(Value(std::nan("")).As<int32_t>(), 0);
  // An object converts through its longValue method, as a boxed number would.
  EXPECT_EQ(Value(LocalObject().Method("longValue", [] { return int64_t{7}; })).As<int64_t>(), 7);
}

TEST(Value, OtherKindsDoNotConvert) {
  EXPECT_THAT([] { Value("1").As<int32_t>(); }, Fails("cannot read String as int"));
  EXPECT_THAT([] { Value(1).As<bool>(); }, Fails("cannot read int as boolean"));
  EXPECT_THAT([] { Value().As<int32_t>(); }, Fails("cannot read null as int"));
  EXPECT_THAT([] { Value(Bytes{"a"}).As<std::string>(); }, Fails("cannot read byte[] as String"));
  // Only an optional accepts null, and an empty string is not null.
  EXPECT_EQ(Value().As<std::optional<std::string>>(), std::nullopt);
  EXPECT_EQ(Value("").As<std::optional<std::string>>(), "");
}

TEST(Value, HasJavasTextForms) {
  EXPECT_EQ(Value(true).ToString(), "true");
  EXPECT_EQ(Value(u'好').ToString(), "好");
  EXPECT_EQ(Value(int8_t{-3}).ToString(), "-3");
  EXPECT_EQ(Value(2.f).ToString(), "2.0");
  // The float is printed with the fewest digits that identify it; widened to double first, it
  // would show 0.10000000149011612.
  EXPECT_EQ(Value(0.1f).ToString(), "0.1");
  EXPECT_THAT([] { Value().ToString(); }, Fails("NullPointerException"));
}

class Local : public testing::Test {
protected:
  Local() { Install(m_java); }

  std::shared_ptr<LocalRuntime> m_java = std::make_shared<LocalRuntime>();
};

TEST_F(Local, ResolvesCallsByArgumentTypes) {
  m_java->Class("a.B")
      .Method("f", [](int64_t) { return "long"; })
      .Method("f", [](const std::string&) { return "String"; })
      .Method("fail", [] { throw std::logic_error("no"); });
  const Object type = FindClass("a.B");

  // An int widens to long, and null fits only the String. A float fits neither, since Java does
  // not narrow it to long in a call.
  EXPECT_EQ(type.Call<std::string>("f", 1), "long");
  EXPECT_EQ(type.Call<std::string>("f", nullptr), "String");
  EXPECT_THAT([&] { type.Call("f", 1.f); }, Fails("NoSuchMethodException: f(float)"));
  EXPECT_THAT([&] { type.Call("f", 1, 2); }, Fails("NoSuchMethodException: f(int, int)"));
  // A C++ exception thrown by a method reaches the caller as a Java RuntimeException with the same
  // message.
  EXPECT_THAT([&] { type.Call("fail"); }, Fails("RuntimeException: no"));
  EXPECT_THAT([] { FindClass("a.C"); }, Fails("ClassNotFoundException: a.C"));
  EXPECT_THAT([] { Object().Call("f"); }, Fails("NullPointerException"));
}

TEST_F(Local, FieldsBelongToTheirObjectAndKeepTheirType) {
  // The constructor builds a new LocalObject on each call, so the objects share no fields.
  m_java->Class("a.B").Method(CONSTRUCTOR, [] {
    return LocalObject().Field("count", int64_t{0}).Field("data", nullptr).Setter("setData", "data");
  });
  const Object object = New("a.B");
  object.Set("count", 3);
  object.Call("setData", Bytes{"abc"});

  // The field was declared as int64_t, so the int 3 is widened on the way in. A String does not
  // fit and is refused.
  EXPECT_TRUE(object.Get<Value>("count").Is<int64_t>());
  EXPECT_EQ(object.Get<Bytes>("data").data, "abc");
  EXPECT_EQ(New("a.B").Get<int64_t>("count"), 0);
  EXPECT_THAT([&] { object.Set("count", "3"); }, Fails("IllegalArgumentException"));
  EXPECT_THAT([&] { object.Set("other", 3); }, Fails("NoSuchFieldException: other"));
}

TEST_F(Local, AHandlerLivesAsLongAsItsProxyAndMayReenterIt) {
  const auto witness = std::make_shared<int>();
  Object proxy;
  // The handler takes the proxy by reference: it is still empty when the lambda is made, and a
  // copy held inside would keep nothing useful. Each call for n enters the same handler again with
  // n - 1, down to 0.
  proxy = NewProxy("a.I", [&proxy, witness](std::string_view, Arguments arguments) -> Value {
    const int n = arguments[0].As<int>();
    return n == 0 ? 1 : n * proxy.Call<int>("factorial", n - 1);
  });

  EXPECT_EQ(proxy.Call<int>("factorial", 5), 120);
  // One reference is the test's own, the other the handler's. Letting go of the proxy must destroy
  // the handler.
  EXPECT_EQ(witness.use_count(), 2);
  proxy = {};
  EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Local, DisarmingWaitsForCallsInProgressThenDropsEveryHandler) {
  const auto witness = std::make_shared<int>();
  const Object probe = NewProxy("a.I", [](std::string_view, Arguments) { return true; });
  std::latch entered(1);
  bool finished = false;
  // Stays inside its call until the probe answers null, which happens only once disarming has
  // begun. Only then does it set finished.
  const Object proxy = NewProxy("a.I", [&, witness](std::string_view, Arguments) {
    entered.count_down();
    while (!probe.Call<Value>("armed").IsNull()) std::this_thread::yield();
    return finished = true;
  });
  const std::jthread caller([&] { proxy.Call("run"); });

  // Makes sure that the call is in progress before disarming starts.
  entered.wait();
  DisarmProxies();

  // The plain bool may be read here only because DisarmProxies returns after the running call has
  // ended. Returning earlier could leave it false and the handler alive.
  EXPECT_TRUE(finished);
  EXPECT_EQ(witness.use_count(), 1);
  EXPECT_TRUE(proxy.Call<Value>("run").IsNull());
}

TEST_F(Local, AHandlerMayDisarmItself) {
  const Object proxy = NewProxy("a.I", [](std::string_view, Arguments) {
    // Waiting for calls in progress must leave out the caller's own, or this would never return.
    // The answer of the running call still gets through.
    DisarmProxies();
    return true;
  });
  EXPECT_TRUE(proxy.Call<bool>("stop"));
}

}  // namespace
}  // namespace Velmor::Java
