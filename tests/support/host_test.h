// The fixture for tests that run the whole module: the stand-in host and its servers on a stepped clock, with a
// temporary data folder. Its calls are those of standin/host/stepped_host.h and host.h. Link tests_support; tests
// that download the sample content also need `add_dependencies(their_target sample_content)`.
//
//   TEST_F(Welcome, ToastsWhenTheSaveFails) {
//     faults.Fail("Gateway.AvatarSvc_SaveAvatar");  // options, faults and modules can be set before the start
//     Start();
//     OpenScene("Register", R"({"nickName":"Mia"})");
//     Tap("Confirm");
//     EXPECT_EQ(AwaitCall("CommonUI.showToast").ArgumentText(), R"(["保存失败"])");
//   }
//
// The test's thread is the main thread, so it may also use the module's C++ between steps. The module starts once in a
// process: run tests through CTest, or one at a time with --gtest_filter. A test fails when the module reports an
// error that it did not Tolerate, and a failed test prints the end of the module's log.
#pragma once

#include <gmock/gmock.h>

#include "standin/host/stepped_host.h"

namespace Standin {

class HostTest : public testing::Test, public SteppedHost {
protected:
  /// Steps until the host has taken a call that fits the pattern, and returns the latest.
  HostCall AwaitCall(const std::string& pattern);

  /// The ArgumentText of each call that fits the pattern.
  std::vector<std::string> ArgumentsOf(const std::string& pattern);

  /// Writes a file below the data folder, as if an earlier run had left it.
  void Seed(const std::filesystem::path& file, std::string_view content);

  /// Runs `run`, which calls Start and may assert, in a child process that shares the data folder and the CDN's
  /// address. Only the files stay: the servers and the histories here know nothing of it. Call it before Start.
  void EarlierRun(const std::function<void()>& run);
  /// The same for a run that may end otherwise: the child's status as waitpid tells it.
  int ChildRun(const std::function<void()>& run);

  /// Draws the screen. The picture is also left in build/screenshots/, named after the test and `label`.
  Image Screenshot(const std::string& label = "");

  void TearDown() override;

private:
  /// Stops the module, and shows the end of its log if an assertion after the first `inherited` of the test failed.
  void Finish(int inherited);
};

}  // namespace Standin
