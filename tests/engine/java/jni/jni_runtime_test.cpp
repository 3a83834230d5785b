/*
 * Drives the bridge through JNI against a real JVM and the Java class fixture.Subject. One JVM is
 * started for the suite with its JNI checks on; each test captures the standard output and fails
 * if those checks printed a warning. The tests send values, exceptions and proxies across in both
 * directions, then look at reference lifetimes, threads and disarming.
 */
#include <gmock/gmock.h>

#include <thread>

#include "tests/engine/java/jni/test_jvm.h"

/// The JVM uses segmentation faults for its own ends, and never frees its memory.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "detect_leaks=0:handle_segv=0";
}

namespace Velmor::Java {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The dollar sign joins a nested class to its outer one in the name that Java loads it by.
constexpr std::string_view LISTENER = "fixture.Subject$Listener";

auto Fails(const std::string& message) { return ThrowsMessage<Exception>(HasSubstr(message)); }

/// Every test fails on a warning of the JVM's own checks, which go to the standard output.
class Jni : public testing::Test {
protected:
  static void SetUpTestSuite() { StartTestJvm({"-Xcheck:jni"}); }

  void SetUp() override { testing::internal::CaptureStdout(); }

  void TearDown() override {
    const std::string output = testing::internal::GetCapturedStdout();
    // Capturing swallows the output, so it is printed again for the log.
    std::cout << output;
    EXPECT_THAT(output, Not(HasSubstr("WARNING")));
  }

