/*
 * Loads bundles by id through the resource manager and checks how many downloads that takes, with
 * which code a request ends, and what a sweep or a clean leaves alive. The fixture fills the test
 * CDN and the resource table before the start; a test then starts the app, asks for a load and
 * steps until the request is done. `faults` holds, fails or corrupts paths by pattern, and has to
 * be set before the step in which the download would run. Loads of one part share a cached
 * request, so its code and retain count are seen by several holders.
 */
#include "avatar/assets/res_manager.h"

#include "engine/assets/bundle_request.h"
#include "engine/assets/format/bundle_writer.h"
#include "engine/io/files.h"
#include "engine/render/sprite.h"
#include "tests/avatar/assets/assets_test.h"

namespace Kivo {
namespace {

using namespace testing;

constexpr int PENDING = GResourceRequestBase::CODE_PENDING;
constexpr int SUCCESS = GResourceRequestBase::CODE_SUCCESS;
constexpr int NET_ERROR = GResourceRequestBase::CODE_NET_ERROR;
constexpr int DESTROYED = GResourceRequestBase::CODE_DESTROYED;

// The node's name tells a test which file it got. Equal names must give equal bytes, because one
// test compares the cached file with a fresh call of this function.
std::string TemplateBundle(const std::string& name) {
  BundleData bundle;
  bundle.assets = {{AssetKind::Template, bundle.AddNode({.name = name})}};
  return WriteBundle(bundle);
}

// Holds a scene and no asset, so it serves both as a room and as the bundle whose missing asset
// makes a part, an animation or the shared bundle fail.
std::string SceneBundle(const std::string& name) {
  BundleData bundle;
  bundle.scenes = {{name, {bundle.AddNode({.name = "Floor"})}}};
  return WriteBundle(bundle);
}

/// Parts 1 to 3, and face part, icon and room 1, at paths that end in "/part1" and so on.
class Bundles : public AssetsTest {
protected:
  // A part's key is 10 followed by the digits of its id, which for one digit is the same as 100 +
  // id: part 3 has key 103, but part 301 has key 10301.
  void SetUp() override {
    PublishUpdate();
    Publish(11100, "common", TemplateBundle("Common"));
    for (const int id : {1, 2, 3}) Publish(100 + id, Format("part{0}", id), TemplateBundle(Format("Part{0}", id)));
    Publish(121, "face1", TemplateBundle("Face"));
    Publish(201, "animation1", TemplateBundle("Prop"));
    Publish(301, "icon1", TemplateBundle("NoAtlas"));
    Publish(401, "room1", SceneBundle("Camp"));
  }

  // Listing the key yields the path under which the file is then published. Publishing a key again
  // replaces its entry, which is how tests swap a good bundle for an empty one after SetUp.
  void Publish(int key, const std::string& name, std::string file) {
    servers.cdn.Publish(ListResource(key, name), std::move(file));
  }

  static ResManager& Manager() { return ResManager::Instance(); }

  /// The code with which it ends.
  int Finish(const std::shared_ptr<GResourceRequestBase>& request) {
    // Failure and destruction count as done too, so callers have to compare the returned code.
    // Nothing is retained here: a finished part may be swept later unless the caller holds it.
    StepUntil([&] { return request->IsDone(); }, "the end of a request");
    return request->getErrCode();
  }

