/*
 * Plays whole visits to a room as the host sees them. The tests open the loading scene, send calls
 * over the bridge, step frames, and read the outcome from answers, logged lines, downloads and the
 * nodes of the open scenes. Held or failed downloads stop an enter at a chosen point, so that a
 * second call, a closing or a covering scene falls in the middle of it. The hour and a changed
 * bundle must be in place before the enter, which picks its room by the one and downloads the
 * other. The last test does without a host and builds its components by hand.
 */
#include <algorithm>
#include <ranges>
#include <set>

#include "avatar/assets/config_manager.h"
#include "engine/assets/bundle_request.h"
#include "engine/assets/format/bundle_reader.h"
#include "engine/assets/format/bundle_writer.h"
#include "engine/core/device.h"
#include "engine/core/world.h"
#include "engine/input/collider.h"
#include "engine/io/json_value.h"
#include "engine/io/preferences.h"
#include "engine/render/post_volume.h"
#include "engine/text/world_text.h"
#include "kivo/friend_home/friend_home.pb.h"
#include "scenes/room/room_loading_scene.h"
#include "scenes/room/room_scene.h"
#include "scenes/room/room_scene_album.h"
#include "scenes/room/room_scene_net.h"
#include "scenes/room/room_scene_ui.h"
#include "standin/host/host.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A room's number is its theme plus 10000 by day or 20000 by night: theme 1001 has the rooms 11001
// and 21001, theme 1002 the rooms 11002 and 21002.
constexpr int CAMPING = 1001;
constexpr char DAY_ROOM[] = "*roomscene11001";
constexpr char NIGHT_ROOM[] = "*roomscene21001";
constexpr char CAFE_ROOM[] = "*roomscene11002";

// Entering is split in two so that tests can act in between: AskEnter sends the call and returns
// its callback, Enter also waits for the answer. The Serve helpers replace a room's bundle on the
// CDN and must run before that room is first downloaded, since later visits take it from the disk.
class Room : public Standin::HostTest {
protected:
  void Open() {
    Start();
    OpenScene("RoomLoadingScene");
  }

  int AskEnter(int theme = CAMPING, int64_t memberA = 10001, int64_t memberB = 20002) {
    return Ask("RoomSceneBridge.EnterRoom", {memberA, memberB, int64_t{7}, theme, false});
  }

  std::string Enter(int theme = CAMPING) { return Await(AskEnter(theme)).text; }

  // Collects what one callback has been answered so far, without waiting. Comparing the whole list
  // also catches a second answer to the same call.
  std::vector<std::string> AnswerTexts(int callback) {
    std::vector<std::string> texts;
    for (const Standin::Answer& answer : Answers(callback)) texts.push_back(answer.text);
    return texts;
  }

  /// Has the CDN serve that room as the sample content has it, changed by `change`.
  void ServeChangedRoom(int roomId, const std::function<void(BundleData&)>& change) {
    // The CDN files its content by path, so its own address is cut off the front of the room's
    // URL.
    const std::string path = GConfigManager::Instance().GetRoomUrl(roomId).substr(servers.cdn.Url().size());
    BundleData bundle = ReadBundle(servers.cdn.Find(path).value());
    change(bundle);
    servers.cdn.Publish(path, WriteBundle(std::move(bundle)));
  }

  /// Serves that room without its configuration or, given a field, without that field of it.
  void ServeDamagedRoom(int roomId, const std::string& missingField = "") {
    ServeChangedRoom(roomId, [&](BundleData& bundle) {
      for (NodeData& node : bundle.nodes) {
        const auto config = std::ranges::find(node.components, "RoomSceneConfigV2", &ComponentData::type);
        if (config == node.components.end()) continue;
        if (missingField.empty()) {
          node.components.erase(config);
          return;
        }
        Json::Object fields = Json::Parse(config->fields).AsObject();
        // Exactly one field must go. A misspelt name would otherwise serve an intact room, and the
        // test would check nothing.
        ASSERT_EQ(std::erase_if(fields, [&](const Json::Member& field) { return field.name == missingField; }), 1u);
        config->fields = Json(std::move(fields)).Text();
        return;
      }
      // Reached when no node has the component, as both branches above return once they have
      // changed one.
      FAIL() << "no configuration";
    });
  }

  static Ref<RoomScene> TheRoom() { return Scenes::FindComponent<RoomScene>(); }
  // Both lookups reach into the set-up room, so they are for use after an enter that succeeded.
  // at() throws on an index without a frame.
  static Ref<RoomSceneAlbum> Frame(int index) {
    return TheRoom()->Config()->PicList.at(index)->GetComponent<RoomSceneAlbum>();
  }
};

TEST_F(Room, EntersTheThemesRoomOfTheHourWithTheUserOnTheRight) {
  Open();
  // Set before entering, because the day or the night room is chosen at that moment.
  SetHour(12);
  ASSERT_EQ(Enter(), "True");
  EXPECT_EQ(Downloads(DAY_ROOM).size(), 1);
  EXPECT_EQ(Preferences::GetInt("Room_First_Load"), 1);
  AwaitCall("Performance.reportFullLoaded");
  EXPECT_EQ(TheRoom()->RightRole()->uin, "10001");
  EXPECT_EQ(TheRoom()->LeftRole()->uin, "20002");
  // The friend's name is asked for first, then the user's own.
  EXPECT_THAT(ArgumentsOf("RoomSceneNativeBridge.userNickName"), ElementsAre(R"(["20002"])", R"(["10001"])"));

  Wait(3.5f);
  const RoomSceneUI::RoleBubbleInfo* friendBubble = TheRoom()->Bubbles()->Find("20002");
  ASSERT_TRUE(friendBubble);
  EXPECT_EQ(friendBubble->Bubble->nickName->Text(), "Strawberry...");
  EXPECT_TRUE(friendBubble->BubbleObj->IsActive());
  // A height of -20 is far below the floor, where an avatar not yet placed is kept out of sight.
  EXPECT_NE(TheRoom()->LeftRole()->GetNode().Position().y, -20) << "placed by 3 s at the latest";
  EXPECT_EQ(Layers::Find("RoomBubble"), friendBubble->BubbleObj->Layer());
  EXPECT_EQ(Layers::Find("RoomShareCard"), 30);
  // The room's camera leaves the bubbles out; the one camera stacked on it draws them. With the
  // bit still set they would be drawn twice.
  EXPECT_EQ(TheRoom()->RoomSceneCamera()->layerMask & Layers::Mask("RoomBubble"), 0u);
  EXPECT_EQ(TheRoom()->RoomSceneCamera()->stack.size(), 1u);

  const Ref<CapsuleCollider> capsule = TheRoom()->LeftRole()->GetNode().FindComponent<CapsuleCollider>();
  // The bubble hangs 0.1 above the capsule but no lower than 1.1, which is also its height when
  // there is no capsule.
  const float top = capsule ? capsule->WorldBounds().max.y + 0.1f : 1.1f;
  EXPECT_NEAR(friendBubble->BubbleObj->Position().y, std::max(top, 1.1f), 1e-4) << "over the tap capsule";
  EXPECT_EQ(friendBubble->BubbleObj->Position().x, 0.4f) << "the left one, seen from the front";
}

