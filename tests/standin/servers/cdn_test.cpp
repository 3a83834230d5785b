#include "standin/servers/cdn.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <malloc.h>
#include <sys/resource.h>

#include <csignal>

#include <fstream>
#include <future>

#include "standin/servers/temporary_folder.h"

namespace Standin {
namespace {

class CdnServer : public testing::Test {
protected:
  CdnServer() {
    std::filesystem::create_directories(folder.Path() / "cdn/parts");
    std::ofstream(folder.Path() / "cdn/parts/hair.glb") << "12345678";
    std::ofstream(folder.Path() / "secret") << "secret";
    cdn.Start();
  }

  /// The body, or the status when that is not 200.
  std::string Get(const std::string& path) {
    const httplib::Result result = httplib::Client(cdn.Url()).Get(path);
    if (!result) return "no answer";
    return result->status == 200 ? result->body : std::to_string(result->status);
  }

  void AwaitHeld(int count) {
    while (cdn.HeldTransfers() != count) std::this_thread::yield();
  }

  TemporaryFolder folder;
  Faults faults;
  // Built from the two members above, so it must come after them; it is then also destroyed first.
  Cdn cdn{folder.Path() / "cdn", faults};
};

TEST_F(CdnServer, ServesItsFolderAndNothingOutside) {
  EXPECT_EQ(Get("/parts/hair.glb?v=2"), "12345678");
  // Both paths with dots lead to the "secret" beside the served folder: "%2e%2e" is "..", so the
  // last one climbs out of parts and then out of cdn.
  for (const char* path : {"/parts", "/missing", "/../secret", "/parts/%2e%2e/%2e%2e/secret"}) {
    EXPECT_EQ(Get(path), "404") << path;
  }
  cdn.Publish("/parts/hair.glb", "newer");
  EXPECT_EQ(Get("/parts/hair.glb"), "newer");
  EXPECT_EQ(cdn.Downloads().Matching("/parts/hair.glb").size(), 2u);
}

// The module uploads its pictures under new names all day, and the CDN keeps them on disk, not in the memory of the
// process that the module shares.
TEST_F(CdnServer, KeepsWhatIsPublishedOutOfMemory) {
  constexpr int PICTURES = 20;
  constexpr size_t SIZE = 1 << 20;
  const auto heapInUse = [] {
    const struct mallinfo2 heap = mallinfo2();
    // malloc may give a block of 1 MiB a mapping of its own, which uordblks leaves out, so both
    // counts are added. As doubles they can be subtracted without wrapping below zero.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  const double before = heapInUse();
  for (int i = 0; i < PICTURES; ++i) cdn.Publish("/upload/" + std::to_string(i), std::string(SIZE, 'a' + i));
  EXPECT_LT(heapInUse() - before, SIZE);
  EXPECT_EQ(Get("/upload/7"), std::string(SIZE, 'h'));
  cdn.Publish("/upload/7", "again");
  EXPECT_EQ(Get("/upload/7"), "again");
}

// An upload that the disk has no room for is refused, and what was served before stays.
TEST_F(CdnServer, RefusesWhatItCannotWriteWhole) {
  constexpr rlim_t ROOM = 1 << 10;
  cdn.Publish("/upload/a", "before");
  struct rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit full{ROOM, limit.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead. Only the soft limit is lowered, so the process may raise it again afterwards.
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  const std::string url = cdn.Publish("/upload/a", std::string(4 * ROOM, 'x'));
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal);
  EXPECT_EQ(url, "");
  EXPECT_EQ(Get("/upload/a"), "before");
}

TEST_F(CdnServer, FailsAndCorrupts) {
  faults.Corrupt("/parts/*", 1);
  // Added last, so it is used first: the first download gets 503, the second meets the older rule
  // and gets 4 of the 8 bytes, and the third finds both used up.
  faults.Fail("/*", 1);
  EXPECT_EQ(Get("/parts/hair.glb"), "503");
  EXPECT_EQ(Get("/parts/hair.glb"), "1234");
  EXPECT_EQ(Get("/parts/hair.glb"), "12345678");
}

TEST_F(CdnServer, HoldsAnyNumberOfTransfersUntilRestored) {
  faults.Hold("/parts/*");
  std::vector<std::future<std::string>> transfers(40);
  for (auto& transfer : transfers) transfer = std::async(std::launch::async, [&] { return Get("/parts/hair.glb"); });
  AwaitHeld(40);

  faults.Restore();
  EXPECT_EQ(cdn.HeldTransfers(), 0);
  for (auto& transfer : transfers) EXPECT_EQ(transfer.get(), "12345678");
}

TEST_F(CdnServer, AHeldTransferNoLongerCountsOnceItsClientHasLeft) {
  faults.Hold("/*");
  // Called once the headers are in and before the body is read; returning false makes the client
  // drop the connection while the server still holds the transfer.
  const auto leave = [&](const httplib::Response&) {
    AwaitHeld(1);
    return false;
  };
  httplib::Client(cdn.Url()).Get("/parts/hair.glb", leave, [](const char*, size_t) { return true; });
  EXPECT_EQ(cdn.HeldTransfers(), 0);
}

}  // namespace
}  // namespace Standin
