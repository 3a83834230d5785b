/*
 * Drives calls that the host makes by module and method name into registered native modules, and
 * checks the answers that return through callback ids. A module lists its callable methods in
 * Expose; the bridge converts the host's arguments to each signature, runs the method, and sends
 * what it passes to its callback back to the host. A bad call gives false and one error line. The
 * later tests cover who owns a name, when a module is released, and how calls to a module in a
 * covered scene are kept, refused or dropped.
 */
#include "runtime/bridge/velmor_bridge.h"

#include "runtime/bridge/host_call.h"

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/thread.h"
#include "runtime/objects/alive_factory.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using Standin::Arguments;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A default name, an empty list and an empty optional let one partial JSON text show how each kind
// of absent field comes back.
struct Pose {
  std::string name = "idle";
  std::vector<int> frames;
  std::optional<int> loop;
  VELMOR_FIELDS(name, frames, loop)
};

struct Probe {
  // Sends back the value as it was after conversion, so the answer's type code and text show what
  // the signature made of the host's argument.
  template <class T>
  static void Echo(T value, VelmorCallback<T> callback) {
    callback(value);
  }
  void Name(const VelmorCallback<std::string>& callback) const { callback(name); }
  // The callback outlives the call that brought it and may be used more than once, from other
  // threads too.
  void Keep(VelmorCallback<std::optional<std::string>> callback) { kept = std::move(callback); }
  int Count() { return ++count; }
  void Leave() {
    VelmorBridge::UnregisterModule("Probe", this);
    // Touches the object after it has unregistered itself. The bridge may hold the last pointer to
    // it, so it must keep the module alive until the method returns.
    ++count;
  }
  static void AnswerThenThrow(const VelmorCallback<bool>& callback) {
    callback(true);
    throw Error("out of order");
  }
  // at() on an empty vector throws std::out_of_range, which stands for a fault inside the module
  // as opposed to an Error raised on purpose.
  static void Overrun() { (void)std::vector<int>().at(3); }

  // The host can call just the names added here. Expose is not among them, so a call to
  // "Probe.Expose" fails as an unknown method.
  static void Expose(HostMethods<Probe>& methods) {
    methods.Add("Bool", &Echo<bool>);
    methods.Add("Char", &Echo<char16_t>);
    methods.Add("Int8", &Echo<int8_t>);
    methods.Add("UInt8", &Echo<uint8_t>);
    methods.Add("Int16", &Echo<int16_t>);
    methods.Add("UInt16", &Echo<uint16_t>);
    methods.Add("Int32", &Echo<int32_t>);
    methods.Add("UInt32", &Echo<uint32_t>);
    methods.Add("Int64", &Echo<int64_t>);
    methods.Add("UInt64", &Echo<uint64_t>);
    methods.Add("Float", &Echo<float>);
    methods.Add("Double", &Echo<double>);
    methods.Add("Text", &Echo<std::string>);
    methods.Add("List", &Echo<std::vector<int>>);
    methods.Add("Record", &Echo<std::optional<Pose>>);
    methods.Add("Name", &Probe::Name);
    methods.Add("Keep", &Probe::Keep);
    methods.Add("Count", &Probe::Count);
    methods.Add("Leave", &Probe::Leave);
    methods.Add("AnswerThenThrow", &AnswerThenThrow);
    methods.Add("Overrun", &Overrun);
  }

  std::string name;
  int count = 0;
  VelmorCallback<std::optional<std::string>> kept;
};

struct Lamp : Component {
  void Switch(bool on) {
    isOn = on;
    // Keeps each switch in order, since isOn alone would show nothing but the last one.
    switches.push_back(on);
  }
  void IsOn(const VelmorCallback<bool>& callback) const { callback(isOn); }
  void Flash(const VelmorCallback<std::string>& callback) { callback("flashed"); }
  static void Expose(HostMethods<Lamp>& methods) {
    methods.Add("Switch", &Lamp::Switch);
    methods.Add("IsOn", &Lamp::IsOn);
    // Flash opts out of waiting: while the scene is covered its callback is answered at once with
    // nothing, where the other two methods are kept for later.
    methods.Add("Flash", &Lamp::Flash, WhileCovered::Refuse);
  }

  bool isOn = false;
  std::vector<bool> switches;
};