// The bubble camera hangs below the room's camera and goes with it, so the second room needs a new
// one. A reference kept from the first room would leave a dead entry in the stack.
TEST_F(Room, ASecondRoomInTheSameLoadingSceneGetsABubbleCameraOfItsOwn) {
  Open();
  ASSERT_EQ(Enter(), "True");
  const Ref<Camera> first = TheRoom()->RoomSceneCamera();
  ASSERT_EQ(Enter(1002), "True");
  Step(3);
  // A reference to a destroyed component tests as false.
  EXPECT_FALSE(first) << "gone with its room";
  const Ref<Camera> second = TheRoom()->RoomSceneCamera();
  ASSERT_EQ(second->stack.size(), 1u);
  EXPECT_TRUE(second->stack[0]);
  EXPECT_EQ(second->stack[0]->GetNode().Parent().Get(), &second->GetNode());
}

TEST_F(Room, ARoomWithoutItsConfigurationCameraOrAnchorAfterAGoodOneIsNotSetUp) {
  Open();
  const struct {
    int roomId, hour, theme;
    std::string missing;
  } rooms[] = {{11002, 12, 1002, ""}, {21002, 20, 1002, "Camera"}, {21001, 20, CAMPING, "LeftRolePos"}};
  // Each round first enters an intact room, so that anything left over from it would show up after
  // the damaged one: its configuration, bubbles, motions or music.
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.roomId);
    SetHour(12);
    ASSERT_EQ(Enter(), "True");
    ASSERT_TRUE(TheRoom()->StateAnimation());
    ASSERT_TRUE(TheRoom()->Bubbles());

    ServeDamagedRoom(room.roomId, room.missing);
    SetHour(room.hour);
    // The answer speaks for the scene, not for the set-up. The host hears "True" although
    // InitAvatar refused the room, which is why the calls below must cope with a room that is not
    // ready.
    EXPECT_EQ(Enter(room.theme), "True") << "the room scene opened";
    Step(2);
    EXPECT_FALSE(Logged("InitAvatar, the room scene lacks").empty());
    EXPECT_FALSE(TheRoom()->Config());
    EXPECT_FALSE(TheRoom()->StateAnimation());
    EXPECT_FALSE(TheRoom()->Bubbles());

    const int motions = Ask("RoomSceneBridge.PlayAnimation",
                            {std::string(R"([{"uid":20002,"maleAnimationId":100046,"femaleAnimationId":100031,)"
                                         R"("actionType":1}])")});
    Settle();
    EXPECT_THAT(AnswerTexts(motions), ElementsAre("False")) << "at once, as without a room";
    // Logged lines add up over the rounds, so the checks compare with the count just before the
    // call.
    const size_t unready = Logged("ShowDebugCapsuleCollider, but scene not ready").size();
    const size_t bubbleStates = Logged("SetState, 20002").size();
    Invoke("RoomSceneBridge.ShowDebugCapsuleCollider", {true});
    Invoke("RoomSceneBridge.SetState", {int64_t{20002}, 11});
    Step(2);
    EXPECT_EQ(Logged("ShowDebugCapsuleCollider, but scene not ready").size(), unready + 1);
    EXPECT_FALSE(Scenes::FindNode("DebugCapsule")) << "no bubbles left over to show capsules for";
    EXPECT_EQ(Logged("SetState, 20002").size(), bubbleStates) << "no bubble hears of it";
    const size_t noMusic = Logged("ResumeMusic, but scene not ready").size();
    Invoke("RoomSceneBridge.ResumeMusic");
    EXPECT_EQ(Logged("ResumeMusic, but scene not ready").size(), noMusic + 1) << "the last room's music stays off";
  }
}

TEST_F(Room, TheCamerasTopCornerRaysMeetTheWallsAsItSwingsThirtyDegreesEitherWay) {
  Open();
  for (const int theme : {CAMPING, 1002}) {
    SCOPED_TRACE(theme);
    ASSERT_EQ(Enter(theme), "True");
    Node& camera = TheRoom()->RoomSceneCamera()->GetNode();
    const Vec3 position = camera.Position();
    const Quat rotation = camera.Rotation();
    const Screen& screen = Screen::Current();
    // The screen's y grows upwards, so these are the two top corners.
    const Vec2 corners[] = {{0, screen.Height()}, {screen.Width(), screen.Height()}};
    // Both swings start from the saved pose, so the second is not added to the first.
    for (const float swing : {-30.0f, 30.0f}) {
      // As the swing turns it: about the world's up through the origin, where the pair sits.
      const Quat turn = glm::angleAxis(glm::radians(swing), Vec3(0, 1, 0));
      // Position and rotation take the same turn: the camera moves on a circle about the pair and
      // keeps looking at it.
      camera.SetPosition(turn * position);
      camera.SetRotation(turn * rotation);
      std::set<std::string> walls;
      for (const Vec2& corner : corners) {
        const std::optional<RayHit> hit = CastRay(TheRoom()->RoomSceneCamera()->ScreenPointToRay(corner), 90);
        ASSERT_TRUE(hit) << swing << " degrees, corner " << corner.x;
        // One of the two rays may well meet the back wall, so the names are gathered and the side
        // wall need be only among them.
        walls.insert(hit->collider->GetNode().Name());
      }
      // Turned to one side, the camera looks across the room at the far wall.
      EXPECT_THAT(walls, testing::Contains(swing < 0 ? "WallRight" : "WallLeft"))
          << swing << " degrees: the corner that looks past the back wall meets a side wall";
    }
  }
}

TEST_F(Room, TheFullLoadIsReportedOnTheFrameAfterTheAnswer) {
  Open();
  const int entering = AskEnter();
  int frame = 0, answered = 0, reported = 0;
  // Runs on each frame and notes the first one on which the answer and the report are there. Zero
  // means not yet, so counting starts at 1.
  onStep = [&] {
    ++frame;
    if (!answered && !Answers(entering).empty()) answered = frame;
    if (!reported && !Calls("Performance.reportFullLoaded").empty()) reported = frame;
  };
  StepUntil([&] { return reported > 0; }, "the report");
  // The hook belongs to the fixture and outlives the local variables it refers to, so it is taken
  // off before they go.
  onStep = nullptr;
  EXPECT_EQ(reported, answered + 1) << "on the frame after the room came";
  EXPECT_THAT(ArgumentsOf("Performance.reportFullLoaded"), ElementsAre(R"(["aio_room"])"));
  Step(5);
  EXPECT_EQ(Calls("Performance.reportFullLoaded").size(), 1u) << "once";
}

