/*
 * Loads pictures from a local server, the file cache and plain paths through TextureLoader, and
 * checks who gets which answer, who holds a texture and what stays on disk. Answers arrive while
 * the test steps, or at once if the texture is in memory; a null answer is a failure. Each texture
 * answered is one hold that Release gives back, and the last one unloads it. Most failure tests
 * load again afterwards, to show that an error doesn't stick.
 */
#include "kit/textures/texture_loader.h"

#include "engine/core/device.h"
#include "engine/core/node.h"
#include "engine/core/thread.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNull;
using testing::SizeIs;

// Gives requests a component to belong to, which a test can destroy while they wait.
class Owner : public Component {};

/// Pictures are told apart by their width.
std::string Png(int width) { return EncodePng({width, 1, std::vector<uint8_t>(size_t{4} * width, 255)}); }

class TextureLoading : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    owner = NewOwner();
    url = servers.cdn.Publish("/a.png", Png(3));
  }

  static Ref<Component> NewOwner() { return Node::Create("Owner")->AddComponent<Owner>(); }
  static fs::path DataFile(const std::string& name) { return fs::path(Device::Current().dataPath) / name; }
  static fs::path CacheFile(const std::string& address) {
    return DataFile("Temp/Textures/" + TextureLoader::GenerateMD5(address));
  }

  void Request(const std::string& address, const Ref<Component>& by) {
    // Failures are stored as well, as null, so the number of answers is the number of callbacks
    // run.
    TextureLoader::LoadTexture(by, address, [this](const auto& texture) { answers.push_back(texture); });
  }

  void AwaitAnswers(size_t count) {
    StepUntil([&] { return answers.size() >= count; }, "the loader's answers", 5);
  }

  std::shared_ptr<Texture> Load(const std::string& address) {
    // Old answers go first, or AwaitAnswers would return at once with one of them. Clearing the
    // list drops the pointers but doesn't release the holds.
    answers.clear();
    Request(address, owner);
    AwaitAnswers(1);
    return answers[0];
  }

  // A failed load gives 0, which no picture made by Png for these tests has as its width.
  int WidthOf(const std::string& address) {
    const auto texture = Load(address);
    return texture ? texture->Width() : 0;
  }

  Ref<Component> owner;
  std::string url;
  std::vector<std::shared_ptr<Texture>> answers;
};

TEST_F(TextureLoading, OverlappingRequestsShareOneDownloadAndTheLastHolderFreesIt) {
  Request(url, owner);
  Request(url, owner);
  AwaitAnswers(2);
  // No step follows before the answers are compared, so this one must be answered within the call.
  Request(url, owner);
  const auto texture = answers[0];
  ASSERT_THAT(answers, ElementsAre(texture, texture, texture)) << "the third from memory, at once";
  EXPECT_EQ(ReadFile(CacheFile(url)), Png(3));

  for (const auto& answer : answers) {
    // Checked before each release: with three holds the texture has to outlast the first two.
    EXPECT_TRUE(texture->IsLoaded());
    TextureLoader::Release(answer);
  }
  EXPECT_FALSE(texture->IsLoaded());

  answers.clear();
  Request(url, owner);
  Request(url, owner);
  AwaitAnswers(2);
  EXPECT_TRUE(answers[0]->IsLoaded());
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_THAT(Downloads("/a.png"), SizeIs(1)) << "read from the file cache";
}

TEST_F(TextureLoading, LostOwnersNeitherTakeTheTextureAwayNorKeepIt) {
  const Ref<Component> lost = NewOwner();
  Request(url, lost);
  // Gives its hold back inside the callback, which must not unload the texture for the requests
  // still waiting.
  TextureLoader::LoadTexture(owner, url, TextureLoader::Release);
  Request(url, owner);
  Request(url, nullptr);
  lost->DestroyNow();
  AwaitAnswers(1);
  // Neither the destroyed owner nor the null one is answered. One release then unloads the
  // texture, so they have left no hold on it either.
  ASSERT_THAT(answers, SizeIs(1));
  EXPECT_TRUE(answers[0]->IsLoaded());
  TextureLoader::Release(answers[0]);
  EXPECT_FALSE(answers[0]->IsLoaded());
}

TEST_F(TextureLoading, AFailedDownloadAnswersNoneAndMayBeRetriedFromTheCallback) {
  faults.Fail("/a.png", 1);
  Request(url, owner);
  // Asks again from within the failing answer, when the failed download is only just being wound
  // up. The retry has to start a new download instead of joining the old one.
  TextureLoader::LoadTexture(owner, url, [this](const auto&) { Request(url, owner); });
  AwaitAnswers(2);
  EXPECT_THAT(answers, ElementsAre(IsNull(), testing::NotNull()));
}

TEST_F(TextureLoading, AReplyThatNeverEndsFailsAsADownloadFailureAndTheNextLoadWorks) {
  faults.Endless("/a.png", 1);
  EXPECT_EQ(WidthOf(url), 0);
  EXPECT_THAT(Logged("download failed, url: " + url), SizeIs(1));
  EXPECT_EQ(WidthOf(url), 3);
}