/// A java.lang.Number object, such as a Long or a BigInteger, as its two methods see it.
Java::Value NumberObject(int64_t longValue, double doubleValue) {
  // The two methods may be given values that disagree, as those of a real Java number do once it
  // leaves the range of a long or has a fraction.
  return Java::LocalObject().Method("longValue", [=] { return longValue; }).Method("doubleValue", [=] {
    return doubleValue;
  });
}

/// A million ids, and 12 MB.
std::string HugeList() {
  std::string list = "[1";
  for (int i = 0; i < 1'000'000; ++i) list += ",1234567890";
  return list + "]";
}

class CallsFromTheHost : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    VelmorBridge::RegisterModule("Probe", m_probe);
  }

  std::vector<std::string> Complaints() {
    // Lets pending work finish first, so that a line still on its way is counted. The result holds
    // all complaints of the test so far, not only the new ones.
    Settle();
    std::vector<std::string> lines;
    for (const auto& line : log.Matching("*AndroidInvocationHandler")) {
      EXPECT_EQ(line.level, 'e');
      lines.push_back(line.message);
    }
    return lines;
  }

  std::vector<std::string> TextsOf(int callback) {
    std::vector<std::string> texts;
    for (const auto& answer : Answers(callback)) texts.push_back(answer.text);
    return texts;
  }

  /// The module of a scene, the hall, that another scene covers.
  Ref<Lamp> LampInTheHallUnderACover() {
    Scenes::Register("Hall", [](Scene&) { Node::Create("lamp")->AddComponent<Lamp>(); });
    Scenes::Register("Cover", [](Scene&) {});
    OpenScene("Hall");
    const Ref<Lamp> lamp = Scenes::FindComponent<Lamp>();
    // The lamp is registered while its own scene is in front; opening the cover afterwards is what
    // makes later calls wait.
    VelmorBridge::RegisterModule("Lamp", lamp);
    OpenScene("Cover");
    return lamp;
  }

  std::shared_ptr<Probe> m_probe = std::make_shared<Probe>();
};