TEST_F(Room, DebugCapsulesStandOverTheTapCapsulesWithoutCollidersOfTheirOwn) {
  Open();
  ASSERT_EQ(Enter(), "True");
  Wait(3.5f);
  Invoke("RoomSceneBridge.ShowDebugCapsuleCollider", {true});
  Step();
  for (const Ref<GRole>& role : {TheRoom()->LeftRole(), TheRoom()->RightRole()}) {
    const Ref<CapsuleCollider> tap = role->GetNode().FindComponent<CapsuleCollider>();
    ASSERT_TRUE(tap) << role->uin;
    const Bounds bounds = tap->WorldBounds();
    // The debug capsules are children of the room, not of the avatars, so they are told apart by
    // where they stand.
    std::vector<Ref<Node>> capsules = TheRoom()->GetNode().Children();
    std::erase_if(capsules, [](const Ref<Node>& child) { return child->Name() != "DebugCapsule"; });
    ASSERT_EQ(capsules.size(), 2u);
    const auto over = std::ranges::find_if(capsules, [&](const Ref<Node>& capsule) {
      return glm::distance(capsule->Position(), bounds.Center()) < 1e-4f;
    });
    ASSERT_NE(over, capsules.end()) << role->uin;
    EXPECT_LT(glm::distance((*over)->LocalScale(), bounds.Size() / 2.0f), 1e-4f) << role->uin;
    // An enabled collider here would lie over the avatar's own and catch the tap, and the poke
    // further down would not reach the host.
    EXPECT_FALSE((*over)->GetComponent<Collider>()->IsEnabled()) << "taps go through to the avatar";
  }
  Tap("DebugCapsule");
  EXPECT_FALSE(AwaitCall("RoomSceneNativeBridge.avatarPoke").ArgumentText().empty());
  Invoke("RoomSceneBridge.ShowDebugCapsuleCollider", {false});
  // The capsules are gone a little after the call, not within it.
  Step(2);
  EXPECT_FALSE(Scenes::FindNode("DebugCapsule"));
}

TEST_F(Room, OfTwoPhotosSentInQuickSuccessionOnlyTheSecondShows) {
  Open();
  ASSERT_EQ(Enter(), "True");
  const auto album = [&](const std::string& photo) {
    return R"({"imageID":1,"imageTitle":"","imageUrl":")" + servers.cdn.Url() + photo + "\"}";
  };
  // Holding the first download lets the second overtake it; restoring releases the first, which
  // then arrives last. The sample photos are told apart by their width, 480 for the kitten and 540
  // for the seaside.
  faults.Hold("/photos/seaside.jpg");
  Invoke("RoomSceneBridge.SetAlbum", {0, album("/photos/seaside.jpg")});
  Invoke("RoomSceneBridge.SetAlbum", {0, album("/photos/kitten.webp")});
  Step(5);
  ASSERT_TRUE(Frame(0)->Shown());
  EXPECT_EQ(Frame(0)->Shown()->Width(), 480) << "the kitten";
  faults.Restore();
  Step(5);
  EXPECT_EQ(Downloads("/photos/seaside.jpg").size(), 1u);
  EXPECT_EQ(Frame(0)->Shown()->Width(), 480) << "the first, which came last, is dropped";
}

TEST_F(Room, BackToThePhotoOnShowWhileAnotherDownloadsKeepsIt) {
  Open();
  ASSERT_EQ(Enter(), "True");
  const auto album = [&](const std::string& photo) {
    return R"({"imageID":1,"imageTitle":"","imageUrl":")" + servers.cdn.Url() + photo + "\"}";
  };
  Invoke("RoomSceneBridge.SetAlbum", {0, album("/photos/seaside.jpg")});
  Step(5);
  ASSERT_TRUE(Frame(0)->Shown());
  ASSERT_EQ(Frame(0)->Shown()->Width(), 540) << "the seaside";
  faults.Hold("/photos/kitten.webp");
  Invoke("RoomSceneBridge.SetAlbum", {0, album("/photos/kitten.webp")});
  Step(3);
  // The seaside is on show already, so nothing needs to be downloaded for it. The entry must still
  // cancel the kitten on its way, or the late arrival would replace it.
  Invoke("RoomSceneBridge.SetAlbum", {0, album("/photos/seaside.jpg")});
  faults.Restore();
  Step(5);
  EXPECT_EQ(Downloads("/photos/kitten.webp").size(), 1u);
  EXPECT_EQ(Frame(0)->Shown()->Width(), 540) << "the host's last entry, not the kitten that came after it";
  // A dropped download must not count as shown or as still running, or the same photo could not be
  // asked for again.
  Invoke("RoomSceneBridge.SetAlbum", {0, album("/photos/kitten.webp")});
  Step(5);
  EXPECT_EQ(Frame(0)->Shown()->Width(), 480) << "the kitten, asked for again";
}

TEST_F(Room, QualityBeforeTheSetUpChangesNothingAndAVolumeNamedPostProcessingIsSwitchedToo) {
  Open();
  // Noted first, as the count that the pipeline starts with is not the test's to know.
  const int samples = Quality::Current().Settings().samples;
  Invoke("RoomSceneBridge.RefreshRoomQualitySettings", {std::string(R"({"MSAAQuality":2})")});
  EXPECT_EQ(Quality::Current().Settings().samples, samples) << "no room yet";
  EXPECT_THAT(Logged("RefreshQualitySettings"), IsEmpty());

  // Renames the volume in the served bundle, so that it can be found only under its second name.
  ServeChangedRoom(11001, [](BundleData& bundle) {
    const auto volume = std::ranges::find(bundle.nodes, "Post_Processing", &NodeData::name);
    ASSERT_NE(volume, bundle.nodes.end());
    volume->name = "PostProcessing";
  });
  ASSERT_EQ(Enter(), "True");
  // Confirms that the renamed bundle is the one that was opened; the checks below would mean
  // nothing with the usual name still there.
  EXPECT_FALSE(RoomScene::FindObj("Post_Processing"));
  Invoke("RoomSceneBridge.RefreshRoomQualitySettings",
         {std::string(R"({"EnablePBloom":true,"EnablePVignette":false,"EnablePColorAdjustments":true})")});
  const PostProfile& profile = RoomScene::FindObj("PostProcessing")->GetComponent<PostVolume>()->profile;
  EXPECT_TRUE(profile.bloom.active);
  EXPECT_FALSE(profile.vignette.active);
  EXPECT_TRUE(profile.colorAdjustments.active);
}