TEST_F(TextureLoading, TransfersThatNeverEndKeepNoMoreTogetherThanTheirBound) {
  faults.Endless("/a.png");
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < 8; ++i) requests.push_back(WebRequest::GetImage(url));
  StepUntil([&] { return std::ranges::all_of(requests, [](const auto& request) { return request->IsDone(); }); },
            "the transfers' ends", 5);
  int together = 0;
  for (const auto& request : requests) {
    EXPECT_FALSE(request->Succeeded());
    EXPECT_LE(request->DownloadedBytes(), WebRequest::MAX_PICTURE_BYTES);
    // Adds 1 for each transfer that was stopped by the limit on all replies together, not by its
    // own.
    together += request->Error().starts_with("The replies under way would keep more than");
  }
  EXPECT_GT(together, 0) << "8 pictures of their longest are more than all may keep";
}

TEST_F(TextureLoading, ACallbackThatThrowsHoldsNobodyUp) {
  Tolerate("*broken*");
  TextureLoader::LoadTexture(owner, url, [](const auto&) { throw std::runtime_error("broken"); });
  EXPECT_EQ(WidthOf(url), 3);
}

TEST_F(TextureLoading, AFailedMoveAnswersNoneAndIsNotRemembered) {
  // A folder that isn't empty can't be replaced by moving a file onto it, so the download succeeds
  // and the step into the cache fails.
  fs::create_directories(CacheFile(url) / "in the way");
  EXPECT_EQ(WidthOf(url), 0);
  fs::remove_all(CacheFile(url));
  EXPECT_EQ(WidthOf(url), 3);
}

TEST_F(TextureLoading, ACachedFileThatDoesNotLoadIsDownloadedAgainAndBadContentIsNotKept) {
  // The signature and header of a PNG take 33 bytes, so 40 keep the size readable but cut the
  // pixels off.
  WriteFile(CacheFile(url), Png(3).substr(0, 40));
  EXPECT_EQ(WidthOf(url), 3);
  EXPECT_EQ(ReadFile(CacheFile(url)), Png(3));
  EXPECT_THAT(Downloads("/a.png"), SizeIs(1));

  const std::string text = servers.cdn.Publish("/text.png", "not a picture");
  for (int request = 1; request <= 2; ++request) {
    EXPECT_EQ(WidthOf(text), 0);
    // Bad content left in the cache would be read again by the next request instead of being
    // downloaded.
    EXPECT_FALSE(fs::exists(CacheFile(text)));
    EXPECT_THAT(Downloads("/text.png"), SizeIs(request)) << "once for each request";
  }
}

TEST_F(TextureLoading, WhatIsNoPictureAnswersNoneAndWritesOnlyInTheCache) {
  const fs::path folder = DataFile("outside");
  WriteFile(folder / "real.png", Png(2));
  const std::string bad[] = {"",
                             "http://",
                             "httpx",
                             servers.cdn.Url("/missing.png"),
                             servers.cdn.Publish("/text.png", "not a picture"),
                             folder,
                             folder / "missing.png",
                             FileUrl(folder / "real.png")};
  for (const std::string& address : bad) EXPECT_EQ(WidthOf(address), 0) << address;
  // Only real.png is in the folder, so no failed load has written beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
  // Local paths and file addresses are turned away without a download being tried.
  EXPECT_THAT(Logged("start to download, url: /"), IsEmpty());
  EXPECT_THAT(Logged("start to download, url: file"), IsEmpty());
}

TEST_F(TextureLoading, PathsThatDifferOnlyOutsideAsciiShowTheirOwnPictures) {
  EXPECT_EQ(TextureLoader::GenerateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // The names differ in their first character only, so a cache key that lost it would show the
  // first picture twice. The space, #, %20 and ? would change the path if it were read as a web
  // address.
  WriteFile(DataFile("猫 #1%20?.png"), Png(4));
  WriteFile(DataFile("狗 #1%20?.png"), Png(5));
  EXPECT_EQ(WidthOf(DataFile("猫 #1%20?.png")), 4);
  EXPECT_EQ(WidthOf(DataFile("狗 #1%20?.png")), 5);

  std::shared_ptr<Texture> direct;
  EXPECT_TRUE(TextureLoader::LoadTexture(DataFile("猫 #1%20?.png"), direct));
  EXPECT_FALSE(TextureLoader::LoadTexture(DataFile("missing.png"), direct));
  // The failed call has left the texture from the call before in place.
  EXPECT_EQ(direct->Width(), 4);
}

TEST_F(TextureLoading, OtherThreadsMayAskAndRelease) {
  RunInBackground([this] { Request(url, owner); });
  AwaitAnswers(1);
  const auto texture = answers[0];
  for (int i = 0; i < 20; ++i) {
    Request(url, owner);
    // Each round adds one hold and gives one back from another thread, so the first answer's hold
    // is the only one left in the end.
    RunInBackground([texture] { TextureLoader::Release(texture); });
  }
  Step();
  EXPECT_TRUE(texture->IsLoaded());
  RunInBackground([texture] { TextureLoader::Release(texture); });
  // Lets a release from another thread take effect before the texture is checked.
  Step();
  EXPECT_FALSE(texture->IsLoaded());
}

}  // namespace
}  // namespace Kivo
