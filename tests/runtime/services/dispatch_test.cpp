/*
 * Checks the order in which posted actions run on the main thread and on the worker, and how log
 * lines travel to the host. Main-thread posts from elsewhere wait for a frame, and worker posts
 * run one after another. Actions append letters to a shared string, so the expected text is the
 * order of execution. Log lines are read only after settling, because they are written in the
 * background.
 */
#include "engine/core/error.h"
#include "engine/core/thread.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/dispatch/native_handler.h"
#include "runtime/log/log.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;
using Standin::OnHostThread;

class Dispatch : public Standin::HostTest {
protected:
  void SetUp() override { Start(); }

  std::function<void()> Note(char step) {
    return [this, step] { order += step; };
  }

  std::vector<std::string> LinesOf(const std::string& tag) {
    Settle();
    std::vector<std::string> lines;
    for (const auto& line : log.Matching(tag)) lines.push_back(line.level + (" " + line.message));
    return lines;
  }

  std::string order;
};

TEST_F(Dispatch, TheMainThreadRunsItsOwnPostsAtOnceAndOthersInTheNextFrame) {
  OnHostThread([&] {
    MainHandler::Post([&] {
      MainHandler::Post(Note('a'));
      order += 'b';
      // This post comes from another thread, so it joins the queue behind 'c' although it is made
      // while the first action still runs. With 'a' run at once and 'b' added after it, the result
      // is "abcd".
      OnHostThread([&] { MainHandler::Post(Note('d')); });
    });
    MainHandler::Post(Note('c'));
  });
  EXPECT_EQ(order, "");
  Step();
  EXPECT_EQ(order, "abcd");
}

TEST_F(Dispatch, AThrowingActionDelaysTheRestByOneFrame) {
  Tolerate("*broken");
  OnHostThread([&] {
    MainHandler::Post([] { throw Error("broken"); });
    MainHandler::Post(Note('a'));
  });
  // The error ends this frame's run of the queue; the action behind it is kept for the next frame.
  Step();
  EXPECT_EQ(order, "");
  Step();
  EXPECT_EQ(order, "a");
  EXPECT_EQ(Calls("ExceptionReporter.report").size(), 1U);
}

TEST_F(Dispatch, TheWorkerNeverNestsAndSurvivesAnError) {
  NativeHandler::Post([&] {
    EXPECT_EQ(ThisThreadId(), NativeHandler::ThreadId());
    // An empty action must do no harm to those queued after it.
    NativeHandler::Post(nullptr);
    // Queued rather than run on the spot, so 'b' follows 'a', and it still runs after the error
    // below.
    NativeHandler::Post(Note('b'));
    order += 'a';
    throw Error("broken");
  });
  EXPECT_THAT(LinesOf("Velmor-NativeHandler"), ElementsAre(ContainsRegex("^e .* message: broken, stack: .")));
  EXPECT_EQ(order, "ab");
}

TEST_F(Dispatch, StoppingFinishesTheWorkersQueueAndWritesItsLines) {
  for (int i = 0; i < 200; ++i) NativeHandler::Post([] { Log::d("Last", "word"); });
  Stop();
  Log::d("Last", "too late");
  EXPECT_EQ(log.Matching("Velmor-Last").size(), 200U);
}

TEST_F(Dispatch, LogLinesNameTheirThreadOrMethod) {
  // Without arguments the text is not treated as a format, so its braces stay as they are.
  Log::d("T", "{0} {{as it is}");
  Log::w("T", "{1}, {0:0.0}", 2.f, true);
  // The first argument here fills the brackets in place of the thread, and the second fills {0}.
  Log::x("T", "{0}", "Method", 7);
  NativeHandler::Post([] { Log::e("T", "elsewhere"); });
  EXPECT_THAT(LinesOf("Velmor-T"), ElementsAre("d [Thread-1] {0} {{as it is}", "w [Thread-1] True, 2.0", "d [Method] 7",
                                               Format("e [Thread-{0}] elsewhere", NativeHandler::ThreadId())));
}

TEST_F(Dispatch, ALineThatTheHostRefusesIsTheOnlyOneLost) {
  java->Class("cn.vexapp.ruvex.velmor.bridge.log.Log").Method("w", [](std::string, std::string) {
    throw Java::Exception("java.io.IOException: full");
  });
  Log::w("T", "lost");
  Log::i("T", "kept");
  EXPECT_THAT(LinesOf("Velmor-T"), ElementsAre("i [Thread-1] kept"));
}

}  // namespace
}  // namespace Kivo