TEST_F(Room, TheLoadingScreenAsksForPatienceOnTheFirstVisitAndRotatesItsTipsLater) {
  Open();
  faults.Hold(DAY_ROOM);
  const int first = AskEnter();
  // Longer than the second after which a tip would change, so the text seen here is one that
  // stays.
  Wait(2.5f);
  const Ref<RoomLoadingUI> screen = Scenes::FindComponent<RoomLoadingUI>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->content->Text(), RoomLoadingUI::m_firstLoadTips);
  EXPECT_EQ(screen->progressText->Text(), "0%");
  faults.Restore();
  EXPECT_EQ(Await(first).text, "True");

  // The finished first visit is remembered, so the reopened loading scene shows its changing tips.
  CloseScene("RoomLoadingScene");
  OpenScene("RoomLoadingScene");
  faults.Hold(CAFE_ROOM);  // The camping room comes from the disk now.
  AskEnter(1002);
  std::set<std::string> tips;
  // Tips are drawn at random and may repeat, so twelve are gathered and just two different ones
  // are asked for.
  for (int second = 0; second < 12; ++second) {
    Wait(1);
    tips.insert(Scenes::FindComponent<RoomLoadingUI>()->content->Text());
  }
  EXPECT_GE(tips.size(), 2u) << "a tip a second, at random";
  for (const std::string& tip : tips) EXPECT_THAT(RoomLoadingUI::contextArray, testing::Contains(tip));
  faults.Restore();
}

TEST_F(Room, ByNightTheNightRoomAndAFailedDownloadAnswersFalseAndStillReports) {
  Open();
  SetHour(20);
  faults.Fail(NIGHT_ROOM);
  EXPECT_EQ(Enter(), "False");
  // The report is not tied to success: a failed load ends the host's measurement as well.
  AwaitCall("Performance.reportFullLoaded");
  EXPECT_TRUE(Scenes::FindNode("LoadingCanvas")) << "the loading screen stays";
  faults.Restore();
  // Clears what the failed load left behind, so that the next enter downloads the room afresh.
  ResManager::Instance().cleanRoomResource();
  EXPECT_EQ(Enter(), "True");
  EXPECT_FALSE(Scenes::FindNode("LoadingCanvas"));
  // The night room's failure must not make the day room step in for it.
  EXPECT_EQ(Downloads(DAY_ROOM).size(), 0);
}

TEST_F(Room, ARoomWithoutASceneIsAnsweredFalseAndDroppedFromTheCache) {
  Open();
  Tolerate();
  const std::string url = GConfigManager::Instance().GetRoomUrl(11001);
  // A sound bundle, whose one asset is a text and no scene.
  const BundleData noScene{.assets = {{AssetKind::Text, 0}}, .texts = {{"Notes", "{}"}}};
  // Published under the room's own address, so the download succeeds and the failure comes from
  // what is inside.
  servers.cdn.Publish(url.substr(servers.cdn.Url().size()), WriteBundle(noScene));
  EXPECT_EQ(Enter(), "False");
  EXPECT_THAT(Logged("room 11001 cannot serve, and is dropped from the cache: it has no scene"), testing::SizeIs(1));
  // Kept on the disk, the unusable bundle would be served again on each later visit, even after
  // the CDN has a good one.
  EXPECT_FALSE(std::filesystem::exists(BundleRequest::CachePath(url)));
}

TEST_F(Room, ALaterEnterStopsAnEarlierOneWhichIsAnsweredFalse) {
  Open();
  faults.Hold(DAY_ROOM);
  const int first = AskEnter();
  Step(5);
  const int second = AskEnter(1002);
  // Answered while the first download is still held, so the second enter does not wait for the
  // first.
  EXPECT_EQ(Await(second).text, "True");
  faults.Restore();
  Step(5);
  // The released download reaches an enter that was stopped. It must neither open its room over
  // the second nor answer again.
  EXPECT_THAT(AnswerTexts(first), ElementsAre("False"));
  EXPECT_EQ(Scenes::Active()->Name(), "roomscene11002") << "the second room is in front";
  EXPECT_TRUE(Scenes::FindNode("roomscene11002"));
}

TEST_F(Room, ClosingTheLoadingSceneMidEnterAnswersFalse) {
  Open();
  faults.Hold(DAY_ROOM);
  const int entering = AskEnter();
  Step(5);
  // Closes the scene whose routine is waiting for the download. The call is still owed its one
  // answer, or the host would wait without end.
  CloseScene("RoomLoadingScene");
  faults.Restore();
  Step(5);
  EXPECT_THAT(AnswerTexts(entering), ElementsAre("False"));
  EXPECT_EQ(Call("RoomSceneBridge.EnterRoom", {int64_t{10001}, int64_t{20002}, int64_t{7}, CAMPING, false}), "False")
      << "without a loading scene";
}

TEST_F(Room, AnEnterWhileTheRoomSceneIsStillOpeningWaitsForItToCloseFirst) {
  Open();
  // The second room is in memory already, so that nothing but the wait holds it back.
  ASSERT_EQ(Enter(1002), "True");
  const int first = AskEnter();
  // Stops at the moment when the first room's bundle is loaded and its scene is about to open. An
  // enter that comes now cannot simply drop the download.
  StepUntil([&] { return !Downloads(DAY_ROOM).empty() && ResManager::Instance().LoadRoomAsync(11001)->IsDone(); });
  // What is open after each frame, as far as the two rooms go.
  std::vector<std::string> frames;
  onStep = [&] {
    std::string open;
    for (const Ref<Scene>& scene : Scenes::All()) {
      // An open room adds the last digit of its name, so a frame reads "1" for the first, "2" for
      // the second and nothing between the two.
      if (scene->Name() == "roomscene11001" || scene->Name() == "roomscene11002") open += scene->Name().back();
    }
    frames.push_back(open);
  };
  const int second = AskEnter(1002);
  EXPECT_EQ(Await(second).text, "True");
  EXPECT_THAT(AnswerTexts(first), ElementsAre("False"));
  Step(5);
  onStep = nullptr;
  // The first room's scene began to open but was overtaken, so it must be gone and not just
  // hidden.
  for (const Ref<Scene>& scene : Scenes::All()) EXPECT_NE(scene->Name(), "roomscene11001");
  EXPECT_THAT(frames, testing::Not(testing::Contains("12"))) << "never both at once";
  std::vector<std::string> order;
  for (const Standin::LogLine& line : Logged("roomscene110")) {
    // After the thread's name.
    const std::string text = line.message.substr(line.message.find("] ") + 2);
    // Keeps the openings and closings and drops the other lines that name a room.
    if (text.starts_with("EnterRoom, opening") || text.starts_with("destroyRoomScene, closed")) order.push_back(text);
  }
  EXPECT_THAT(order, ElementsAre("EnterRoom, opening roomscene11002", "destroyRoomScene, closed roomscene11002",
                                 "EnterRoom, opening roomscene11001", "destroyRoomScene, closed roomscene11001",
                                 "EnterRoom, opening roomscene11002"))
      << "the second room opens only once the first has closed";
}