  // The class itself, not an instance, so calls and fields reached through it are static. It is
  // looked up when the fixture is constructed, after SetUpTestSuite has started the JVM.
  Object m_subject = FindClass("fixture.Subject");
};

TEST_F(Jni, ValuesKeepTheirTypeAndContentBothWays) {
  // The last string is 7 bytes: four for the emoji, one NUL and two for é. The emoji and the NUL
  // are where JNI's modified UTF-8 differs from real UTF-8, so passing the bytes on unchanged
  // would damage them.
  const std::pair<Value, std::string> cases[] = {{true, "Boolean"},    {u'好', "Character"},
                                                 {int8_t{-8}, "Byte"}, {int16_t{-300}, "Short"},
                                                 {-70000, "Integer"},  {INT64_MIN, "Long"},
                                                 {0.1f, "Float"},      {0.1, "Double"},
                                                 {"", "String"},       {std::string("😀\0é", 7), "String"}};
  for (const auto& [value, type] : cases) {
    EXPECT_EQ(m_subject.Call<std::string>("typeOf", value), type);
    const auto echoed = m_subject.Call<Value>("echo", value);
    EXPECT_EQ(echoed.TypeName(), value.TypeName());
    EXPECT_EQ(echoed.ToString(), value.ToString());
  }
  // 0xFF is never valid in UTF-8, so the bytes must not travel as text.
  const Bytes bytes{std::string("\xff\0\x01", 3)};
  EXPECT_EQ(m_subject.Call<Bytes>("echo", bytes), bytes);
  EXPECT_TRUE(m_subject.Call<Value>("echo", nullptr).IsNull());
  // Java sees one code point only if the emoji arrives as a proper surrogate pair.
  EXPECT_EQ(New("java.lang.StringBuilder", "😀").Call<int>("codePointAt", 0), 0x1F600);
}

TEST_F(Jni, PicksTheOverloadThatTheCompilerWould) {
  // A byte widens to int and a float to double, while a boolean has to be boxed to fit Object.
  // Null fits every reference type, and String wins as the most specific.
  const std::pair<Value, std::string> cases[] = {
      {1, "int"},       {int8_t{1}, "int"}, {int64_t{1}, "long"}, {1.f, "double"},
      {true, "Object"}, {"a", "String"},    {nullptr, "String"},  {New("java.lang.StringBuilder"), "CharSequence"}};
  for (const auto& [value, parameter] : cases) EXPECT_EQ(m_subject.Call<std::string>("pick", value), parameter);
}

TEST_F(Jni, ReachesPublicMembersOfAnyRunTimeClass) {
  const Object named = New("fixture.Subject", "name");
  // The count starts at 1 and report brings it to 3, which is read as a long although it was set
  // from an int.
  named.Set("count", 1);
  named.Call("report", "event", 2);
  EXPECT_EQ(named.Get<int64_t>("count"), 3);
  EXPECT_EQ(named.Get<std::string>("name"), "name");

  // The members must be found through the class that the object has at run time, which a caller
  // cannot name for an anonymous class.
  const auto list = m_subject.Call<Object>("hiddenList");
  EXPECT_EQ(list.Call<int>("size"), 2);
  EXPECT_EQ(list.Call<float>("get", 0), 12.5f);

  const auto anonymous = m_subject.Call<Object>("anonymous");
  EXPECT_EQ(anonymous.Call<int>("twice", anonymous.Get<int>("answer")), 84);
}

TEST_F(Jni, ExceptionsCrossInBothDirections) {
  EXPECT_THAT([&] { m_subject.Call("fail", "😀"); }, Fails("java.lang.IllegalStateException: 😀"));
  EXPECT_THAT([&] { m_subject.Call("fail", 1); }, Fails("NoSuchMethodException: fixture.Subject.fail(Integer)"));
  // An instance method called on the class is reported as missing instead of being run without an
  // object.
  EXPECT_THAT([&] { m_subject.Call("report", "needs an instance", 1); }, Fails("NoSuchMethodException"));
  EXPECT_THAT([&] { m_subject.Get<int>("absent"); }, Fails("NoSuchFieldException"));
  EXPECT_THAT([] { FindClass("fixture.Absent"); }, Fails("ClassNotFoundException"));
  EXPECT_THAT([] { NewProxy("fixture.Subject", nullptr); }, Fails("not an interface"));

  // The C++ exception crosses into Java, which catches it and returns its message, emoji intact.
  const Object failing = NewProxy(LISTENER, [](auto, auto) -> Value { throw std::logic_error("😀"); });
  EXPECT_EQ(m_subject.Call<std::string>("messageOfFailure", failing), "😀");
}

TEST_F(Jni, AHandlerLivesWhileJavaHoldsItsProxy) {
  const auto witness = std::make_shared<int>();
  // System.gc is only a request, so one call proves nothing; the loop below repeats it up to 100
  // times until the handler is gone.
  const auto collect = [] {
    FindClass("java.lang.System").Call("gc");
    NewProxy(LISTENER, nullptr);
  };
  // Once this statement ends, only the static Java field holds the proxy. The handler calls back
  // into Java until the depth is 0, so tell(50) nests 51 calls of it.
  m_subject.Set("kept", NewProxy(LISTENER, [this, witness](std::string_view, Arguments arguments) {
                  const int depth = arguments[0].As<int>();
                  return depth == 0 || m_subject.Call<bool>("tell", depth - 1);
                }));
  // A collection must not take the handler while Java can still reach its proxy.
  collect();
  EXPECT_TRUE(m_subject.Call<bool>("tell", 50));

  m_subject.Set("kept", nullptr);
  for (int attempt = 0; attempt < 100 && witness.use_count() > 1; ++attempt) collect();
  EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Jni, ThreadsAttachOnFirstUseAndDetachWhenTheyEnd) {
  // Filled on the other thread and used here after that has ended. A JNI local reference is valid
  // only on its own thread, so Object must hold a global one.
  Object thread;
  std::thread([&] {
    // The name is set before the first Java call, because attaching is what passes it on to the
    // JVM.
    pthread_setname_np(pthread_self(), "Visitor");
    thread = FindClass("java.lang.Thread").Call<Object>("currentThread");
    // Nothing returns to Java here, so a local reference left behind would pile up and be warned of.
    for (int i = 0; i < 1000; ++i) m_subject.Call("echo", "text");
    EXPECT_TRUE(thread.Call<bool>("isAlive"));
  }).join();

  EXPECT_EQ(thread.Call<std::string>("getName"), "Visitor");
  // A thread that ended without detaching would still count as alive in Java.
  EXPECT_FALSE(thread.Call<bool>("isAlive"));
}

TEST_F(Jni, ADisarmedProxyAnswersFalse) {
  // The handler would answer true, so a false can only come from the disarmed proxy. It gives
  // Java's boolean method a usable value where there is no handler left to ask.
  m_subject.Set("kept", NewProxy(LISTENER, [](auto, auto) { return true; }));
  DisarmProxies();
  EXPECT_FALSE(m_subject.Call<bool>("tell", 1));
}

}  // namespace
}  // namespace Velmor::Java