TEST_F(CallsFromTheHost, ArgumentsAndAnswersFollowTheSignature) {
  // Whole numbers are narrowed to the width of the signature: 200 as an int8 is 200 - 256 = -56. A
  // plain 2.9 loses its fraction, braces in a text pass through untouched, and a record ignores
  // unknown fields and fills absent ones from its defaults.
  const struct {
    std::string method;
    Java::Value argument;
    int typeCode;
    std::string text;
  } cases[] = {
      {"Bool", true, 3, "True"},
      {"Bool", false, 3, "False"},
      {"Char", u'好', 4, "好"},
      {"Int8", 200, 5, "-56"},
      {"UInt8", 127, 6, "127"},
      {"Int16", -300, 7, "-300"},
      {"UInt16", 300, 8, "300"},
      {"Int32", 2.9, 9, "2"},
      {"UInt32", INT32_MAX, 10, "2147483647"},
      {"Int64", -5, 11, "-5"},
      {"UInt64", INT64_MAX, 12, "9223372036854775807"},
      {"Int64", NumberObject(10001, 10001), 11, "10001"},
      {"Int8", NumberObject(200, 200), 5, "-56"},
      {"Float", 0.1, 13, "0.1"},
      {"Double", 3, 14, "3"},
      {"Text", "{0} {{😀", 18, "{0} {{😀"},
      {"Text", 12, 18, "12"},
      {"List", "[1, 2]", 1, "[1,2]"},
      {"List", Java::LocalObject().Method("toString", [] { return "[3]"; }), 1, "[3]"},
      {"Record", R"({"frames":[4],"unknown":0})", 1, R"({"name":"idle","frames":[4],"loop":null})"},
      {"Record", "null", 1, "null"},
  };
  for (const auto& [method, argument, typeCode, text] : cases) {
    const Standin::Answer answer = Await(Ask("Probe." + method, {argument}));
    EXPECT_EQ(answer.typeCode, typeCode) << method;
    EXPECT_EQ(answer.text, text) << method;
  }
  EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(CallsFromTheHost, ABadCallIsOneLogLineAndFalse) {
  // Where a row passes 7, it stands in the place of the callback id. Module names are matched by
  // case, so "probe" is unknown, and the name "{0}" must appear in the log as it is, not be filled
  // in as a pattern. The long 4294967301 is 2^32 + 5, which would pass for callback 5 if it were
  // cut to 32 bits.
  const struct {
    std::string name;
    Arguments arguments;
    std::string line;
  } cases[] = {
      {"probe.Count", {}, "no such module, name: probe"},
      {"Probe.{0}", {}, "no such method, name: {0}"},
      {"Probe.Expose", {}, "no such method, name: Expose"},
      {"Probe.Count", {1}, "invoke failed, module: Probe, method: Count, message: "},
      {"Probe.Int32", {1}, "invoke failed, module: Probe, method: Int32, message: "},
      {"Probe.Int32", {"1", 7}, "invoke failed"},
      {"Probe.Int32", {1, "7"}, "invoke failed"},
      {"Probe.Bool", {1, 7}, "invoke failed"},
      {"Probe.Text", {nullptr, 7}, "invoke failed"},
      {"Probe.UInt8", {200, 7}, "invoke failed"},
      {"Probe.UInt64", {-1, 7}, "invoke failed"},
      // 2^64 as a BigInteger, whose longValue is 0.
      {"Probe.Int64", {NumberObject(0, 0x1p64), 7}, "the number 1.8446744073709552e+19 is no whole number"},
      {"Probe.UInt64", {NumberObject(0, 0x1p64), 7}, "is no whole number that a long holds"},
      {"Probe.Int32", {NumberObject(2, 2.5), 7}, "the number 2.5 is no whole number"},
      {"Probe.Record", {R"({"frames":)", 7}, "invoke failed"},
      {"Probe.Record", {R"({"frames":"many"})", 7}, "invoke failed"},
      {"Probe.List", {HugeList(), 7}, "the JSON text is too long: it has more than 100000 values"},
      {"Probe.Bool", {true, int64_t{4294967301}}, "a callback id is a whole number of 32 bits, not the long"},
      {"Probe.Bool", {true, 2.75}, "a callback id is a whole number of 32 bits, not the double 2.75"},
  };
  for (size_t lineCount = 0; const auto& [name, arguments, line] : cases) {
    EXPECT_FALSE(Invoke(name, arguments)) << name;
    // This must be an ASSERT, since back() on an empty list is undefined. The running count proves
    // that each bad call adds exactly one line.
    ASSERT_EQ(Complaints().size(), ++lineCount) << name;
    EXPECT_THAT(Complaints().back(), HasSubstr(line));
  }
  // A refused call answers nobody, even where its callback id was good, and the method never ran,
  // so the count stays zero.
  EXPECT_THAT(answers.Matching("*"), IsEmpty());
  EXPECT_EQ(m_probe->count, 0);
  // Each is the code refusing what it was given, which the host hears of as an error line, not as an exception.
  for (const Standin::HostCall& report : Calls("ExceptionReporter.report")) {
    EXPECT_EQ(report.arguments[0].AsString(), "VelmorError") << report.arguments[1].AsString();
  }

  // The same method still works after all the refusals, so a bad call leaves the module registered
  // and usable.
  EXPECT_TRUE(Invoke("Probe.Count"));
  EXPECT_EQ(m_probe->count, 1);
}

TEST_F(CallsFromTheHost, AMissingListOrAStrangeMethodOfTheProxyFailsCleanly) {
  Java::Object handler;
  // Has to be in place before Init, which hands its handler to this method; the test then calls
  // that handler directly, as Java would.
  java->Class("com.velmor3d.player.VelmorBridge").Method("setInvocationHandler", [&](Java::Object given) {
    handler = given;
  });
  VelmorBridge::Init();

  // A null argument list is a failed call and gives false, even for a method that takes no
  // arguments. Calling invoke itself with too few arguments throws to the host instead.
  EXPECT_FALSE(handler.Call<bool>("invoke", "Probe", "Count", nullptr));
  EXPECT_FALSE(handler.Call<bool>("invoke", nullptr, nullptr, nullptr));
  EXPECT_THROW(handler.Call("invoke", "Probe"), Java::Exception);
  EXPECT_EQ(m_probe->count, 0);
}

TEST_F(CallsFromTheHost, WhatWasAnsweredBeforeAFailureStillArrives) {
  const int callback = NewCallback("Probe.AnswerThenThrow");
  // False reports the throw, but the answer given before it was already on its way and is not
  // taken back.
  EXPECT_FALSE(Invoke("Probe.AnswerThenThrow", {callback}));
  EXPECT_EQ(Await(callback).text, "True");
  EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("message: out of order, stack: ")));
}

