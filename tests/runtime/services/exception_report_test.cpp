/*
 * Follows errors from the engine log and from background tasks to the host's reporter, then checks
 * the parsing of messages and the filtering of stacks on their own. A report consists of four
 * texts: type, reason, stack trace and a small JSON object with the engine version. The fixture
 * tolerates every logged error, since the tests cause them on purpose.
 */
#include "engine/core/device.h"
#include "engine/core/error.h"
#include "engine/core/thread.h"
#include "runtime/exceptions/exception_record.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;

class ExceptionReport : public Standin::HostTest {
protected:
  void SetUp() override {
    Tolerate();
    Start();
  }
};

TEST_F(ExceptionReport, AnEngineErrorIsLoggedAndReportedAsFourTexts) {
  EngineLog::Info("fine");
  EngineLog::Warning("odd");
  EngineLog::Error("broken {0}");
  const auto reports = Calls("ExceptionReporter.report");
  // Information and warnings produce no report, so the single one belongs to the error, whose
  // "{0}" must arrive unformatted.
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_THAT(FromJson<std::vector<std::string>>(reports[0].ArgumentText()),
              ElementsAre("VelmorError", "broken {0}", EndsWith("\n"),
                          R"({ "VelmorVersion" : ")" + EngineVersion() + R"(" })"));
  EXPECT_THAT(log.Matching("Velmor-Error"), ElementsAre(FieldsAre(_, 'e', StartsWith("broken {0}\n"))));

  // An empty error text adds no report, so the count stays at one.
  EngineLog::Error("");
  EXPECT_EQ(Calls("ExceptionReporter.report").size(), 1U);
}

TEST_F(ExceptionReport, WhatEscapesABackgroundTaskIsReportedOnce) {
  RunInBackground([] { throw Error("base"); });
  // Settling between the two tasks fixes the order of their reports.
  Settle();
  RunInBackground([] { throw NullReference("derived"); });
  EXPECT_THAT(
      ArgumentsOf("ExceptionReporter.report"),
      ElementsAre(StartsWith(R"(["Exception","base",)"), StartsWith(R"(["NullReferenceException","derived",)")));
}

TEST_F(ExceptionReport, AFailingReporterDoesNotReportItself) {
  faults.Fail("ExceptionReporter.report");
  EngineLog::Error("broken");
  // The extra frames would give a report about the failed report time to appear.
  Step(3);
  EXPECT_EQ(Calls("ExceptionReporter.report").size(), 1U);
}

TEST(ExceptionRecord, FindsTheTypeAndReasonOfEachForm) {
  const struct {
    LogKind kind;
    std::string message;
    ExceptionRecord expected;
  } cases[] = {
      {LogKind::Exception, "Io::FileException:  gone: for\ngood ", {"Io::FileException", "gone: for\ngood", "old"}},
      {LogKind::Exception, "Oops: gone", {"VelmorException", "Oops: gone", "old"}},
      {LogKind::Exception, "An Exception: gone", {"VelmorException", "An Exception: gone", "old"}},
      {LogKind::Exception, "BareException:", {"BareException", "BareException:", "old"}},
      {LogKind::Assert, "AnException: x", {"VelmorAssert", "AnException: x", "old"}},
      {LogKind::Error, "AnException: x", {"VelmorError", "AnException: x", "old"}},
      {LogKind::Error,
       "Unhandled Exception: Io.FileException: gone at Open [0x00000] at Main in <filename unknown>:0",
       {"FileException", "gone", "old\nOpen \nMain"}},
      {LogKind::Error, "Unhandled Exception: Io.: gone", {"VelmorError", "gone", "old"}},
  };
  for (const auto& [kind, message, expected] : cases) {
    EXPECT_THAT(ParseEngineMessage(message, "old", kind),
                FieldsAre(expected.type, expected.reason, expected.stackTrace))
        << message;
  }
}

TEST(ExceptionRecord, FiltersTheStack) {
  // Blank lines and the std:: and Kivo:: frames disappear, and the rest are trimmed. "Door:Open"
  // becomes "Door.Open", while the colon before a line number stays. A path is cut to start at
  // /Assets, and every kept line ends with a line break.
  EXPECT_EQ(FilterStackTrace("std::vector<int>::at(size_t)\n \n Kivo::Door::Door(int)\n  Door:Open () \r\n"
                             "Door:Shut () (at /build/Assets/door.cpp:7)\nlibkivo.so+0x10"),
            "Door.Open ()\nDoor.Shut () (at /Assets/door.cpp:7)\nlibkivo.so+0x10\n");
}

}  // namespace
}  // namespace Kivo