// The loading scene may close while its room's scene opens, at any frame of it: the room's scene closes too.
TEST_F(Room, ClosingTheLoadingSceneWhileTheRoomOpensClosesTheRoom) {
  Open();
  // Closes the loading scene 0 to 3 frames after the opening began, so that the closing falls on
  // different stages of it.
  for (int frames = 0; frames < 4; ++frames) {
    OpenScene("RoomLoadingScene");
    // Earlier rounds have logged the same line, so the wait is for one more than there are now.
    const size_t opened = Logged("EnterRoom, opening").size();
    const int entering = AskEnter();
    StepUntil([&] { return Logged("EnterRoom, opening").size() > opened; }, "the room's scene to open");
    Step(frames);
    CloseScene("RoomLoadingScene");
    Step(5);
    // Which answer it is depends on the frame; what counts is that there is exactly one.
    EXPECT_THAT(AnswerTexts(entering), testing::SizeIs(1)) << frames;
    for (const Ref<Scene>& scene : Scenes::All()) EXPECT_EQ(scene->Name(), "Splash") << frames;
  }
}

// A scene that covers the room's mid-enter stops the enter, whose routine cannot run while the room's is hidden.
TEST_F(Room, AnEnterThatAnotherSceneCoversGoesOnBehindItAndEndsOnceTheRoomIsBack) {
  Open();
  faults.Hold(DAY_ROOM);
  const int entering = AskEnter();
  Step(5);
  OpenScene("AvatarShotScene");
  // The download is free to finish, but the routine that waits for it stands still while its scene
  // is hidden.
  faults.Restore();
  Step(10);
  EXPECT_THAT(AnswerTexts(entering), IsEmpty()) << "not while covered";
  EXPECT_FALSE(Scenes::FindNode("Backdrop"));
  CloseScene("AvatarShotScene");
  Step(3);
  // One answer: the interrupted enter goes on from where it stood and is not begun a second time.
  EXPECT_THAT(AnswerTexts(entering), ElementsAre("True")) << "once";
  EXPECT_TRUE(Scenes::FindNode("Backdrop"));
  EXPECT_TRUE(TheRoom()->Config());
}

// While another scene covers the room's, it does nothing and answers false, as every scene's module does.
TEST_F(Room, AnEnterWhileAnotherSceneCoversTheRoomsIsAnsweredFalseAndLoadsNothing) {
  Open();
  OpenScene("AvatarShotScene");
  EXPECT_EQ(Await(AskEnter(), 1).text, "False");
  Step(5);
  EXPECT_THAT(Downloads(DAY_ROOM), IsEmpty());
  CloseScene("AvatarShotScene");
  // The refusal leaves nothing behind that would block a later enter.
  EXPECT_EQ(Enter(), "True") << "once it is in front again";
}

// What the host sends while another scene covers the room is there once the room is shown again.
TEST_F(Room, APhotoSentOrOnItsWayWhileCoveredIsShownOnceTheRoomIsBack) {
  Open();
  ASSERT_EQ(Enter(), "True");
  const auto album = [this](const std::string& photo) {
    return R"({"imageID":1,"imageTitle":"","imageUrl":")" + servers.cdn.Url() + "/photos/" + photo + "\"}";
  };
  // Two cases at once: the photo for frame 0 is on its way when the cover comes, and the one for
  // frame 1 is sent while the room is hidden.
  faults.Hold("/photos/picnic.jpg");
  Invoke("RoomSceneBridge.SetAlbum", {0, album("picnic.jpg")});
  Step(3);
  OpenScene("AvatarShotScene");
  Invoke("RoomSceneBridge.SetAlbum", {1, album("kitten.webp")});
  faults.Restore();
  Step(5);
  CloseScene("AvatarShotScene");
  EXPECT_EQ(Call("RoomSceneBridge.ReActiveRoomScene"), "True");
  Step(5);
  EXPECT_TRUE(Frame(0)->Shown()) << "the download that the cover came over";
  EXPECT_TRUE(Frame(1)->Shown()) << "the entry sent while covered";
  // A hidden component cannot run a routine, so the second photo has to be kept and loaded on the
  // return, not started at once.
  EXPECT_THAT(Logged("cannot start a routine"), IsEmpty());
}

TEST_F(Room, ARoomWhoseSetUpWasRefusedIsHiddenWithItsLoadingScene) {
  Open();
  ServeDamagedRoom(11001, "Camera");
  ASSERT_EQ(Enter(), "True");
  Step(2);
  // The set-up was refused, yet the room's scene is open and drawn. Hiding must therefore not
  // depend on a configuration being there.
  ASSERT_FALSE(TheRoom()->Config());
  ASSERT_TRUE(Scenes::FindNode("Backdrop"));
  OpenScene("AvatarShotScene");
  EXPECT_FALSE(Scenes::FindNode("Backdrop")) << "neither drawn nor tapped beside the scene in front";
  CloseScene("AvatarShotScene");
  EXPECT_EQ(Call("RoomSceneBridge.ReActiveRoomScene"), "True");
  EXPECT_TRUE(Scenes::FindNode("Backdrop"));
}

// The room's scene goes behind a cover and comes back with its loading scene, whose cover the host's scene stack
// alone owns: back without ReActiveRoomScene, which is false while another scene is in front, and draws nothing of the
// room into that scene's page.
TEST_F(Room, ComesBackWithItsLoadingSceneAndNotWhileAnotherSceneIsInFront) {
  Open();
  ASSERT_EQ(Enter(), "True");
  const Ref<Scene> room = Scenes::Active();
  // Taken while the room is in front, to look at the same node once it is covered.
  const Ref<Node> calendar = TheRoom()->Config()->TimeObj;
  OpenScene("UserCenterScene");
  // The host may send this call at a wrong time; it must not bring the room up over another
  // scene's page.
  EXPECT_EQ(Call("RoomSceneBridge.ReActiveRoomScene"), "False");
  Step(2);
  EXPECT_EQ(Scenes::Active()->Name(), "UserCenterScene");
  EXPECT_FALSE(Scenes::FindNode("Backdrop")) << "nothing of the room over the page";
  EXPECT_FALSE(calendar->IsActive()) << "nor its calendar";

  CloseScene("UserCenterScene");
  EXPECT_TRUE(Scenes::FindNode("Backdrop"));
  // The same scene as before, so coming back has not loaded the room a second time.
  EXPECT_EQ(Scenes::Active(), room);
  EXPECT_EQ(Call("RoomSceneBridge.ReActiveRoomScene"), "True");
}

