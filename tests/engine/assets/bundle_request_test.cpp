#include "engine/assets/bundle_request.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/device.h"
#include "engine/core/thread.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "tests/engine/assets/arm_bundle.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class BundleRequests : public testing::Test {
protected:
  BundleRequests() {
    Device::Current().dataPath = folder / "data";
    WriteFile(served, file);
  }
  ~BundleRequests() override { fs::remove_all(folder); }

  // Background work finishes first so that the frame after it can pick up the result. More rounds
  // are needed because that frame may start further work; 0 frames do nothing.
  void Settle(int frames = 5) {
    while (frames-- > 0) {
      BackgroundWork::WaitUntilIdle();
      world.Frame(0);
    }
  }

  // Not done straight after Send holds for cached bundles too. Success is left to the caller,
  // since some tests expect a failure.
  std::shared_ptr<BundleRequest> Fetch() {
    const auto request = BundleRequest::Create(url);
    request->Send();
    EXPECT_FALSE(request->IsDone());
    Settle();
    EXPECT_TRUE(request->IsDone());
    return request;
  }

  // The process id keeps test runs side by side apart. The paths below are built from this one, so
  // it must be declared before them.
  const fs::path folder = fs::temp_directory_path() / ("kivo-bundles-" + std::to_string(getpid()));
  const fs::path served = folder / "arm";
  const std::string url = "file://" + served.string();
  const std::string file = WriteBundle(ArmBundle());
  World world;
};

TEST_F(BundleRequests, DownloadsOnceAndThenReadsTheCache) {
  const auto first = Fetch();
  ASSERT_TRUE(first->Succeeded()) << first->Error();
  EXPECT_EQ(first->DownloadedBytes(), file.size());

  fs::remove(served);
  const auto second = Fetch();
  ASSERT_TRUE(second->Succeeded()) << second->Error();
  EXPECT_EQ(second->DownloadedBytes(), 0u);
  EXPECT_EQ(second->GetBundle()->MainAsset()->name, "Arm");

  // With the served file and the copy both gone, a fetch has to fail, which shows that the second
  // one did read the cache.
  fs::remove(BundleRequest::CachePath(url));
  EXPECT_NE(Fetch()->Error(), "");
}

TEST_F(BundleRequests, ClearingTheCacheLeavesLoadedBundlesAndFetchesAgain) {
  EXPECT_TRUE(BundleRequest::ClearCache());  // Before there is a cache.
  const auto first = Fetch();
  ASSERT_TRUE(first->Succeeded());
  EXPECT_TRUE(BundleRequest::ClearCache());
  EXPECT_FALSE(fs::exists(BundleRequest::CachePath(url)));
  EXPECT_EQ(first->GetBundle()->MainAsset()->name, "Arm");
  EXPECT_EQ(Fetch()->DownloadedBytes(), file.size());
}

TEST_F(BundleRequests, ADamagedBundleFailsAndIsNotKeptAndADamagedCopyIsDownloadedAgain) {
  BundleData misfit = ArmBundle();
  misfit.nodes[0].components = {{"Light", R"({"intensity":"bright"})"}};
  const fs::path cached = BundleRequest::CachePath(url);
  // Cut short, well formed but with text for a number, and empty.
  for (const std::string& damaged : {file.substr(0, 500), WriteBundle(misfit), std::string()}) {
    // The round before leaves an intact copy, which would be read in place of the damaged
    // download.
    fs::remove(cached);
    WriteFile(served, damaged);
    const auto failed = Fetch();
    EXPECT_THAT(failed->Error(), HasSubstr("Damaged bundle: "));
    EXPECT_TRUE(failed->IsDamaged());
    EXPECT_FALSE(fs::exists(cached));

    WriteFile(served, file);
    WriteFile(cached, damaged);
    const auto fetched = Fetch();
    ASSERT_TRUE(fetched->Succeeded()) << fetched->Error();
    EXPECT_EQ(fetched->DownloadedBytes(), file.size());
    EXPECT_EQ(ReadFile(cached), file);
  }
  BundleRequest::Forget(url);
  EXPECT_FALSE(fs::exists(cached));
  fs::remove(served);
  const auto lost = Fetch();
  EXPECT_FALSE(lost->Succeeded() || lost->IsDamaged()) << "a failed transfer is no fault of the content";
}

TEST_F(BundleRequests, SucceedsWhereNothingCanBeCached) {
  // A plain file takes the place of the data folder, so no cache folder can be made below it.
  WriteFile(folder / "data", "not a folder");
  EXPECT_TRUE(Fetch()->Succeeded());
}

TEST_F(BundleRequests, TheCacheMakesRoomByWhatWasUsedLongestAgo) {
  // Each name is a bundle of its own on the server; gives where it is cached.
  const auto fetch = [&](const std::string& name) {
    WriteFile(folder / name, file);
    const std::string address = "file://" + (folder / name).string();
    const auto request = BundleRequest::Create(address);
    request->Send();
    Settle();
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    return BundleRequest::CachePath(address);
  };
  Device::Current().bundleCacheBytes = static_cast<int64_t>(2 * file.size());
  const fs::path a = fetch("a");
  const fs::path b = fetch("b");
  // This makes b the one unused for longest, so c pushes out b although a was stored earlier.
  fetch("a");
  const fs::path c = fetch("c");
  EXPECT_TRUE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
  EXPECT_TRUE(fs::exists(c));

  Device::Current().bundleCacheBytes = 0;
  const fs::path d = fetch("d");
  // Even with no room at all the newest bundle is kept, but it alone.
  EXPECT_EQ(std::distance(fs::directory_iterator(d.parent_path()), {}), 1);
  EXPECT_TRUE(fs::exists(d));
}

TEST_F(BundleRequests, MayBeAbortedOrDroppedAtEveryStage) {
  for (int frames = 0; frames < 3; ++frames) {
    // Without a copy each round starts with a download again. One request is aborted and its twin
    // destroyed after 0, 1 and 2 frames; the last Settle lets work still under way come back to
    // them.
    fs::remove(BundleRequest::CachePath(url));
    const auto aborted = BundleRequest::Create(url);
    auto dropped = BundleRequest::Create(url);
    aborted->Send();
    dropped->Send();
    Settle(frames);
    if (aborted->IsDone()) break;
    aborted->Abort();
    dropped.reset();
    Settle();
    EXPECT_FALSE(aborted->Succeeded());
    EXPECT_EQ(aborted->Error(), "Request aborted");
  }
}

}  // namespace
}  // namespace Velmor