// A fault of the module's own, not of what the host gave, is reported as the exception that it is.
TEST_F(CallsFromTheHost, AnExceptionThatIsNoRefusalIsReportedAsOne) {
  Tolerate("out_of_rangeException: *");
  EXPECT_FALSE(Invoke("Probe.Overrun"));
  EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("invoke failed, module: Probe, method: Overrun")));
  std::vector<std::string> types;
  for (const Standin::HostCall& report : Calls("ExceptionReporter.report")) {
    types.push_back(report.arguments[0].AsString());
  }
  // Only a part of the name is compared, because the spelling of a C++ type name differs between
  // standard libraries.
  EXPECT_THAT(types, Contains(HasSubstr("out_of_range")));
}

TEST_F(CallsFromTheHost, AKeptCallbackAnswersInOrderFromAnyThread) {
  const int callback = Ask("Probe.Keep");
  EXPECT_THAT(TextsOf(callback), IsEmpty());

  m_probe->kept("first");
  // An empty optional is sent as an empty text and still takes its place between the other two
  // answers.
  m_probe->kept(std::nullopt);
  RunInBackground([this] { m_probe->kept("third"); });
  EXPECT_THAT(TextsOf(callback), ElementsAre("first", "", "third"));
}

TEST_F(CallsFromTheHost, AnswersLeaveOnTheWorkerAndOneThatFailsSparesTheNext) {
  std::vector<int> threads;
  java->Class("com.velmor3d.player.VelmorBridge").Method("invokeCallback", [&](int, int, const std::string& text) {
    // Plays a host that fails on the first answer. Only the second gets as far as noting its
    // thread, so one entry shows both that it arrived and where it ran.
    if (text == "lost") throw Java::Exception("java.lang.IllegalStateException: no view");
    threads.push_back(ThisThreadId());
  });
  Ask("Probe.Text", {"lost"});
  Ask("Probe.Text", {"next"});

  EXPECT_EQ(Logged("no view").size(), 1);
  EXPECT_THAT(threads, ElementsAre(NativeHandler::ThreadId()));
}

TEST_F(CallsFromTheHost, ANameBelongsToWhoeverRegisteredLastAndThenToTheOneBefore) {
  // The temporary pointer is moved into the call, so this module's life depends on the bridge
  // alone.
  VelmorBridge::RegisterModule("Probe", std::make_shared<Probe>(Probe{.name = "second"}));
  // An unknown name with a real module, and a known name with a null module, must both leave the
  // registrations as they are.
  VelmorBridge::UnregisterModule("Unknown", m_probe.get());
  VelmorBridge::UnregisterModule("Probe", nullptr);
  EXPECT_EQ(Call("Probe.Name"), "second");

  // The bridge holds the only pointer to the module that removes itself here; the first answers again.
  EXPECT_TRUE(Invoke("Probe.Leave"));
  // Leave raised the count of the second module, not of this one, so the first is still at zero
  // when it takes the name back.
  EXPECT_EQ(m_probe->count, 0);
  EXPECT_EQ(Call("Probe.Name"), "");
  EXPECT_TRUE(Invoke("Probe.Count"));
  EXPECT_EQ(m_probe->count, 1);

  // Registered again, it is still one module, which leaves at once.
  VelmorBridge::RegisterModule("Probe", m_probe);
  EXPECT_TRUE(Invoke("Probe.Leave"));
  EXPECT_FALSE(Invoke("Probe.Count"));
  // Only the fixture's pointer is left: the bridge let go of the module when it unregistered,
  // although it had been registered twice.
  EXPECT_EQ(m_probe.use_count(), 1);
}

TEST_F(CallsFromTheHost, AComponentIsAModuleUntilItIsDestroyed) {
  const Ref<Lamp> lamp = AliveFactory::KeepAlive<Lamp>();
  VelmorBridge::RegisterModule("Lamp", lamp);
  EXPECT_TRUE(Invoke("Lamp.Switch", {true}));
  EXPECT_TRUE(lamp->isOn);

  lamp->Destroy();
  // Destruction takes effect with the frame; after it the name is unknown, with no need to
  // unregister the component.
  Step();
  EXPECT_FALSE(Invoke("Lamp.Switch", {false}));
  EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("no such module, name: Lamp")));
}