  // A face waits for the shared bundle, so its success proves that the bundle is loaded. Parts
  // asked for afterwards go straight to their own download.
  void StartWithCommonBundle() {
    StartAndUpdate();
    ASSERT_EQ(Finish(Manager().LoadFaceAsync(1)), SUCCESS);
  }
};

// The same loads run twice, first as an earlier start and then as the current one. The second run
// finds the files on the disk, and its download log does not include those of the first.
TEST_F(Bundles, ManyHoldersCauseOneDownloadAndALaterStartNone) {
  const auto loadTwiceEach = [&] {
    Start();
    std::vector<RetainedRequest<Template>> holders;
    for (const int id : {1, 2, 3, 1, 2, 3}) holders.push_back(Manager().LoadAvatarAsync(id));
    for (const auto& holder : holders) ASSERT_EQ(Finish(holder.Get()), SUCCESS);
    // Entries 0 and 3 both asked for part 1 and share a request. Its count is exactly 2, so the
    // cache itself adds no retain.
    EXPECT_EQ(holders[0].Get(), holders[3].Get());
    EXPECT_EQ(holders[0]->retainCount(), 2);
    EXPECT_EQ(holders[1]->asset()->Instantiate()->Name(), "Part2");
    EXPECT_EQ(Manager().CommonBundle()->MainAsset()->name, "Common");
  };

  EarlierRun([&] {
    loadTwiceEach();
    EXPECT_THAT(Downloads("*/part*"), SizeIs(3));
    EXPECT_THAT(Downloads("*/common"), SizeIs(1));
  });
  loadTwiceEach();
  EXPECT_THAT(Downloads("/ue-resource/*"), IsEmpty());
}

TEST_F(Bundles, PartsAndFacesWaitForTheUpdateAndTheSharedBundleAndAnimationsForNeither) {
  faults.Hold(CONFIG_PATH);
  faults.Hold("*/common");
  Start();
  // The part is retained because the sweep takes finished parts without a holder. The face needs
  // no holder, since sweeps leave faces alone.
  const RetainedRequest part(Manager().LoadAvatarAsync(1));
  const auto face = Manager().LoadFaceAsync(1);
  Wait(1);
  EXPECT_THAT(Downloads("/ue-resource/*"), IsEmpty());
  EXPECT_EQ(Finish(Manager().LoadAnimationAsync(1)), SUCCESS);
  EXPECT_FALSE(Tables().GetIsUpdateDone());

  // Two barriers fall in turn. With the configuration released, the shared bundle is requested but
  // still held, so neither the part nor the face may have begun its own download.
  faults.Restore(CONFIG_PATH);
  Wait(12);
  EXPECT_THAT(Downloads("*/common"), SizeIs(1));
  EXPECT_THAT(Downloads("*/part1"), IsEmpty());
  EXPECT_THAT(Downloads("*/face1"), IsEmpty());

  faults.Restore();
  EXPECT_EQ(Finish(part.Get()), SUCCESS);
  EXPECT_EQ(Finish(face), SUCCESS);
}

// Attempts start at 0, 3, 6 and so on up to 57 seconds. After 4 seconds there have been two; after
// 59.5 the twentieth has failed but its interval still runs, so the code is pending; by 64.5 the
// request has given up.
TEST_F(Bundles, ADownloadGivesUpAfterTwentyAttemptsThreeSecondsApart) {
  faults.Fail("*/icon1");
  StartAndUpdate();
  const auto icon = Manager().LoadMallIconAsync(1);
  Wait(4);
  EXPECT_THAT(Downloads("*/icon1"), SizeIs(2));
  Wait(55.5f);
  EXPECT_EQ(icon->getErrCode(), PENDING);
  Wait(5);
  EXPECT_EQ(icon->getErrCode(), NET_ERROR);
  EXPECT_THAT(Downloads("*/icon1"), SizeIs(20));
  EXPECT_THAT(Logged("/icon1 retry timeout!!"), SizeIs(1));

  faults.Restore();
  // A failed icon stays cached, so asking again returns the same failed request even though the
  // network is back. Clean empties the cache and lets the next load start afresh.
  EXPECT_EQ(Manager().LoadMallIconAsync(1), icon);
  ResManager::Clean();
  EXPECT_EQ(Finish(Manager().LoadMallIconAsync(1)), SUCCESS);
}

// Unlike a failed download, one that arrives damaged is not tried again: a minute later, time
// enough for twenty attempts, there is still a single download. The file must not remain on the
// disk, or the next start would read it.
TEST_F(Bundles, GarbageFromTheCdnIsDownloadedOnceAndNeverStaysInTheCache) {
  StartWithCommonBundle();
  Tolerate();
  const auto cached = BundleRequest::CachePath(Tables().GetAnimationUrl("1"));
  faults.Corrupt("*/animation1");
  const auto animation = Manager().LoadAnimationAsync(1);
  EXPECT_EQ(Finish(animation), NET_ERROR);
  Wait(60);
  EXPECT_THAT(Downloads("*/animation1"), SizeIs(1));
  EXPECT_THAT(Logged("loadavatar damaged url:"), SizeIs(1));
  EXPECT_FALSE(ReadFile(cached));
}

// Damage found in a cached file is no final failure, in contrast to damage straight from the CDN.
// The file is written before the load so that the request meets it, and the good download must
// then overwrite it.
TEST_F(Bundles, ACopyThatWasDamagedOnTheDiskIsDownloadedAgain) {
  StartWithCommonBundle();
  const auto cached = BundleRequest::CachePath(Tables().GetAvatarUrl(1));
  WriteFile(cached, "damaged on the disk");
  const RetainedRequest part(Manager().LoadAvatarAsync(1));
  EXPECT_EQ(Finish(part.Get()), SUCCESS);
  EXPECT_THAT(Downloads("*/part1"), SizeIs(1));
  EXPECT_EQ(ReadFile(cached), TemplateBundle("Part1"));
}

TEST_F(Bundles, AFailedSharedBundleDestroysItsWaitersEvenWhenARetryHasBegun) {
  faults.Fail("*/common");
  Start();
  const auto part = Manager().LoadAvatarAsync(1);
  const auto face = Manager().LoadFaceAsync(1);
  // Stops at the first step that shows the error. Stepping further would wake the waiters and miss
  // the moment in which a retry can overlap with them.
  StepUntil([&] { return !Logged("avatar common error:").empty(); }, "the shared bundle to fail");

  // The waiters have yet to wake.
  ASSERT_EQ(face->getErrCode(), PENDING);
  faults.Restore();
  // Starts the shared bundle anew while the old waiters are still pending. They must end with the
  // attempt they waited for and not slip into this one.
  const RetainedRequest retry(Manager().LoadAvatarAsync(2));

  EXPECT_EQ(Finish(part), DESTROYED);
  EXPECT_EQ(Finish(face), DESTROYED);
  EXPECT_THAT(Downloads("*/face1"), IsEmpty());
  EXPECT_EQ(Finish(retry.Get()), SUCCESS);
  EXPECT_EQ(Finish(Manager().LoadFaceAsync(1)), SUCCESS);
}

TEST_F(Bundles, AFailedPartIsDroppedAtOnceOnlyIfItWaitedForTheSharedBundle) {
  faults.Fail("*/part*");
  StartAndUpdate();
  // The shared bundle is not loaded yet, so this part waits for it; a second later it is there,
  // and part 2 downloads directly. The first failure destroys the request and frees its place in
  // the cache, while the second stays cached as a network error until the sweep.
  const auto waited = Manager().LoadAvatarAsync(1);
  Wait(1);
  const auto direct = Manager().LoadAvatarAsync(2);

  EXPECT_EQ(Finish(waited), DESTROYED);
  EXPECT_NE(Manager().LoadAvatarAsync(1), waited);
  EXPECT_EQ(Finish(direct), NET_ERROR);
  EXPECT_EQ(Manager().LoadAvatarAsync(2), direct);
  direct->retain();
  Wait(10);
  EXPECT_EQ(direct->getErrCode(), DESTROYED) << "the sweep takes a failure from its holders";
}

TEST_F(Bundles, UnknownIdsAndBundlesWithoutAssetsEndWithANetworkError) {
  Publish(103, "empty", SceneBundle("NoAssets"));
  // Key 202 is listed under the name already published for key 103, so animation 2 gets the same
  // bundle without assets.
  ListResource(202, "empty");
  Tolerate("*pb资源表里缺少id:*");
  StartAndUpdate();

  EXPECT_EQ(Finish(Manager().LoadAvatarAsync(3)), NET_ERROR);
  EXPECT_EQ(Finish(Manager().LoadAnimationAsync(2)), NET_ERROR);
  EXPECT_EQ(Finish(Manager().LoadAvatarAsync(UNKNOWN_ID)), NET_ERROR);
  EXPECT_EQ(Finish(Manager().LoadFaceAsync(UNKNOWN_ID)), NET_ERROR);
  EXPECT_EQ(Finish(Manager().LoadRoomAsync(UNKNOWN_ID)), NET_ERROR);
  EXPECT_EQ(Finish(Manager().LoadAnimationAsync(UNKNOWN_ID)), NET_ERROR);
}

TEST_F(Bundles, ASharedBundleWithoutAssetsFailsItsWaiters) {
  Publish(11100, "empty", SceneBundle("NoAssets"));
  Start();
  EXPECT_EQ(Finish(Manager().LoadAvatarAsync(1)), DESTROYED);
  EXPECT_FALSE(Manager().CommonBundle());
}

TEST_F(Bundles, TheSweepTakesPartsAndAnimationsThatNobodyRetains) {
  faults.Hold("*/part3");
  StartWithCommonBundle();
  const auto loose = Manager().LoadAvatarAsync(1);
  const auto held = Manager().LoadAvatarAsync(2);
  const auto pending = Manager().LoadAvatarAsync(3);
  const auto animation = Manager().LoadAnimationAsync(1);
  const auto face = Manager().LoadFaceAsync(1);
  const auto icon = Manager().LoadMallIconAsync(1);
  held->release();  // One too many, which must not cancel the retain.
  // Had the extra release taken the count to -1, this would bring it to 0 and the sweep would take
  // the part. The count has to be 1 here.
  held->retain();
  Wait(8);
  // Fetched before the sweep, which falls between 8 and 11 seconds. Afterwards the request no
  // longer gives out its asset, and this pointer is what shows that the asset was unloaded.
  const auto looseAsset = loose->asset();
  ASSERT_TRUE(looseAsset && looseAsset->IsLoaded());

  Wait(3);
  EXPECT_EQ(loose->getErrCode(), DESTROYED);
  EXPECT_FALSE(looseAsset->IsLoaded());
  EXPECT_FALSE(loose->asset());
  EXPECT_EQ(animation->getErrCode(), DESTROYED);
  EXPECT_EQ(pending->getErrCode(), PENDING);
  EXPECT_THAT((std::array{held->getErrCode(), face->getErrCode(), icon->getErrCode()}), Each(SUCCESS));

  held->release();
  Wait(10);
  EXPECT_EQ(held->getErrCode(), DESTROYED);
  EXPECT_TRUE(Manager().CommonBundle()->IsLoaded());

  // A sweep that finds nothing to take still says so, before and after.
  const size_t sweepLines = Logged("gc avatar").size();
  EXPECT_GT(sweepLines, 0);
  Wait(10);
  EXPECT_EQ(pending->getErrCode(), PENDING);
  // One sweep falls into the ten seconds and writes two lines.
  EXPECT_THAT(Logged("gc avatar"), SizeIs(sweepLines + 2));
}

// At the clean, the part is waiting for the shared bundle and the animation is between its first
// and second attempts. Being retained saves neither, and neither may download once the network is
// back. The face still succeeds, which shows that the shared bundle survived.
TEST_F(Bundles, ACleanEndsRequestsUnderWayAndSparesTheSharedBundle) {
  faults.Hold("*/common");
  faults.Fail("*/animation1");
  StartAndUpdate();
  const RetainedRequest part(Manager().LoadAvatarAsync(1));
  const RetainedRequest animation(Manager().LoadAnimationAsync(1));
  const auto face = Manager().LoadFaceAsync(1);
  Wait(1);
  Manager().cleanAvatarResource();
  Manager().CleanAnimationResource();
  faults.Restore();
  Wait(5);

  EXPECT_EQ(part->getErrCode(), DESTROYED);
  EXPECT_EQ(animation->getErrCode(), DESTROYED);
  EXPECT_THAT(Downloads("*/part1"), IsEmpty());
  EXPECT_THAT(Downloads("*/animation1"), SizeIs(1));
  EXPECT_EQ(face->getErrCode(), SUCCESS);
}

TEST_F(Bundles, ARoomIsASceneAndTheChatWindowHasItsOwnCopy) {
  StartAndUpdate();
  faults.Hold("*/room1");
  const auto room = Manager().LoadRoomAsync(1);
  Step(3);
  EXPECT_EQ(room->getSceneName(), "");
  EXPECT_EQ(room->getWebRequest()->Progress(), 0);
  faults.Restore();
  ASSERT_EQ(Finish(room), SUCCESS);
  EXPECT_EQ(room->getWebRequest()->Progress(), 1);
  // A scene bundle has no asset to give: the call returns nothing and logs one error, although the
  // request itself succeeded.
  EXPECT_FALSE(room->asset());
  EXPECT_THAT(Logged("get asset err. "), SizeIs(1));

  const auto front = Manager().LoadAioRoomAsync(1);
  ASSERT_EQ(Finish(front), SUCCESS);
  // Destroys the room's request but not the chat window's, whose bundle must still be able to load
  // its scene.
  Manager().cleanRoomResource();
  EXPECT_TRUE(room->IsDestroy());
  EXPECT_EQ(front->getSceneName(), "Camp");
  front->GetAb()->LoadScene(front->getSceneName());
  Step(2);
  EXPECT_TRUE(Scenes::FindNode("Floor"));
  EXPECT_THAT(Downloads("*/common"), IsEmpty());
}

TEST_F(Bundles, TestTwinsStandInForTheirParts) {
  Publish(10301, "twin1", TemplateBundle("Twin"));
  StartAndUpdate();
  Manager().USE_TEST_RES = 1;

  // The twin's id is the part's plus 300, so part 1 becomes 301, listed under key 10301. Part 2
  // has no twin in the table and loads as itself.
  EXPECT_EQ(Manager().LoadAvatarAsync(1, "7"), Manager().LoadAvatarAsync(301));
  EXPECT_THAT(Logged("7 # use test avatar sourceid:1 targetid:301"), SizeIs(1));
  const RetainedRequest plain(Manager().LoadAvatarAsync(2));
  ASSERT_EQ(Finish(plain.Get()), SUCCESS);
  EXPECT_EQ(plain->asset()->name, "Part2");
}

TEST_F(Bundles, BuiltInResourcesNeedNoDownload) {
  Start();
  Resources::RegisterTemplate("Role/Marker", [](Node&) {});
  // The asset is there without a single step, and its name is the last segment of the path. An
  // unregistered path fails just as promptly.
  EXPECT_EQ(Manager().LoadResAsync<Template>("Role/Marker")->asset()->name, "Marker");
  EXPECT_EQ(Manager().LoadResAsync<Template>("Role/Missing")->getErrCode(), NET_ERROR);
}

}  // namespace
}  // namespace Kivo