TEST_F(Room, TwoMembersWithOneIdAreRefusedAndNothingLoads) {
  Open();
  // Bubbles, names and motions are looked up by a member's id, so two equal ids could not be told
  // apart.
  EXPECT_EQ(Await(AskEnter(CAMPING, 10001, 10001)).text, "False");
  Step(5);
  EXPECT_THAT(Downloads(DAY_ROOM), IsEmpty());
}

TEST_F(Room, RefusesAThemeWhoseRoomsCannotBeNumbered) {
  Open();
  // The callback is made by hand because the call is expected to be refused by Invoke itself.
  const int callback = NewCallback("RoomSceneBridge.EnterRoom");
  // Adding 10000 or 20000 to the largest int would overflow, so the theme is refused before its
  // room's number is worked out.
  EXPECT_FALSE(
      Invoke("RoomSceneBridge.EnterRoom", {int64_t{10001}, int64_t{20002}, int64_t{7}, INT32_MAX, false, callback}));
  EXPECT_THAT(Logged("there is no room 2147483647"), testing::SizeIs(1));
  EXPECT_EQ(Enter(), "True");
}

TEST_F(Room, AlbumsSentEarlyShowAfterEnteringCroppedAndSquare) {
  Open();
  const std::string cdn = servers.cdn.Url();
  const std::string albums = R"([{"imageID":1,"imageTitle":"野餐","imageUrl":")" + cdn +
                             R"(/photos/picnic.jpg"},{"imageID":2,"imageTitle":"海边","imageUrl":")" + cdn +
                             R"(/photos/seaside.jpg?size=large"},{"imageID":3,"imageTitle":"小猫","imageUrl":")" + cdn +
                             R"(/photos/kitten.webp"}])";
  // No room is there yet, so the entries have to be kept and handed to the frames at the set-up.
  Invoke("RoomSceneBridge.SetAlbums", {albums});
  ASSERT_EQ(Enter(), "True");
  Step(5);
  EXPECT_EQ(Downloads("/photos/picnic.jpg").at(0).query, "pictmorph2/crop/200x200/gravity/center/");
  // The photo's own query is kept behind the crop.
  EXPECT_EQ(Downloads("/photos/seaside.jpg").at(0).query, "pictmorph2/crop/200x200/gravity/center/size=large");
  for (const int index : {0, 1, 2}) {
    const std::shared_ptr<Texture>& shown = Frame(index)->Shown();
    ASSERT_TRUE(shown) << index;
    // These pictures are larger than the 200 by 200 asked for, so the square is cut after the
    // download and does not rest on the image service.
    EXPECT_EQ(shown->Width(), shown->Height()) << index;
  }
  EXPECT_EQ(Frame(1)->Shown()->Width(), 540);
  EXPECT_EQ(Frame(2)->Shown()->Width(), 480) << "the WebP";

  Invoke("RoomSceneBridge.SetAlbum", {5, R"({"imageID":9,"imageTitle":"","imageUrl":""})"});
  // Index 5 is new and joins the entries 0, 1 and 2. SetAlbum adds or replaces a single entry.
  EXPECT_EQ(TheRoom()->AlbumDict().size(), 4u);
  Invoke("RoomSceneBridge.SetAlbums", {R"([null])"});
  // SetAlbums replaces the whole collection, and a null in the list still takes its place.
  EXPECT_EQ(TheRoom()->AlbumDict().size(), 1u);
}

TEST_F(Room, AFailedPhotoIsTriedAgainWhenTheHostSendsItAgain) {
  Open();
  ASSERT_EQ(Enter(), "True");
  const std::string album =
      R"({"imageID":1,"imageTitle":"","imageUrl":")" + servers.cdn.Url() + "/photos/picnic.jpg\"}";
  // Fails one request and lets the next one through.
  faults.Fail("/photos/picnic.jpg", 1);
  Invoke("RoomSceneBridge.SetAlbum", {0, album});
  Step(5);
  EXPECT_FALSE(Frame(0)->Shown());
  Invoke("RoomSceneBridge.SetAlbum", {0, album});
  Step(5);
  // The failed request counts too. An entry equal to the last one must not be skipped as unchanged
  // while its photo is missing.
  EXPECT_EQ(Downloads("/photos/picnic.jpg").size(), 2u);
  EXPECT_TRUE(Frame(0)->Shown());
}

TEST_F(Room, TapsOnAFrameAndTheCalendarGoToTheHost) {
  Open();
  ASSERT_EQ(Enter(), "True");
  // 10000 is the first count shown in years, so this also takes the day text through the bridge to
  // the calendar.
  Invoke("RoomSceneBridge.SetCalendar", {std::string("相识"), 10000});
  const std::vector<Ref<WorldText>> texts = TheRoom()->Config()->TimeObj->FindComponents<WorldText>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->Text(), "相识");
  EXPECT_EQ(texts[1]->Text(), "<size=+6>27</size> 年");

  Tap("Frame1");
  // No album was sent, so the tapped frame answers with an empty entry, not with silence.
  EXPECT_EQ(AwaitCall("RoomSceneNativeBridge.clickAlbum").ArgumentText(),
            R"(["{\"imageID\":0,\"imageTitle\":\"\",\"imageUrl\":\"\"}"])");
  Tap("Calendar");
  AwaitCall("RoomSceneNativeBridge.clickCalendar");
}

TEST_F(Room, TheHostsHugeTitlesAreCutToWhatTheirLabelsShowWithALogLine) {
  Open();
  ASSERT_EQ(Enter(), "True");
  // The Chinese character has 3 bytes in UTF-8, which makes 1000003 bytes. The limit counts
  // characters: it leaves that one and 63 of the x.
  const std::string huge = "相" + std::string(1'000'000, 'x');
  Invoke("RoomSceneBridge.SetCalendar", {huge, 1});
  EXPECT_EQ(TheRoom()->Config()->TimeObj->FindComponents<WorldText>()[0]->Text(), "相" + std::string(63, 'x'));
  EXPECT_THAT(Logged("SetCalendar's title of 1000003 bytes is cut to its first 64 characters"), testing::SizeIs(1));
  Call("RoomSceneBridge.GetShareCardFromVelmor", {std::string("https://kivo.example/home"), huge});
  EXPECT_THAT(Logged("GetShareCardFromVelmor's title of 1000003 bytes is cut to its first 64 characters"),
              testing::SizeIs(1));
}

