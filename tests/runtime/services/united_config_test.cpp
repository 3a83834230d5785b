/*
 * Checks how a remote configuration is described by the host, downloaded, cached under the MD5 of
 * its content and handed to callers in their own types. Request() stores each answer as JSON
 * together with the thread it came on, and Collect() steps and empties that list, so a test sees
 * just the answers since its last look. Holding the download lets several requests meet on one
 * transfer.
 */
#include "runtime/config/united_config.h"

#include "engine/core/thread.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "runtime/dispatch/native_handler.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;

class RemoteConfig : public Standin::HostTest {
protected:
  void SetUp() override { Start(); }

  void Publish(const std::string& content) { servers.cdn.Publish("/config/sizes.json", content); }

  std::filesystem::path CachePath(const std::string& content) { return dataFolder.Path() / "config" / Md5Hex(content); }

  // The default fallback of -1 occurs in none of the published contents, so an answer of [-1]
  // means that the fallback was used.
  template <class T = std::vector<int>>
  void Request(T fallback = {-1}) {
    UnitedConfig::Download<T>(
        "sizes",
        [this](const T& value) {
          answerThread = ThisThreadId();
          values.push_back(ToJson(value));
        },
        fallback);
  }

  /// Everything that has been answered since the last call.
  std::vector<std::string> Collect() {
    Step(6);
    return std::exchange(values, {});
  }

  std::vector<std::string> Fetch() {
    Request();
    return Collect();
  }

  std::vector<std::string> values;
  int answerThread = 0;
};

TEST_F(RemoteConfig, CallersShareOneDownloadAndEachReadsItsOwnType) {
  Publish("[1,2]");
  faults.Hold("/config/*");
  Request();
  EXPECT_THAT(Collect(), IsEmpty());
  // The content is an array and does not parse as a string, so this caller gets its fallback while
  // the others get their values.
  Request<std::string>("does not fit");
  Request<std::vector<float>>();
  Step(2);
  faults.Restore();
  EXPECT_THAT(Collect(), ElementsAre("[1,2]", R"("does not fit")", "[1.0,2.0]"));
  EXPECT_EQ(answerThread, MAIN_THREAD_ID);
  EXPECT_THAT(Logged("download, url: "), SizeIs(3));

  EXPECT_THAT(Fetch(), ElementsAre("[1,2]"));
  // The later fetch is served from the cache file, so the count stays at one.
  EXPECT_THAT(Downloads("/config/*"), SizeIs(1));
}

TEST_F(RemoteConfig, ANewHashIsANewFile) {
  for (const char* content : {"[1]", "[2]"}) {
    Publish(content);
    EXPECT_THAT(Fetch(), ElementsAre(content));
  }
  EXPECT_EQ(ReadFile(CachePath("[1]")), "[1]");
}

// Equal content means an equal hash and so one cache path for both groups, yet neither request may
// swallow the other's answer.
TEST_F(RemoteConfig, GroupsWithTheSameContentAreBothServed) {
  Publish("[1]");
  servers.cdn.Publish("/config/twin.json", "[1]");
  faults.Hold("/config/*");
  Request();
  UnitedConfig::Download<Json>("twin", [this](const Json& value) { values.push_back(value.Text()); });
  Step(2);
  faults.Restore();
  EXPECT_THAT(Collect(), ElementsAre("[1]", "[1]"));
}

TEST_F(RemoteConfig, EveryFailureGivesTheFallbackAndTheNextCallTriesAgain) {
  Publish("[1,2,3,4]");
  const auto cache = CachePath("[1,2,3,4]");
  const std::function<void()> failures[] = {
      [&] { faults.Fail("/config/*", 1); },
      [&] { faults.Corrupt("/config/*", 1); },
      [&] { create_directories(cache / "in the way of the move"); },
  };
  for (const auto& arrange : failures) {
    arrange();
    Request();
    Request();
    EXPECT_THAT(Collect(), ElementsAre("[-1]", "[-1]"));
    // Tests for a regular file, since the third failure leaves its folder at this path.
    EXPECT_FALSE(is_regular_file(cache));
  }
  remove_all(cache);

  WriteFile(cache, "[1,2,");
  EXPECT_THAT(Fetch(), ElementsAre("[-1]"));
  // The truncated cache file cost one fallback and was then given up, or this fetch would fail on
  // it again.
  EXPECT_THAT(Fetch(), ElementsAre("[1,2,3,4]"));
}

TEST_F(RemoteConfig, AnUnusableDescriptionGivesTheFallbackOnTheWorker) {
  // The last description leads from the config folder to this file. Were the path followed, the
  // answer would be [7] and not [-1].
  WriteFile(dataFolder.Path() / "private", "[7]");
  create_directories(dataFolder.Path() / "config");
  for (const std::string description : {"", "null", "{", "{}", R"({"md5":".."})", R"({"md5":"../private"})"}) {
    modules.Define("UnitedConfig.load", [description](std::string) { return description; });
    EXPECT_THAT(Fetch(), ElementsAre("[-1]")) << description;
    EXPECT_EQ(answerThread, NativeHandler::ThreadId());
  }
  faults.Fail("UnitedConfig.load");
  EXPECT_THAT(Fetch(), ElementsAre("[-1]"));
}

}  // namespace
}  // namespace Kivo