// While another scene covers a module's scene, its calls are kept for it and made, in order, once it is back, or
// refused at once; a call kept for a scene that closes is answered with nothing, since its module went with it.
TEST_F(CallsFromTheHost, ACoveredScenesModuleHearsItsCallsOnceTheSceneIsBackOrRefusesThem) {
  const Ref<Lamp> lamp = LampInTheHallUnderACover();
  EXPECT_TRUE(Invoke("Lamp.Switch", {true}));
  EXPECT_TRUE(Invoke("Lamp.Switch", {false}));
  EXPECT_TRUE(Invoke("Lamp.Switch", {true}));
  const int asked = Ask("Lamp.IsOn");
  const int flashed = Ask("Lamp.Flash");
  EXPECT_FALSE(Invoke("Lamp.Switch", {"on"})) << "arguments are refused at once";
  Step(3);
  EXPECT_THAT(lamp->switches, IsEmpty());
  EXPECT_THAT(TextsOf(asked), IsEmpty());
  // Flash has already been answered, with an empty text, while the callback of IsOn is still
  // waiting.
  EXPECT_THAT(TextsOf(flashed), ElementsAre(""));
  // The four are three switches and one IsOn. Flash is refused and the switch with the text "on"
  // fails its conversion, so neither is kept.
  EXPECT_THAT(Logged("is kept until Hall is in front again"), testing::SizeIs(4));

  CloseScene("Cover");
  EXPECT_THAT(lamp->switches, ElementsAre(true, false, true));
  EXPECT_THAT(TextsOf(asked), ElementsAre("True"));
  EXPECT_EQ(Call("Lamp.Flash"), "flashed");

  OpenScene("Cover");
  const int orphaned = Ask("Lamp.IsOn");
  CloseScene("Hall");
  Step(2);
  // "False" is what nothing looks like for a bool callback; the lamp is not there to be asked any
  // more.
  EXPECT_THAT(TextsOf(orphaned), ElementsAre("False"));
  EXPECT_THAT(Logged("Lamp.IsOn comes after its module has gone"), testing::SizeIs(1));
}

// A scene covered all day keeps a bounded number of calls: past the bound, a call that a later one repeats gives way
// first, so the newest state stands and a call not repeated is still made; with none repeated, the oldest gives way
// and is answered with nothing. Each that gives way is logged.
TEST_F(CallsFromTheHost, ACoveredSceneKeepsABoundedNumberOfCallsAndTheNewestStateStands) {
  const Ref<Lamp> lamp = LampInTheHallUnderACover();
  const int asked = Ask("Lamp.IsOn");
  const size_t switches = MAX_KEPT_CALLS * 2;
  // Even steps switch on and odd ones off, and the number of switches is even, so the last one is
  // off.
  for (size_t i = 0; i < switches; ++i) ASSERT_TRUE(Invoke("Lamp.Switch", {i % 2 == 0}));
  Step(1);
  // One ask and 1024 switches compete for 512 places, so 1024 + 1 - 512 = 513 calls give way.
  EXPECT_THAT(Logged("gives way"), testing::SizeIs(switches + 1 - MAX_KEPT_CALLS));
  EXPECT_THAT(Logged("Lamp.IsOn gives way"), IsEmpty());
  CloseScene("Cover");
  EXPECT_THAT(TextsOf(asked), ElementsAre("False")) << "made first, before any switch";
  // One place is taken by the ask, which survives as the oldest because no later call repeats it,
  // leaving 511 for switches.
  EXPECT_EQ(lamp->switches.size(), MAX_KEPT_CALLS - 1);
  EXPECT_FALSE(lamp->isOn) << "the last switch stands";

  OpenScene("Cover");
  std::vector<int> asks;
  // One more than the limit. Each ask brings a callback of its own, so none counts as a repeat of
  // another, and the first gives way as the oldest.
  for (size_t i = 0; i <= MAX_KEPT_CALLS; ++i) asks.push_back(Ask("Lamp.IsOn"));
  Step(1);
  EXPECT_THAT(TextsOf(asks.front()), ElementsAre("False"));
  EXPECT_THAT(Logged("Lamp.IsOn gives way: Hall keeps 512 calls at most, and it is the oldest kept"),
              testing::SizeIs(1));
  // Set directly, behind the bridge, so that a kept ask that is really made answers "True" and
  // cannot be mistaken for one answered with nothing.
  lamp->isOn = true;
  CloseScene("Cover");
  EXPECT_THAT(TextsOf(asks[1]), ElementsAre("True"));
  EXPECT_THAT(TextsOf(asks.back()), ElementsAre("True"));
}

}  // namespace
}  // namespace Kivo