TEST_F(Room, ASecondRoomSceneThatClosesLeavesTheFirstAnsweringTheHost) {
  Open();
  ASSERT_EQ(Enter(), "True");
  const Ref<RoomScene> first = TheRoom();
  // Adds up the vertices of the room's meshes, hidden parts included. Meshes unloaded under the
  // room would lower the sum although the nodes still exist.
  const auto drawn = [] {
    size_t vertices = 0;
    for (const Ref<Scene>& scene : Scenes::All()) {
      if (scene->Name() != "roomscene11001") continue;
      for (const Ref<Node>& root : scene->Roots()) {
        for (const Ref<MeshRenderer>& part : root->FindComponents<MeshRenderer>(Inactive::Include)) {
          if (part->GetMesh()) vertices += part->GetMesh()->Data().positions.size();
        }
      }
    }
    return vertices;
  };
  const size_t vertices = drawn();
  ASSERT_GT(vertices, 0u);
  // A second loading scene shares the loaded bundle and the bridge with the first. Its closing
  // must release neither while the first still uses them.
  OpenScene("RoomLoadingScene#2");
  CloseScene("RoomLoadingScene#2");
  EXPECT_EQ(drawn(), vertices) << "the room's bundle is the first scene's too";
  Invoke("RoomSceneBridge.SetCalendar", {std::string("相识"), 1});
  EXPECT_EQ(first->Config()->TimeObj->FindComponents<WorldText>()[0]->Text(), "相识");
  EXPECT_EQ(Call("RoomSceneBridge.ReActiveRoomScene"), "True");
}

TEST_F(Room, AHugeNameFromTheHostIsCutBeforeItsBubbleShowsItsStart) {
  // Put in place before the room is entered, as that is when the names are asked for.
  modules.Define("RoomSceneNativeBridge.userNickName", [](const std::string&, const Standin::Callback& answer) {
    answer(Java::Value("Strawberry" + std::string(1'000'000, 'x')));
  });
  Open();
  ASSERT_EQ(Enter(), "True");
  Wait(3.5f);
  const RoomSceneUI::RoleBubbleInfo* friendBubble = TheRoom()->Bubbles()->Find("20002");
  ASSERT_TRUE(friendBubble);
  // Two cuts follow each other: the answer is cut to 64 characters, the 10 of "Strawberry" and 54
  // of the x, and the bubble then shows ten places and dots.
  EXPECT_EQ(friendBubble->NickName, "Strawberry" + std::string(54, 'x'));
  EXPECT_EQ(friendBubble->Bubble->nickName->Text(), "Strawberry...");
  // Once for each of the two members.
  EXPECT_THAT(Logged("userNickName's answer of 1000010 bytes is cut to its first 64 characters"), testing::SizeIs(2));
}

TEST_F(Room, SetStateChangesTheBubbleAndPokesGoBothWays) {
  Open();
  ASSERT_EQ(Enter(), "True");
  Wait(3.5f);
  ASSERT_TRUE(Invoke("RoomSceneBridge.SetState", {int64_t{20002}, 3}));
  Invoke("RoomSceneBridge.SetState", {int64_t{20002}, 2});
  Invoke("RoomSceneBridge.SetState", {int64_t{20002}, 5});
  const RoomSceneUI::RoleBubbleInfo& bubble = *TheRoom()->Bubbles()->Find("20002");
  // The states add up and do not replace one another: after all three, the bubble shows the voice
  // mark and the offline mark together.
  EXPECT_TRUE(bubble.IsVoicing);
  EXPECT_FALSE(bubble.IsOnline);
  EXPECT_TRUE(bubble.Bubble->voice->IsActive());
  EXPECT_TRUE(bubble.Bubble->offline->IsActive());

  // State 11 makes both avatars play a poke, not just the member it names. Which of the motions is
  // played is left open, so any of the four will do.
  Invoke("RoomSceneBridge.SetState", {int64_t{20002}, 11});
  const auto poking = [](const Ref<GRole>& role) {
    return role->animator->IsPlaying() &&
           std::set<int>{100162, 100163, 100164, 100165}.contains(role->animator->CurrentAnimationId());
  };
  StepUntil([&] { return poking(TheRoom()->LeftRole()) && poking(TheRoom()->RightRole()); }, "both to poke", 2);
  // Leaves time for a poke that would wrongly go back; the host would otherwise hear an echo of
  // its own call.
  Wait(1);
  EXPECT_THAT(Calls("RoomSceneNativeBridge.avatarPoke"), IsEmpty()) << "a poke from the host is not sent back";
}

TEST_F(Room, TheQualityCallSwitchesTheCameraAndTheVolume) {
  Open();
  ASSERT_EQ(Enter(), "True");
  Invoke(
      "RoomSceneBridge.RefreshRoomQualitySettings",
      {std::string(R"({"EnableHDR":true,"EnableMSAA":false,"MSAAQuality":4,"EnablePBloom":false,)"
                   R"("EnablePVignette":false,"EnablePColorAdjustments":true,"ShowGrass":false,"EnableFX":false})")});
  const Ref<Camera> camera = TheRoom()->RoomSceneCamera();
  EXPECT_TRUE(camera->allowHDR);
  EXPECT_FALSE(camera->allowMSAA);
  // The sample count belongs to the pipeline and is set even though this camera has its MSAA
  // switched off.
  EXPECT_EQ(Quality::Current().Settings().samples, 4);
  const PostProfile& profile = RoomScene::FindObj("Post_Processing")->GetComponent<PostVolume>()->profile;
  EXPECT_FALSE(profile.bloom.active);
  EXPECT_FALSE(profile.vignette.active);
  EXPECT_TRUE(profile.colorAdjustments.active);
  EXPECT_FALSE(RoomScene::FindObj("Grass")->IsSwitchedOn());
  EXPECT_FALSE(RoomScene::FindObj("FX")->IsSwitchedOn());

  // One bad field must not void the rest of the message, so a valid change is sent along with the
  // unknown count.
  Invoke("RoomSceneBridge.RefreshRoomQualitySettings", {std::string(R"({"MSAAQuality":3,"EnableHDR":false})")});
  EXPECT_EQ(Quality::Current().Settings().samples, 4) << "an unknown count keeps the pipeline's";
  EXPECT_FALSE(camera->allowHDR) << "and the other flags apply";
}

