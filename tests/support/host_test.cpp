/*
 * Drives one run of the module per process and turns what it logs into test results. The test
 * steps the host and reads back its recorded calls, and teardown then reports untolerated errors,
 * stops the module and prints the log's tail on failure. An earlier run is played in a forked
 * child, which goes through the same ending and passes its verdict back as an exit status.
 */
#include "tests/support/host_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "engine/io/files.h"
#include "engine/render/graphics.h"

namespace Standin {
namespace {

constexpr size_t LOG_LINES_SHOWN = 60;

const testing::TestResult& CurrentResult() { return *testing::UnitTest::GetInstance()->current_test_info()->result(); }

/// Whether an assertion after the first `parts` of the running test failed.
bool FailedSince(int parts) {
  const testing::TestResult& result = CurrentResult();
  for (int i = parts; i < result.total_part_count(); ++i) {
    if (result.GetTestPartResult(i).failed()) return true;
  }
  return false;
}

void PrintEnd(const std::vector<LogLine>& lines) {
  std::cout << "The module's log ends:\n";
  // Taking the smaller count first keeps the unsigned subtraction from wrapping: 200 lines start
  // at 140, 10 lines at 0.
  for (size_t i = lines.size() - std::min(lines.size(), LOG_LINES_SHOWN); i < lines.size(); ++i) {
    std::cout << "  " << lines[i].level << ' ' << lines[i].name << ": " << lines[i].message << '\n';
  }
}

}  // namespace

HostCall HostTest::AwaitCall(const std::string& pattern) {
  // A matching call taken before this one was made also ends the wait.
  StepUntil([&] { return !Calls(pattern).empty(); }, "a call of " + pattern);
  return Calls(pattern).back();
}

std::vector<std::string> HostTest::ArgumentsOf(const std::string& pattern) {
  std::vector<std::string> texts;
  for (const HostCall& call : Calls(pattern)) texts.push_back(call.ArgumentText());
  return texts;
}

void HostTest::Seed(const std::filesystem::path& file, std::string_view content) {
  WriteFile(dataFolder.Path() / file, content);
}

// Zero means a normal exit with success; a failed assertion, a fatal signal or the -1 of a failed
// fork all differ from it.
void HostTest::EarlierRun(const std::function<void()>& run) { ASSERT_EQ(ChildRun(run), 0) << "the earlier run failed"; }

int HostTest::ChildRun(const std::function<void()>& run) {
  if (IsRunning()) {
    ADD_FAILURE() << "a process with threads cannot fork";
    return -1;
  }
  // Output still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
    return -1;
  }
  if (child == 0) {
    // The child inherits the failures that the parent has already recorded: it answers only for its own.
    const int inherited = CurrentResult().total_part_count();
    EXPECT_NO_THROW(run());
    // The child leaves through _exit and never reaches TearDown, so it must finish here.
    Finish(inherited);
    std::fflush(nullptr);
    // No destructors: the data folder and the CDN's socket are the parent's too.
    _exit(FailedSince(inherited) ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

Image HostTest::Screenshot(const std::string& label) {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test.test_suite_name()) + "." + test.name() + (label.empty() ? "" : "." + label);
  Image picture = Graphics::Screenshot();
  WriteFile(std::filesystem::path(KIVO_SCREENSHOT_FOLDER) / (name + ".png"), EncodePng(picture));
  return picture;
}

void HostTest::TearDown() { Finish(0); }

void HostTest::Finish(int inherited) {
  // Errors become failures first, so that they too make the check below print the log.
  for (const std::string& error : UntoleratedErrors()) ADD_FAILURE() << "The module reported " << error;
  Stop();
  if (FailedSince(inherited)) PrintEnd(log.Matching("*"));
}

}  // namespace Standin