TEST_F(Room, LeavingReopeningAndReactivating) {
  Open();
  EXPECT_EQ(Call("RoomSceneBridge.ReActiveRoomScene"), "False") << "before any room";
  ASSERT_EQ(Enter(), "True");
  OpenScene("AvatarShotScene");
  EXPECT_FALSE(Scenes::FindNode("Backdrop")) << "hidden with its loading scene";
  EXPECT_EQ(Call("RoomSceneBridge.ReActiveRoomScene"), "False") << "while covered";
  CloseScene("AvatarShotScene");
  EXPECT_TRUE(Scenes::FindNode("Backdrop")) << "shown with it";
  EXPECT_EQ(Call("RoomSceneBridge.ReActiveRoomScene"), "True");

  CloseScene("RoomLoadingScene");
  // The room's scene goes with its loading scene, within a few frames.
  Step(5);
  EXPECT_FALSE(Scenes::FindNode("Backdrop"));
  OpenScene("RoomLoadingScene");
  // Entering works again in the reopened scene, with nothing left over from the closed one.
  EXPECT_EQ(Enter(1002), "True");
  EXPECT_EQ(Downloads(CAFE_ROOM).size(), 1u);
}

TEST_F(Room, ShareAnswersComeBackOnceAndFalseWhenTheHostCannotBeAsked) {
  Open();
  const std::string path = "/data/RoomShareCardWithInfo.png";
  EXPECT_EQ(Call("RoomSceneBridge.OnShareToVorna", {2, path}), "True");
  EXPECT_EQ(AwaitCall("RoomSceneNativeBridge.onShareToVorna").ArgumentText(),
            R"([2,"/data/RoomShareCardWithInfo.png"])");
  // This host answers twice, first true and then false; the first answer counts and the second is
  // dropped.
  modules.Define("RoomSceneNativeBridge.onShareToVorna", [](int, const std::string&, const Standin::Callback& answer) {
    answer(true);
    answer(false);
  });
  const int twice = Ask("RoomSceneBridge.OnShareToVorna", {2, path});
  Step(3);
  EXPECT_THAT(AnswerTexts(twice), ElementsAre("True"));
  modules.Define("RoomSceneNativeBridge.onShareToVorna", [](int, const std::string&, const Standin::Callback&) {
    // An exception in the host's method becomes the answer "False" and does not leave the callback
    // open.
    throw Standin::ToldToFail("RoomSceneNativeBridge.onShareToVorna");
  });
  EXPECT_EQ(Call("RoomSceneBridge.OnShareToVorna", {2, path}), "False");

  modules.Remove("RoomSceneNativeBridge");
  const int unanswerable = Ask("RoomSceneBridge.OnShareToVorna", {2, path});
  Step(3);
  EXPECT_THAT(AnswerTexts(unanswerable), ElementsAre("False")) << "a host without the module";
}

TEST_F(Room, MotionsAreAnsweredOnceEachAndNotBeforeTheSetUp) {
  Open();
  // Two members of the room and one id that is in neither role. One callback serves the whole list
  // and gets an answer for each entry.
  constexpr char MOTIONS[] = R"([{"uid":10001,"maleAnimationId":100046,"femaleAnimationId":100031,"actionType":1},)"
                             R"({"uid":20002,"maleAnimationId":100046,"femaleAnimationId":100031,"actionType":1},)"
                             R"({"uid":55555,"maleAnimationId":100046,"femaleAnimationId":100031,"actionType":1}])";
  EXPECT_EQ(Call("RoomSceneBridge.PlayAnimation", {std::string(MOTIONS)}), "False") << "no room yet";
  ASSERT_EQ(Enter(), "True");
  Wait(3.5f);
  const int played = Ask("RoomSceneBridge.PlayAnimation", {std::string(MOTIONS)});
  const int none = Ask("RoomSceneBridge.PlayAnimation", {std::string("[]")});
  // Long enough for the motions to run to their end, after which no further answers may come.
  Wait(12);
  std::vector<std::string> answers = AnswerTexts(played);
  // The refusal can come before the motions are done, so the order is not part of the check.
  std::ranges::sort(answers);
  EXPECT_THAT(answers, ElementsAre("False", "True", "True")) << "the stranger's is refused";
  // An empty list has no entry to answer for, so its callback hears nothing.
  EXPECT_THAT(Answers(none), IsEmpty());
}

TEST_F(Room, EnteringAHomeOnTheServerIsAskedAgainEachSecondUntilItSucceeds) {
  Open();
  // The first three requests fail and the fourth goes through.
  faults.Fail(RoomSceneNet::COMMAND, 3);
  const auto net = Node::Create("Net")->AddComponent<RoomSceneNet>();
  EXPECT_EQ(RoomSceneNet::Instance(), net);
  std::vector<uint64_t> members;
  net->ReqEnterHome(20002, [&](const naxel::kivo::friend_home::EnterHomeRsp& reply) {
    for (const auto& member : reply.members()) members.push_back(member.uid());
  });
  // Requests leave at about 0, 1 and 2 seconds. The fourth follows at 3 and falls into the next
  // wait.
  Wait(2.5f);
  EXPECT_EQ(Commands(RoomSceneNet::COMMAND).size(), 3u) << "one at once, and one a second after each failure";
  EXPECT_THAT(members, IsEmpty());
  Wait(2);
  // Still four at 4.5 seconds: the success ends the repeating, and the reply is handed over once.
  EXPECT_EQ(Commands(RoomSceneNet::COMMAND).size(), 4u);
  EXPECT_THAT(members, ElementsAre(10001, 20002));
}

TEST(RoomSetUp, ARoomSceneWithoutItsConfigurationIsNotSetUp) {
  World world;
  const auto room = Node::Create("Root")->AddComponent<RoomScene>();
  // Complete but for the camera, so the refusal can be traced to that one reference.
  const auto config = Node::Create("Config")->AddComponent<RoomSceneConfigV2>();
  config->LeftRolePos = Node::Create("Left");
  config->RightRolePos = Node::Create("Right");
  EXPECT_FALSE(room->InitAvatar(CAMPING, 10001, 20002)) << "no camera";
  // A refused set-up leaves the room with no part of it: no configuration, no state animation and
  // no role.
  EXPECT_FALSE(room->Config());
  EXPECT_FALSE(room->StateAnimation());
  EXPECT_FALSE(room->LeftRole());
  room->RefreshQualitySettings({});  // Changes nothing, and does not fail.
  // The host can send any of these before a room is ready, so each has to return without touching
  // the missing configuration.
  room->UpdatePicList();
  room->UpdateTimeObj();
  room->InitUI();
  EXPECT_FALSE(room->Bubbles());
}

}  // namespace
}  // namespace Kivo
